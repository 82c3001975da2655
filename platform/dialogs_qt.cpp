/*
 * Routes message boxes, modal forms, save dialogs and folder choices through Current(), which uses
 * the Dialogs object held in DialogsSeam when one is set and a QtDialogs otherwise. QtDialogs
 * turns VB-style style flags into a QMessageBox's icon and buttons and maps the button clicked
 * back to an answer code. ShowModal waits in a local event loop that HideWatcher ends.
 * SaveFileName reopens its SaveDialog until the chosen name lies in an existing folder or the user
 * cancels, and SaveDialog takes a typed name holding quotes literally.
 */
#include <QApplication>
#include <QEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace platform {
namespace {

const QString kAppTitle = QStringLiteral("Tarnwick");

// Only the icon bits of the style are read; a value matching none of the four constants shows no
// icon.
QMessageBox::Icon IconOf(int style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Ends a local event loop when the watched form hides or goes away.
class HideWatcher : public QObject {
 public:
  // The filter stays on the form for the watcher's life; ShowModal removes it again before the
  // watcher goes out of scope.
  HideWatcher(QWidget* form, QEventLoop* loop) : loop_(loop) { form->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // A window minimised by the user is hidden spontaneously; that does not end the modal wait.
    bool hidden = event->type() == QEvent::Hide && !event->spontaneous();
    if (hidden || event->type() == QEvent::Close) loop_->quit();
    // Returning false lets the form handle every event as usual.
    return false;
  }

 private:
  QEventLoop* loop_;
};

// Qt's dialog reads a typed name holding '"' as a list of quoted names ("a" "b") and would save
// under one of them, relative to the folder shown. A save takes one name: such a text is the path
// as typed (relative to that folder), checked as the dialog checks any other.
class SaveDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  // typed_ is set only by the quoted-name branch of accept(); otherwise the answer is the first
  // selected file, empty when there is none.
  QString Chosen() const { return typed_.isEmpty() ? selectedFiles().value(0) : typed_; }

  void accept() override {
    // Cleared first because SaveFileName reopens the same dialog, and a later plain accept must
    // not return an earlier typed path.
    typed_.clear();
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name || !name->text().contains(u'"')) return QFileDialog::accept();
    // A relative text is resolved against the folder shown; an absolute one stays as typed.
    const QString path = directory().absoluteFilePath(name->text());
    const QFileInfo entry(path);
    // A typed folder is entered rather than accepted, and the name field is emptied so the user
    // types a file name next.
    if (entry.isDir()) {
      setDirectory(path);
      name->clear();
      return;
    }
    const QString question = entry.fileName() + QStringLiteral(" already exists.\nDo you want to replace it?");
    // No is the default: only Yes replaces an existing file; any other answer leaves the dialog
    // open.
    if (entry.exists() && QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                               QMessageBox::No) != QMessageBox::Yes)
      return;
    typed_ = path;
    // QDialog::accept is called directly so QFileDialog never reads the quoted text as a list of
    // names.
    QDialog::accept();
  }

 private:
  QString typed_;
};

class QtDialogs : public Dialogs {
 public:
  int MsgBox(const QString& text, int style, const QString& title) override {
    QMessageBox box(IconOf(style), title, text);
    int buttons = style & 0x7;
    QList<QPair<QMessageBox::StandardButton, int>> map;
    if (buttons == vbYesNo || buttons == vbYesNoCancel) {
      // The order of each list fixes which button vbDefaultButton2 selects: No for the Yes/No
      // boxes, Cancel for OK/Cancel.
      map = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
      if (buttons == vbYesNoCancel) map.append({QMessageBox::Cancel, vbCancel});
    } else if (buttons == vbOKCancel) {
      map = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    } else {
      map = {{QMessageBox::Ok, vbOK}};
    }
    for (auto& [button, answer] : map) box.addButton(button);
    // With a single OK there is no second entry, so no default is set and Qt picks one.
    int defaultIndex = (style & vbDefaultButton2) ? 1 : 0;
    if (defaultIndex < map.size()) box.setDefaultButton(map[defaultIndex].first);
    int clicked = box.exec();
    for (auto& [button, answer] : map)
      if (clicked == button) return answer;
    // A box closed without a listed button answers the last entry: vbYesNo gives vbNo,
    // vbYesNoCancel and vbOKCancel give vbCancel, a plain box gives vbOK.
    return map.size() > 1 ? map.last().second : vbOK;
  }

  void ShowModal(QWidget* form) override {
    // The guard turns null if the form is deleted during the wait, so the filter is removed only
    // from a form that still exists.
    QPointer<QWidget> guard(form);
    QEventLoop loop;
    HideWatcher watcher(form, &loop);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    // A form that is already hidden after show() would never send the event that ends the loop, so
    // the wait starts only while it is visible.
    if (form->isVisible()) loop.exec();
    if (guard) guard->removeEventFilter(&watcher);
  }

  QString SaveFileName(QWidget* owner, const QString& title, const QString& filter, const QString& defaultName,
                       const QString& initialDir) override {
    SaveDialog dialog(owner, title, initialDir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(defaultName);
    // The dialog itself asks before replacing a file but takes a name in a folder that is not there.
    while (dialog.exec() == QDialog::Accepted && !dialog.Chosen().isEmpty()) {
      const QString chosen = dialog.Chosen();
      // Example: "/home/u/missing/a.apk" whose folder is not there gives a warning and reopens the
      // dialog as it was.
      if (QFileInfo(chosen).absoluteDir().exists()) return chosen;
      QMessageBox::warning(&dialog, title,
                           chosen + QStringLiteral("\nPath does not exist.\nCheck the path and try again."));
    }
    return QString();
  }

  QString ChooseFolder(QWidget* owner, const QString& title) override {
    QFileDialog dialog(owner, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Cancelling or selecting nothing gives an empty string; cleanPath drops a trailing slash and
    // "." parts.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return QDir::cleanPath(dialog.selectedFiles().constFirst());
  }
};

Dialogs& Current() {
  static QtDialogs qtDialogs;
  return DialogsSeam().Get() ? *DialogsSeam().Get() : qtDialogs;
}

}  // namespace

Seam<Dialogs*>& DialogsSeam() {
  static Seam<Dialogs*> seam;
  return seam;
}

int MsgBox(const QString& text, int style, const QString& title) {
  // An empty title is replaced by the program's title.
  return Current().MsgBox(text, style, title.isEmpty() ? kAppTitle : title);
}

void ShowModal(QWidget* form) {
  if (form) Current().ShowModal(form);
}

QString SaveFileName(QWidget* owner, const QString& title, const QString& filter, const QString& defaultName,
                     const QString& initialDir) {
  return Current().SaveFileName(owner, title, filter, defaultName, initialDir);
}

QString ChooseFolder(QWidget* owner, const QString& title) { return Current().ChooseFolder(owner, title); }

bool ModalOrPopupOpen() { return QApplication::activePopupWidget() || QApplication::activeModalWidget(); }

}  // namespace platform
