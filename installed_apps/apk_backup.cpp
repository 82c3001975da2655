#include <QFileInfo>

#include "installed_apps/app_actions.h"
#include "installed_apps/backup_paths.h"
#include "installed_apps/backup_target.h"
#include "installed_apps/pull_outcome.h"
#include "installed_apps/save_name.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "runner/text_paths.h"
#include "runner/tools.h"

namespace app_actions {
namespace {

const QString kSaveTitle = QStringLiteral("Save extracted APK as");
const QString kChill = QStringLiteral("请稍候，这可能需要一段时间...                       ");
const QString kErrorTitle = QStringLiteral("Error");

// The APK's path on the headset, or empty after the box with the query's output.
QString QueryDevicePath(const SelectedApp& app, const QString& package, const QString& failureTitle) {
  app.CmdResult = tools::RunAdb(app.runner, QStringLiteral(" shell pm path ") + package);
  const QString devicePath = DevicePathFromPmPath(app.CmdResult);
  if (devicePath.isEmpty()) platform::MsgBox(app.CmdResult, platform::vbCritical, failureTitle);
  return devicePath;
}

// The refusal of a save path; always false.
bool RefuseSavePath(const QString& where, const QString& path, const QString& why) {
  platform::MsgBox(where + path + u'\n' + why, platform::vbCritical, kErrorTitle);
  return false;
}

// The OBB folder is <folder>/<package>: an APK saved at that path would be taken for an earlier
// OBB backup and go to the trash, and one saved inside it would mix into that backup (and nest
// this backup's OBB folder in it). False after the box.
bool ApkPathIsFree(const QString& savePath, const QString& package, bool withObb) {
  if (IsInsideObbFolder(savePath, package))
    return RefuseSavePath(QStringLiteral("The APK cannot be saved in\n"), QFileInfo(savePath).path(),
                          QStringLiteral("A folder named as the app holds the OBB files of a backup. "
                                         "Choose another folder."));
  if (withObb && IsObbFolderPath(savePath, package))
    return RefuseSavePath(QStringLiteral("The APK cannot be saved as\n"), savePath,
                          QStringLiteral("The OBB files go into a folder of that name. Choose another name."));
  return true;
}

// False after the box with adb's output.
bool Pulled(const SelectedApp& app, const QString& remote, const QString& local, bool obb) {
  app.CmdResult =
      tools::RunAdb(app.runner, QStringLiteral(" pull ") + QuoteLocalPath(remote) + u' ' + QuoteLocalPath(local));
  if (obb ? !ObbPullFailed(app.CmdResult, remote) : ReportsOneFilePulled(app.CmdResult)) return true;
  platform::MsgBox(app.CmdResult, platform::vbCritical, kErrorTitle);
  return false;
}

// The APK, and withObb its OBB folder beside it; every pull goes through the target, so an
// earlier backup is replaced only once all of them succeeded.
void BackupApkFiles(const SelectedApp& app, const QString& package, const QString& failureTitle, bool withObb) {
  const QString devicePath = QueryDevicePath(app, package, failureTitle);
  if (devicePath.isEmpty()) return;
  const QString savePath = GetSaveApkName(app.owner, ProposedApkName(package), QString());
  if (savePath.isEmpty() || !ApkPathIsFree(savePath, package, withObb)) return;
  BackupTarget target(savePath, package, withObb);
  if (!target.Prepare() || !Pulled(app, devicePath, target.ApkPullPath(), false)) return;
  if (withObb && !Pulled(app, ObbFolderOnDevice(package), target.PullPath(package), true)) return;
  if (!target.Finish()) return;
  platform::Beep();
  platform::OpenUrl(GetFolderPath(savePath));
}

}  // namespace

QString GetSaveApkName(QWidget* owner, const QString& DefaultName, const QString& InitialDir) {
  const QString confirmed =
      platform::SaveFileName(owner, kSaveTitle, QStringLiteral("Android apk (*.apk)"), DefaultName, InitialDir);
  if (confirmed.isEmpty()) return QString();
  const QString savePath = WithApkExtension(confirmed);
  if (QFileInfo(savePath).isDir()) {
    RefuseSavePath(QStringLiteral("The APK cannot be saved as\n"), savePath,
                   QStringLiteral("A folder of that name is there. Choose another name."));
    return QString();
  }
  // The dialog asked about the name as typed; the file written is another one when ".apk" was added.
  if (savePath != confirmed && QFileInfo::exists(savePath) &&
      platform::MsgBox(GetFileName(savePath) + QStringLiteral(" already exists.\nDo you want to replace it?"),
                       platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2,
                       kSaveTitle) != platform::vbYes)
    return QString();
  return savePath;
}

void BackupApk(const SelectedApp& app) {
  const QString package = CTrim(app.cell);
  if (IsPackageName(package)) BackupApkFiles(app, package, kErrorTitle, false);
}

void BackupApkObb(const SelectedApp& app) {
  const QString package = CTrim(app.cell);
  if (!IsPackageName(package)) return;
  platform::MsgBox(kChill, platform::vbInformation, QStringLiteral("Chill"));
  // This query's failure box carries the application's title.
  BackupApkFiles(app, package, QString(), true);
}

}  // namespace app_actions
