#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/dialogs.h"
#include "support/gtest_qt.h"

// The real save dialog, offscreen: the name is typed into its name field and confirmed with Return.
// Qt's dialog reads quoted parts of a typed name as several names; a save takes the one name typed.
TEST(SaveDialog, ATypedNameWithDoubleQuotesIsTakenAsTyped) {
  QTemporaryDir dir;
  const QString odd = dir.path() + "/a b \"q\" 'x' 中文";
  ASSERT_TRUE(QDir().mkpath(odd) && QDir().mkpath(dir.path() + "/other"));
  const std::pair<QString, QString> cases[] = {  // typed in the folder "other", saved as
      {odd + "/com.tarnwick.app00", odd + "/com.tarnwick.app00"},
      {"my \"best\" game", dir.path() + "/other/my \"best\" game"},
  };
  for (const auto& [typed, saved] : cases) {
    QTimer::singleShot(0, [typed = typed] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      QTimer::singleShot(2000, dialog, &QDialog::reject);  // should Return leave it open
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_TRUE(name);
      name->setText(typed);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(name, &enter);
    });
    EXPECT_EQ(platform::SaveFileName(nullptr, "Save", "Android apk (*.apk)", "com.x.apk", dir.path() + "/other"), saved);
  }
}
