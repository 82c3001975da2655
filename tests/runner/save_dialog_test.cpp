#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/dialogs.h"
#include "support/gtest_qt.h"

// Qt's own dialog, offscreen, the name typed into its name field and confirmed with Return: it
// reads quoted parts of a name as several names, yet a save takes the one path that was typed.
TEST(SaveDialog, ATypedNameWithDoubleQuotesIsTakenAsTyped) {
  QTemporaryDir dir;
  const QString typed = dir.path() + "/a b \"q\" 'x' 中文/com.tarnwick.app00";
  ASSERT_TRUE(QDir().mkpath(dir.path() + "/a b \"q\" 'x' 中文"));
  QTimer::singleShot(0, [typed] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    ASSERT_TRUE(name);
    QTimer::singleShot(2000, dialog, &QDialog::reject);  // should Return leave it open
    name->setText(typed);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(name, &enter);
  });
  EXPECT_EQ(platform::SaveFileName(nullptr, "Save", "Android apk (*.apk)", "com.x.apk", dir.path()), typed);
}
