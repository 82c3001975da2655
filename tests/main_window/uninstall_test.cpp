/*
 * Checks the device window's uninstall commands against a scripted adb. Uninstall::Play sets the
 * package listing plus extra rules, then clears the recorded calls and the log. Each test clicks
 * Command4 (adb uninstall) or Command5 (pm uninstall -k) and compares the adb calls, the log text,
 * the beeps and Busy. ManifestPermissions fills BadgingInfo to check the permission list window
 * that Command2 opens.
 */
#include <QCoreApplication>
#include <QMouseEvent>

#include "device_window_fixture.h"
#include "main_window/permissions_window.h"
#include "support/fixtures.h"

namespace {

// Each log line is framed by CR LF on both sides, so two consecutive Line texts leave a doubled CR
// LF between them.
QString Line(const QString& text) { return "\r\n" + text + "\r\n"; }
QString NotInstalled(const QString& package) { return Line("Package " + package + "未安装" + QString(11, ' ')); }
QString Trying(const QString& package) { return Line("Try connecting Device for APK-uninstall (" + package + ")"); }
// Unlike Line, this ends with two spaces and no CR LF.
const QString kDone = "\r\n完毕！  ";
const QString kListPackages = "adb shell pm list packages";

}  // namespace

class Uninstall : public DeviceWindowTest {
 protected:
  // Each call answers "pm list packages" with the given listing, and moreRules appends further
  // rules. Calls and output are reset, so each case sees only its own.
  void Play(const QString& packages, const QString& moreRules = QString()) {
    folder.setScenario("adb", "when shell pm list packages\nout " + packages + "\n" + moreRules);
    folder.clearCalls();
    window->txtOutputs->SetText("");
  }
};

// The presence test is a case-sensitive substring of the package listing; adb's answer is shown and
// the texts of old and new adb versions for a device out of reach say so.
TEST_F(Uninstall, PresenceAndConnectionTextsDecideTheOutcome) {
  struct Case {
    QString package, answer;
    bool installed, connectionError;
  };
  const Case cases[] = {
      {"com.example.app", "", true, false},  // only com.example.app2 is installed
      {"COM.EXAMPLE.APP2", "", false, false},
      {"com.other", "", false, false},
      {"com.example.app2", "Success\r\n", true, false},
      {"com.example.app2", "error: connect error for write\r\n", true, true},
      {"com.example.app2", "cannot Connect to daemon\r\n", true, true},
      {"com.example.app2", "cannot connect to daemon\r\n", true, false},
      {"com.example.app2", "adb: no devices/emulators found\r\n", true, true},
      {"com.example.app2", "error: device offline\r\n", true, true},
      {"com.example.app2", "error: device unauthorized.\r\nThis adb server's $ADB_VENDOR_KEYS is not set\r\n", true, true},
      {"com.example.app2", "error: device 'R3CN' not found\r\n", true, true},
      {"com.example.app2", "Failure [DELETE_FAILED_INTERNAL_ERROR: device offline]\r\n", true, false},
      {"", "", false, false},  // a failed badging: an empty name occurs in any listing, yet nothing may be removed
      {"com.example.app2\n", "", false, false},
  };
  for (const Case& c : cases) {
    // The uninstall rule answers only the case's exact package.
    Play("package:com.example.app2\\r\\npackage:com.android.shell\\r\\n",
         "when uninstall " + c.package + "\n" + ScenarioOut(c.answer));
    // Label2 supplies the package name that Command4 acts on.
    window->Label2->setText(c.package);
    BeepCounter counted;

    window->Command4_Click();

    const std::string what = (c.package + " " + c.answer).toStdString();
    if (c.installed) {
      EXPECT_EQ(folder.calls(), QStringList({kListPackages, "adb uninstall " + c.package})) << what;
      EXPECT_EQ(Log(), Trying(c.package) + c.answer + (c.connectionError ? Line("Connection Error") : "")) << what;
    } else {
      EXPECT_EQ(folder.calls(), QStringList{kListPackages}) << what;
      EXPECT_EQ(Log(), NotInstalled(c.package)) << what;
    }
    // One beep when the package is not installed, one for a connection error, none otherwise.
    EXPECT_EQ(counted.count(), c.installed ? int(c.connectionError) : 1) << what;
    EXPECT_FALSE(State().Busy);
  }
}

