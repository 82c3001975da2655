/*
 * Path rules for the APK save dialog: adding the extension, and telling whether a chosen path
 * collides with the package's OBB folder.
 */
#include "installed_apps/save_name.h"

#include <QDir>
#include <QFileInfo>

#include "runner/text_paths.h"

QString WithApkExtension(const QString& confirmed) {
  if (confirmed.right(4).toLower() == QLatin1String(".apk")) return confirmed;
  return confirmed + QStringLiteral(".apk");
}

QString ProposedApkName(const QString& package) { return package + QStringLiteral(".apk"); }

bool IsObbFolderPath(const QString& savePath, const QString& package) {
  return GetFileName(savePath).compare(package, Qt::CaseInsensitive) == 0;
}

bool IsInsideObbFolder(const QString& savePath, const QString& package) {
  // The name of the parent folder: "/b/com.x/game.apk" gives "com.x".
  return QFileInfo(QDir::cleanPath(savePath)).dir().dirName().compare(package, Qt::CaseInsensitive) == 0;
}
