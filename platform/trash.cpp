#include "platform/trash.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include "platform/trash_location.h"

namespace {

// The <name>.trashinfo that the move wrote into info/ beside files/. It goes only when it is a
// plain file naming exactly the path that was moved (Qt 6.4 writes the path as it is, later Qt
// percent-encodes it).
void RemoveTrashInfo(const QString& moved, const QString& source) {
  const QString info =
      QDir::cleanPath(moved + QStringLiteral("/../../info/") + QFileInfo(moved).fileName() + QStringLiteral(".trashinfo"));
  const QFileInfo entry(info);
  QFile file(info);
  if (!entry.isFile() || entry.isSymLink() || entry.size() > 64 * 1024 || !file.open(QIODevice::ReadOnly)) return;
  const QList<QByteArray> lines = file.readAll().split('\n');
  if (lines.contains("Path=" + source.toUtf8()) || lines.contains("Path=" + QUrl::toPercentEncoding(source, "/")))
    file.remove();
}

// files/ and info/ under the working folder: where Qt 6.4 moves an item when it could establish
// no trash at all, making them if need be.
const QStringList kFallbackFolders{QStringLiteral("files"), QStringLiteral("info")};

}  // namespace

namespace platform {

bool MoveToTrash(const QString& path, QString* strayedTo, QString* inTrash) {
  const QString source = QFileInfo(path).absoluteFilePath();
  QStringList made;  // the fallback folders that a move may make, so that only those are removed
  for (const QString& name : kFallbackFolders) {
    const QFileInfo folder(QDir::current().absoluteFilePath(name));
    if (!folder.exists() && !folder.isSymLink()) made.append(folder.absoluteFilePath());
  }
  QString moved;
  // Qt 6.4 also reports success when it established no trash and moved the item into files/
  // under the working folder.
  if (QFile::moveToTrash(source, &moved) && IsInTrashFolder(moved, QString::number(::getuid()))) {
    if (inTrash) *inTrash = moved;
    return true;
  }
  if (!moved.isEmpty() && !PutBack(moved, source)) *strayedTo = QFileInfo(moved).absoluteFilePath();
  for (const QString& folder : made) QDir().rmdir(folder);  // only when empty
  return false;
}

bool PutBack(const QString& inTrash, const QString& path) {
  const QString source = QFileInfo(path).absoluteFilePath();
  if (!QDir().rename(inTrash, source)) return false;
  RemoveTrashInfo(inTrash, source);
  return true;
}

}  // namespace platform