// Answering No to the keep-data warning stops right after the listing: the log is untouched and
// the OBB file stays on the device.
TEST_F(Uninstall, KeepingDataAsksFirstAndNoLeavesEverythingAlone) {
  Play("package:com.x\\r\\n");
  folder.putOnDevice("Android/obb/com.x/main.obb");
  window->txtOutputs->SetText("before");
  dialogs.QueueAnswer(platform::vbNo);

  window->Command5_Click();

  ASSERT_EQ(dialogs.Boxes().size(), 1);
  const RecordedBox& box = dialogs.Boxes()[0];
  EXPECT_EQ(box.style, platform::vbYesNo);
  EXPECT_EQ(box.title, "卸载并保留数据" + QString(16, ' '));
  EXPECT_EQ(box.text, "只能在以后重新安装APK有相同的签名时" + QString(61, ' ') + "\r\n" +
                          "没有正确的签名，APK将无法在以后重新安装！！！" + QString(59, ' ') + "\r\n\r\n" + "你确定吗？" +
                          QString(8, ' '));
  EXPECT_EQ(folder.calls(), QStringList{kListPackages});
  EXPECT_EQ(Log(), "before");
  EXPECT_TRUE(folder.onDevice("Android/obb/com.x/main.obb"));
  EXPECT_FALSE(State().Busy);
}

// The OBB folder goes only after the device said that the app went; a device out of reach is said
// so, wherever its answer comes, and nothing further runs.
TEST_F(Uninstall, KeepingDataRemovesTheObbFolderOnlyAfterTheUninstallSucceeded) {
  const QString removal = Line("删除设备上存在的文件夹：" + QString(31, ' ') + "/Android/obb/com.x");
  const QString failed = Line("卸载失败！设备上的obb文件夹保持不变。");
  const QString gone = Line("Connection Error");
  const QStringList uninstalled{kListPackages, "adb shell pm uninstall -k com.x"};
  // A removal first asks the device for its storage root, then deletes the obb folder under it
  // with rm -r.
  const QStringList removed = uninstalled + QStringList{"adb shell echo $EXTERNAL_STORAGE", "adb shell rm -r /sdcard/Android/obb/com.x"};
  struct Case {
    QString uninstallAnswer, storageAnswer;  // no storage answer: the device's own
    QString logAfterAnswer;
    bool removes, beeps;
    // Used by the last case to make rm fail with a stderr message and exit status 1.
    QString removalRules = {};
  };
  const Case cases[] = {
      {"Success\r\n", "", removal + kDone, true, false},
      {"Failure [DELETE_FAILED_DEVICE_POLICY_MANAGER]\r\n", "", failed, false, false},
      {"", "", failed, false, false},
      {"error: connect error\r\n", "", gone, false, true},
      {"adb: no devices/emulators found\r\n", "", gone, false, true},
      {"Success\r\n", "error: connect error\r\n", removal + "error: connect error\r\n" + gone, false, true},
      {"Success\r\n", "adb: cannot Connect\r\n", removal + "adb: cannot Connect\r\n" + gone, false, true},
      {"Success\r\n", "error: device offline\r\n", removal + "error: device offline\r\n" + gone, false, true},
      {"Success\r\n", "", removal + "rm: main.obb: Permission denied\n" + Line("无法删除设备上存在的文件夹：/Android/obb/com.x"),
       false, false, "when~ ^shell rm -r\nerr rm: main.obb: Permission denied\\n\nexit 1\n"},
  };
  for (const Case& c : cases) {
    // A case's own storage answer replaces the device's echo reply, so the call list is compared
    // only for cases without one.
    const QString storageRule = "when shell echo $EXTERNAL_STORAGE\n" + ScenarioOut(c.storageAnswer);
    Play("package:com.x\\r\\n", "when shell pm uninstall -k com.x\n" + ScenarioOut(c.uninstallAnswer) +
                                    (c.storageAnswer.isEmpty() ? "" : storageRule) + c.removalRules);
    folder.putOnDevice("Android/obb/com.x/main.obb");
    BeepCounter counted;

    window->Command5_Click();

    const std::string what = (c.uninstallAnswer + c.storageAnswer).toStdString();
    EXPECT_EQ(Log(), Trying("com.x") + c.uninstallAnswer + c.logAfterAnswer) << what;
    EXPECT_EQ(counted.count(), int(c.beeps)) << what;
    // After every outcome the caret sits at the end of the log.
    EXPECT_EQ(window->txtOutputs->SelStart(), Log().size()) << what;
    EXPECT_FALSE(State().Busy);
    EXPECT_EQ(folder.onDevice("Android/obb/com.x"), !c.removes) << what;
    if (c.storageAnswer.isEmpty()) {
      // When rm was attempted, whether it succeeded or hit the permission error, the calls include
      // the echo and rm; otherwise they stop after the uninstall.
      EXPECT_EQ(folder.calls(), c.removes || !c.removalRules.isEmpty() ? removed : uninstalled) << what;
    }
  }
}

