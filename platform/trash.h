#pragma once
#include <QString>

namespace platform {
// Moves a file or folder into the desktop's trash. True only when it arrived in a trash folder
// (*inTrash, when given, then names where); otherwise it is put back where it was, or, should
// even that fail, *strayedTo names where it is.
bool MoveToTrash(const QString& path, QString* strayedTo, QString* inTrash = nullptr);
// Takes an item that MoveToTrash put at inTrash back to path. False when it could not.
bool PutBack(const QString& inTrash, const QString& path);
}  // namespace platform
