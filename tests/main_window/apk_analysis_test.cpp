/*
 * Drives main-window start-up with an APK on the command line. aapt reads the APK's badging and
 * icon, the fake adb answers the storage and dumpsys queries, and the tests check the labels, the
 * picture, the log and which files stay behind. ApkStartup prepares aapt and the adb scenario in
 * SetUp, Build makes an APK and Load runs Form_Load on a fresh window. FakeBadgingStartup swaps in
 * a scripted aapt answer. The OBB listing and GetFileName are checked on their own.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <linux/capability.h>
#include <memory>
#include <sys/syscall.h>
#include <unistd.h>

#include "runner/picture_box.h"
#include "runner/text_paths.h"
#include "runner/tools.h"
#include "runner/vb_color.h"
#include "support/fixtures.h"
#include "support/gtest_qt.h"
#include "support/main_window_fixture.h"
#include "support/temp_folder.h"
#include "support/test_files.h"
#include "test_apk_builder.h"

namespace {

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

// Root writes into any folder: this thread gives that up meanwhile (a tool that it starts has it again).
void OverrideFilePermissions(bool on) {
  // Pid 0 in the header means the calling thread, so only this thread's capabilities change.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, caps) != 0) return;
  // CAP_DAC_OVERRIDE is below 32, so it lives in the first of the capability words.
  const __u32 bit = 1u << CAP_DAC_OVERRIDE;
  // Turning on restores the bit only if the permitted set still holds it; turning off clears it
  // from the effective set, so folder permission bits apply even to root.
  caps[0].effective = on ? caps[0].effective | (caps[0].permitted & bit) : caps[0].effective & ~bit;
  syscall(SYS_capset, &header, caps);
}

}  // namespace

// Start-up with an APK: the real aapt (or the fake one) in the program folder, the fake adb as a device.
class ApkStartup : public MainWindowTest {
 protected:
  void SetUp() override {
    ProbeForeground(false);
    // realAapt is read here rather than set here, so a subclass constructor can clear it before
    // SetUp runs.
    if (realAapt) {
      if (!RealAaptAvailable()) GTEST_SKIP() << "/usr/bin/aapt is not installed";
      // The fake aapt is removed first because QFile::link does not replace an existing file.
      ASSERT_TRUE(QFile::remove(folder.path() + QStringLiteral("/aapt")));
      ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/aapt"), folder.path() + QStringLiteral("/aapt")));
    }
    // The echo answers /sdcard, so df and the storage labels use that path; dumpsys reports build
    // 1203.
    folder.setScenario(QStringLiteral("adb"), QStringLiteral("when shell echo $EXTERNAL_STORAGE\nout /sdcard\\r\\n\n"
                                                             "when shell df -h /sdcard\n") +
                                                  FixtureOut("df_storage_emulated.txt") +
                                                  "when shell dumpsys package com.example.demo\nout     versionCode=1203 minSdk=24\\r\\n\n");
  }

  // Builds the APK in a fresh source folder, so no resource of an earlier build slips in.
  QString Build(const TestApkRecipe& recipe, const QString& name = QStringLiteral("demo game.apk")) {
    const QString apk = apkDir.path() + '/' + name;
    // ++builds gives each build the next numbered folder under work.
    EXPECT_TRUE(BuildTestApk(work.path() + '/' + QString::number(++builds), apk, recipe));
    return apk;
  }
  void Load(const QString& apk) {
    NewWindow(false);
    window->SetCommandLine(apk);
    window->Form_Load();
  }
  // What start-up left in the program folder besides the tools and the fakes' own files.
  QStringList LeftInProgramFolder() const {
    QStringList files = FilesIn(folder.path());
    // Drops aapt, adb, fake_* and *.scenario, which the fixture itself puts there.
    files.removeIf([](const QString& f) { return f == "aapt" || f == "adb" || f.startsWith("fake_") || f.endsWith(".scenario"); });
    return files;
  }
  QStringList LabelTexts(int last, bool toolTips = false) const {
    QStringList texts;
    // Label is indexed from 1, as the form's control array is.
    for (int k = 1; k <= last; ++k) texts << (toolTips ? window->Label[k]->toolTip() : window->Label[k]->text());
    return texts;
  }

  bool realAapt = true;
  int builds = 0;
  QTemporaryDir apkDir, work;
};

TEST_F(ApkStartup, RealApkShowsIconLabelsStatusAndStorage) {
  Load(Build({.label = QStringLiteral("头显游戏")}));

  EXPECT_EQ(window->Picture1->Picture().size(), QSize(48, 48));
  EXPECT_EQ(FilesIn(apkDir.path()), QStringList{"demo game.apk"});
  EXPECT_EQ(LeftInProgramFolder(), QStringList{}) << "the icon copy is deleted";
  // Installed build 1203 is below the APK's 1210, hence (Older); the four storage values come from
  // the df fixture.
  EXPECT_EQ(LabelTexts(10), QStringList({QStringLiteral("头显游戏"), "com.example.demo", "1.2.10", "1210", "demo game.apk",
                                         " 1203 (Older)", "114 Gb", "16 Gb", "98 Gb", "15 %"}));
  // The first four labels carry their text as tool tip as well.
  EXPECT_EQ(LabelTexts(4, true), LabelTexts(4));
  EXPECT_EQ(vbcolor::BackColor(window->Label6), vbcolor::Rgb(0, 255, 0));
  EXPECT_EQ(window->txtOutputs->Text(), "\r\nOlder Buildnumber found\r\n");
  EXPECT_FALSE(State().Busy);
  // Start-up runs exactly these three adb calls, in this order, and no devices poll.
  EXPECT_EQ(folder.calls(), QStringList({"adb shell echo $EXTERNAL_STORAGE", "adb shell df -h /sdcard",
                                          "adb shell dumpsys package com.example.demo"}));
}

// A program installed for every user lies in a folder that the user cannot write.
TEST_F(ApkStartup, IconShowsWhenTheProgramFolderCannotBeWrittenAndLeavesNoCopyBehind) {
  const ScopedTempFolder temp;
  const QString apk = Build({});
  // The owner may read and enter the folder but not write into it.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
  OverrideFilePermissions(false);
  // Restores the capability and the write bit, also when an assertion ends the test early.
  const auto writable = qScopeGuard([&] {
    OverrideFilePermissions(true);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  });
  // Proves the lock holds before relying on it; without dropping the capability a root run would
  // still write here.
  ASSERT_FALSE(WriteTestFile(folder.path() + QStringLiteral("/probe")));
  Load(apk);
  EXPECT_EQ(window->Picture1->Picture().size(), QSize(48, 48));
  EXPECT_TRUE(QDir(temp.path()).isEmpty()) << "the copy and its folder are removed";
}

// An icon of the same name that was already in the program folder is not the program's copy.
TEST_F(ApkStartup, BadFilesOrNoAaptEndStartUpWithEmptyLabelsAndTheirNames) {
  // Same name as the icon entry that aapt falls back to; it must survive start-up untouched.
  ASSERT_TRUE(WriteTestFile(folder.path() + QStringLiteral("/app_icon.png"), "own"));
  // nullptr content means the file is never written. "no aapt.apk" comes last because its case
  // deletes aapt for the rest of the loop.
  for (const auto& [file, content] :
       {std::pair{"notes.apk", "not a zip at all"}, {"empty.apk", ""}, {"gone.apk", nullptr}, {"no aapt.apk", ""}}) {
    if (QString(file) == "no aapt.apk") QFile::remove(folder.path() + QStringLiteral("/aapt"));
    const QString path = apkDir.path() + '/' + file;
    if (content) {
      ASSERT_TRUE(WriteTestFile(path, content));
    }
    Load(path);
    EXPECT_EQ(LabelTexts(4), QStringList({"", "", "", ""})) << file;
    EXPECT_EQ(State().ManifestPermCount, 0) << file;
    EXPECT_TRUE(window->Picture1->Picture().isNull()) << file;
    // Only the files the test wrote remain; the missing APK leaves the folder empty.
    EXPECT_EQ(FilesIn(apkDir.path()), content ? QStringList{file} : QStringList{}) << file;
    EXPECT_EQ(LeftInProgramFolder(), QStringList{"app_icon.png"}) << file;
    // Only the case without aapt logs the failed command, built with the same quoting the tool
    // call uses.
    const QString notStarted = QString(file) == "no aapt.apk" ? "\r\nCommand Error: \r\n" +
        tools::AaptCommand(" d badging " + QuoteLocalPath(path)) + "\r\n\r\n" : QString();
    EXPECT_EQ(window->txtOutputs->Text(), QStringLiteral("\r\n未安装          \r\n") + notStarted) << file;
    EXPECT_FALSE(State().Busy) << file;
    EXPECT_EQ(State().BadgingInfo[9], "res\\mipmap-mdpi-v4\\app_icon.png") << "all fallbacks tried: " << file;
    QFile::remove(path);
  }
}

TEST_F(ApkStartup, ApkThatIsNotRenamedStillShowsItsIconAndEveryFileKeepsItsName) {
  // An upper-case .APK keeps its name; for demo.apk, a demo.zip the user put beside it must keep
  // its own content.
  for (const auto& [name, usersZip] : {std::pair{"demo.APK", false}, {"demo.apk", true}}) {
    if (usersZip) {
      ASSERT_TRUE(WriteTestFile(apkDir.path() + QStringLiteral("/demo.zip"), "mine"));
    }
    Load(Build({}, name));
    // A tick runs after the load as well, and the checks below must still hold after it.
    window->Timer3_Timer();
    EXPECT_EQ(window->Picture1->Picture().size(), QSize(48, 48)) << name;
    EXPECT_EQ(FilesIn(apkDir.path()), usersZip ? QStringList({"demo.apk", "demo.zip"}) : QStringList{name}) << name;
    if (usersZip) {
      EXPECT_EQ(ReadTestFile(apkDir.path() + QStringLiteral("/demo.zip")), "mine");
    }
    // Empties the APK folder so the next name starts alone.
    for (const QString& file : FilesIn(apkDir.path())) QFile::remove(apkDir.path() + '/' + file);
  }
}

class FakeBadgingStartup : public ApkStartup {
 protected:
  // Set in the constructor so the base SetUp sees it and keeps the fake aapt.
  FakeBadgingStartup() { realAapt = false; }
  void Badging(const QString& iconEntry) {
    // "when *" answers every aapt call with this badging line, whose icon entry each case picks.
    folder.setScenario(QStringLiteral("aapt"),
                        QStringLiteral("when *\nout package: name='com.example.demo' versionCode='1210' versionName='1'\\n"
                                       "application: label='Demo' icon='") +
                            iconEntry + QStringLiteral("'\\n\n"));
  }
};

TEST_F(FakeBadgingStartup, XmlOrMissingIconEntryFallsBackInOrder) {
  // The fake aapt only scripts the badging; building the APK still needs the real one.
  if (!RealAaptAvailable()) GTEST_SKIP() << "/usr/bin/aapt is needed to build the APK";
  // The built APK's icon lies at the last fallback entry.
  for (const auto& [entry, icon] : {std::pair{"res/mipmap-anydpi-v26/ic_launcher.xml", true},
                                    {"res/x/missing.png", true}, {"res/mipmap-anydpi-v26/ic_launcher.xml", false}}) {
    // An XML icon entry and a missing PNG both fall back to the built icon; with no icon built,
    // the fallbacks find nothing and the picture stays empty.
    Badging(entry);
    Load(Build({.icon = icon}));
    EXPECT_EQ(State().BadgingInfo[9], "res\\mipmap-mdpi-v4\\app_icon.png") << entry;
    EXPECT_EQ(window->Picture1->Picture().isNull(), !icon) << entry;
    EXPECT_EQ(window->Label2->text(), "com.example.demo");
    EXPECT_EQ(FilesIn(apkDir.path()), QStringList{"demo game.apk"});
    EXPECT_EQ(LeftInProgramFolder(), QStringList{});
  }
}

// The OBB list that start-up logs after the comparison.
using ObbList = MainWindowTest;

TEST_F(ObbList, PackageFolderBeepsAndEnablesTheButtonsOtherwiseFilesBesideTheApk) {
  struct Case {
    const char* name;
    QString package;
    QStringList files;
    QString log;
    bool packageFolder;
  };
  const QString found = QStringLiteral("\r\nFound OBB Files: \r\n");
  // Inside the package folder only top-level names ending in .obb, in any case, are listed, and
  // beside.obb is ignored once that folder exists. An empty package name must not make the APK's
  // own folder count as the package folder.
  const QList<Case> cases = {
      {"package folder, any case, *.obb only", "com.example.demo",
       {"com.example.demo/main.1210.com.example.demo.obb", "com.example.demo/PATCH.OBB", "com.example.demo/old.obb.bak",
        "beside.obb"},
       found + "main.1210.com.example.demo.obb\r\nPATCH.OBB\r\n", true},
      {"empty package folder logs nothing", "com.example.demo", {"com.example.demo/", "beside.obb"}, "", true},
      {"no package folder", "com.example.demo", {"beside.obb", "demo.apk"}, found + "beside.obb\r\n", false},
      {"empty package name never takes the APK's folder", "", {"beside.obb"}, found + "beside.obb\r\n", false},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    // Entries ending in '/' are made as folders, the others as files.
    for (const QString& file : c.files) ASSERT_TRUE(file.endsWith('/') ? QDir(dir.path()).mkpath(file) : WriteTestFile(dir.path() + '/' + file));
    beeps.Reset();
    NewWindow(false);
    State().ApkPath = dir.path() + QStringLiteral("/demo.apk");
    window->Label2->setText(c.package);
    // Every button starts off, so any enabled one afterwards was turned on by FindObbFiles; empty
    // slots in the array are skipped.
    for (QPushButton* b : window->Command) if (b) b->setEnabled(false);

    window->FindObbFiles();
    EXPECT_EQ(window->txtOutputs->Text(), c.log) << c.name;
    // The caret ends after the last logged character.
    EXPECT_EQ(window->txtOutputs->SelStart(), c.log.size()) << c.name;
    EXPECT_EQ(beeps.count(), c.packageFolder ? 1 : 0) << c.name;
    // With a package folder, Command1 to 6 and 11 to 12 come on while 7 to 10 stay off.
    for (int k = 1; k <= 12; ++k)
      EXPECT_EQ(window->Command[k]->isEnabled(), c.packageFolder && (k < 7 || k > 10)) << c.name << " Command" << k;
  }
}

TEST(FileName, LastComponentOfEitherSeparator) {
  // Both separators split, even mixed in one path; a trailing separator gives an empty name.
  for (const auto& [path, name] : {std::pair{"C:\\Games\\demo.apk", "demo.apk"}, {"res/mipmap-mdpi/app_icon.png", "app_icon.png"},
                                   {"/home/u/my games\\x/demo.apk", "demo.apk"}, {"demo.apk", "demo.apk"},
                                   {"/home/u/", ""}, {"res\\", ""}})
    EXPECT_EQ(GetFileName(QString::fromUtf8(path)), name) << path;
}