// "Not installed" only when the device's list came back without the package; a device out of reach
// is a connection error, and any other answer is shown as the list that could not be read.
TEST_F(Uninstall, OnlyAListThatCameBackSaysNotInstalled) {
  struct Case {
    QString scenario, log;
  };
  const Case cases[] = {
      {"when *\nexit 1\n", Line("无法读取设备上的应用列表！")},
      {"when *\nerr adb: no devices/emulators found\\n\nexit 1\n",
       "adb: no devices/emulators found\n" + Line("Connection Error")},
      {"when *\nerr error: device unauthorized.\\n\nexit 1\n", "error: device unauthorized.\n" + Line("Connection Error")},
      {"when *\nerr Error: java.lang.SecurityException\\n\nexit 1\n",
       "Error: java.lang.SecurityException\n" + Line("无法读取设备上的应用列表！")},
      {"when *\nout package:com.other\\n\n", NotInstalled("com.x")},
  };
  // Each scenario uses "when *", so every adb command shares one answer, and only the listing is
  // ever called.
  for (const Case& c : cases) {
    folder.setScenario("adb", c.scenario);
    folder.clearCalls();
    window->txtOutputs->SetText("");
    BeepCounter counted;

    window->Command5_Click();

    EXPECT_TRUE(dialogs.Boxes().isEmpty());
    EXPECT_EQ(Log(), c.log) << c.scenario.toStdString();
    EXPECT_EQ(folder.calls(), QStringList{kListPackages});
    // Every outcome here beeps once, including "not installed".
    EXPECT_EQ(counted.count(), 1);
    EXPECT_FALSE(State().Busy);
  }
}

class ManifestPermissions : public DeviceWindowTest {
 protected:
  void SetPermissions(int count) {
    // Keys start at 11, so the k-th permission sits at 10 + k; for example, a count of 3 fills
    // keys 11 to 13.
    for (int k = 1; k <= count; ++k) State().BadgingInfo.Set(10 + k, QString("android.permission.P%1").arg(k));
    State().ManifestPermCount = static_cast<qint16>(count);
  }
};

TEST_F(ManifestPermissions, ListsAtMostFortyOnePerLineAndAClickHidesThem) {
  // The counts cover empty, one, the limit and beyond it: with 45 permissions only the first 40
  // appear.
  for (int count : {0, 1, 40, 45}) {
    SetPermissions(count);
    window->Command2_Click();
    QString expected;
    for (int k = 1; k <= std::min(count, 40); ++k) expected += QString("android.permission.P%1\r").arg(k);
    // The expected text is built with CR after each entry and compared after turning CR into LF.
    EXPECT_EQ(window->Form1Instance()->Label1->text(), QString(expected).replace('\r', '\n')) << count;
    EXPECT_EQ(window->Form1Instance()->Label1->text().count('\n'), std::min(count, 40));
    EXPECT_TRUE(window->Form1Instance()->isVisible());
  }
  QLabel* list = window->Form1Instance()->Label1;
  // A press and release sent straight to the label hide the permission window.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list, &press);
  QCoreApplication::sendEvent(list, &release);
  EXPECT_FALSE(window->Form1Instance()->isVisible());
}
