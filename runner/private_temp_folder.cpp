#include "runner/private_temp_folder.h"

#include <QDir>

QString PrivateTempFolderTemplate() { return QDir(QDir::tempPath()).filePath(QStringLiteral("tarnwick-XXXXXX")); }

std::optional<QTemporaryDir> MakePrivateTempFolder() {
  // An empty temporary path (TMPDIR names no folder) would put the folder in the working folder.
  if (QDir::tempPath().isEmpty()) return std::nullopt;
  QTemporaryDir folder(PrivateTempFolderTemplate());
  if (!folder.isValid()) return std::nullopt;
  return folder;
}
