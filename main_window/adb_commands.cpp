#include <QLabel>

#include "main_window/disk_space.h"
#include "main_window/log_box.h"
#include "main_window/morvell.h"
#include "runner/adb_output.h"
#include "runner/text_paths.h"
#include "runner/tools.h"

QString morvell::RunAdb(const QString& arguments) { return tools::RunAdb(*objDOS, arguments); }

QString morvell::EchoStorage() { return RunAdb(QStringLiteral(" shell echo $EXTERNAL_STORAGE")); }

namespace {
const QString kObbFolder = QStringLiteral("/Android/obb/");
}  // namespace

QString morvell::RunOnStorage(const QString& storageEcho,
                              const std::function<QString(const QString& storagePath)>& arguments) {
  const QString storagePath = DeviceStoragePath(storageEcho);
  // Without a path the line cannot be formed, and the runner runs its last line (the echo) again.
  return storagePath.isEmpty() ? objDOS->ExecuteCommand() : RunAdb(arguments(storagePath));
}

QString morvell::RunOnObbFolder(const QString& storageEcho,
                                const std::function<QString(const QString& obbFolder)>& arguments) {
  if (!IsPackageName(Label2->text())) return QString();
  return RunOnStorage(storageEcho, [&](const QString& storagePath) { return arguments(storagePath + kObbFolder + Label2->text()); });
}

namespace {
// rm prints nothing when it removed the folder, and names it when there was nothing to remove;
// any other answer (a refusal, the device gone, no storage path) leaves the folder as it was.
bool FolderCleared(const QString& output, const QString& obbFolder) {
  const QString answer = WithoutServerLines(output).trimmed();
  return answer.isEmpty() ||
         answer == QStringLiteral("rm: ") + obbFolder + QStringLiteral(": No such file or directory");
}
}  // namespace

std::optional<QString> morvell::RemoveObbFolder() {
  const QString announced = QStringLiteral("删除设备上存在的文件夹：                               ");
  LogLine(announced + kObbFolder + Label2->text());
  QString obbFolder, output;
  {
    SilencedOutput quiet;
    output = RunOnObbFolder(EchoStorage(), [&obbFolder](const QString& folder) {
      obbFolder = folder;
      return QStringLiteral(" shell rm -r ") + folder;
    });
  }
  if (FolderCleared(output, obbFolder)) return std::nullopt;
  txtOutputs->AppendAndShowEnd(output);
  return output;
}

void morvell::LogObbFolderNotRemoved() {
  LogLine(QStringLiteral("无法删除设备上存在的文件夹：") + kObbFolder + Label2->text());
}
