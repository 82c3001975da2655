#include <QLabel>
#include <QRegularExpression>

#include "main_window/badging_parser.h"
#include "main_window/log_box.h"
#include "main_window/morvell.h"
#include "main_window/obb_candidates.h"
#include "runner/adb_output.h"
#include "runner/text_paths.h"
#include "platform/beep.h"
#include "platform/dialogs.h"

namespace {

const QString kNotInstalled = QStringLiteral("未安装           ");
const QString kKeepDataTitle = QStringLiteral("卸载并保留数据                ");
const QString kKeepDataQuestion = QStringLiteral("只能在以后重新安装APK有相同的签名时                                                             ") + QStringLiteral("\r\n") + QStringLiteral("没有正确的签名，APK将无法在以后重新安装！！！                                                           ") + QStringLiteral("\r\n\r\n") + QStringLiteral("你确定吗？        ");
const QString kDone = QStringLiteral("完毕！  ");
const QString kConnectionError = QStringLiteral("Connection Error");
const QString kListUnread = QStringLiteral("无法读取设备上的应用列表！");
const QString kUninstallFailed = QStringLiteral("卸载失败！设备上的obb文件夹保持不变。");

enum class Echoed { Yes, No };

// adb's exit code is not looked at: only its words tell that the device was out of reach. An
// answer that was not echoed is shown before the line.
bool ConnectionErrorLogged(morvell& w, const QString& output, Echoed echoed) {
  if (!ReportsNoDevice(output)) return false;
  if (echoed == Echoed::No) w.txtOutputs->AppendAndShowEnd(output);
  platform::Beep();
  w.LogLine(kConnectionError);
  return true;
}

bool CameBackAsPackageList(const QString& output) {
  static const QRegularExpression entry(QStringLiteral("^package:"), QRegularExpression::MultilineOption);
  return entry.match(output).hasMatch();
}

void LogUninstallAttempt(morvell& w, const QString& packageName) {
  w.LogLine(QStringLiteral("Try connecting Device for APK-uninstall (") + packageName + u')');
  WaitSeconds(0.2f);
}

}  // namespace

bool morvell::PackageOnDevice() {
  Busy = true;
  QString packages;
  {
    SilencedOutput quiet;
    packages = RunAdb(QStringLiteral(" shell pm list packages"));
  }
  // "Not installed" only when the device answered with its list; the answer was silenced, so
  // anything else is shown.
  if (CameBackAsPackageList(packages)) {
    if (IsPackageName(Label2->text()) && packages.contains(Label2->text())) return true;
    platform::Beep();
    LogLine(QStringLiteral("Package ") + Label2->text() + kNotInstalled);
  } else if (!ConnectionErrorLogged(*this, packages, Echoed::No)) {
    platform::Beep();
    txtOutputs->AppendAndShowEnd(packages);
    LogLine(kListUnread);
  }
  Busy = false;
  return false;
}

void morvell::Command4_Click() {
  if (!PackageOnDevice()) return;
  const QString packageName = Label2->text();
  LogUninstallAttempt(*this, packageName);
  ConnectionErrorLogged(*this, RunAdb(QStringLiteral(" uninstall ") + packageName), Echoed::Yes);
  Busy = false;
}

void morvell::Command5_Click() {
  if (!PackageOnDevice()) return;
  const QString packageName = Label2->text();
  if (platform::MsgBox(kKeepDataQuestion, platform::vbYesNo, kKeepDataTitle) != platform::vbYes) {
    Busy = false;
    return;
  }
  LogUninstallAttempt(*this, packageName);
  // The OBB folder goes only when the app went: a refused uninstall keeps the app and its data.
  const QString uninstalled = RunAdb(QStringLiteral(" shell pm uninstall -k ") + packageName);
  if (!ReportsSuccessLine(uninstalled)) {
    if (!ConnectionErrorLogged(*this, uninstalled, Echoed::Yes)) LogLine(kUninstallFailed);
  } else if (const std::optional<QString> refusal = RemoveObbFolder()) {
    // The device keeps the app's data but not its OBB folder; a removal it refused is no "done".
    if (!ConnectionErrorLogged(*this, *refusal, Echoed::Yes)) LogObbFolderNotRemoved();
  } else {
    txtOutputs->AppendAndShowEnd(QStringLiteral("\r\n") + kDone);
  }
  Busy = false;
}
