#pragma once
#include <QString>
#include <QTemporaryDir>
#include <optional>

// The program's short-lived files go into a folder of its own under the temporary folder, made
// anew for each use with mode 0700: nothing another user leaves in a shared temporary folder can
// block or replace them, and the program's own folder need not be writable.
QString PrivateTempFolderTemplate();
// Such a folder, removed with everything in it when the object goes; nothing when none could be made.
std::optional<QTemporaryDir> MakePrivateTempFolder();
