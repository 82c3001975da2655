/*
 * Builds the OBB picker that morvell shows modally before an install: one row per candidate in
 * Module1's arrays, up to kRows, each with a toggle whose checked state means skip. After the
 * modal returns, install.cpp reads the toggles by row (candidate n sits on row n-1), and only when
 * the install button has set Module1::ObbConfirmed. The close box deletes the window, while the
 * install button only hides it. morvell::Form3Instance therefore asks ShowsObbCandidates whether a
 * kept window still matches the current candidates.
 */
#include "main_window/obb_picker.h"

#include <algorithm>

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "runner/form_building.h"
#include "main_window/morvell.h"
#include "runner/module1.h"
#include "runner/vb_color.h"

namespace {

// Vertical distance between rows; Form_Load also grows the window by this much for each row it
// shows.
constexpr int kRowStepTwips = 480;
constexpr qint32 kOrange = vbcolor::Rgb(255, 128, 0);

template <typename Widget>
Widget* Make(QWidget* parent, const char* name, QRect geometry, int index = -1) {
  auto* widget = MakeControl<Widget>(parent, QString::fromLatin1(name), index);
  widget->setGeometry(geometry);
  return widget;
}

// Empty when the parent is not a morvell or its Label5 has not been created yet, so the top band
// then shows no name.
QString ApkFileNameOf(QWidget* mainWindow) {
  auto* main = qobject_cast<morvell*>(mainWindow);
  return main && main->Label5 ? main->Label5->text() : QString();
}

}  // namespace

Form3::Form3(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form3"));
  // Deletion on close empties morvell's QPointer form3_, so the next Form3Instance builds a fresh
  // picker.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Found OBB Files (Click to Skip)"));
  setFixedSize(Pixels(12675), Pixels(825));
  CreateControls();
  Form_Load();
}

void Form3::CreateControls() {
  Frame1[kTopBand] = Make<QGroupBox>(this, "Frame1", TwipsRect(120, 0, 8775, 615), kTopBand);
  Frame1[kTopBand]->setTitle(QStringLiteral("File name"));
  Label1[kTopBand] = Make<QLabel>(Frame1[kTopBand], "Label1", TwipsRect(120, 240, 8565, 210), kTopBand);
  Label1[kTopBand]->setFont(DesignFont(QStringLiteral("Arial"), 8.25));
  Label1[kTopBand]->setTextFormat(Qt::PlainText);

  Command1 = Make<QPushButton>(this, "Command1", TwipsRect(9000, 120, 2535, 495));
  Command1->setText(QStringLiteral("将所选的OBB文件安装到设备           "));
  Command1->setToolTip(QStringLiteral("在设备上安装选定的OBB文件           "));
  Command1->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true));
  vbcolor::SetBackColor(Command1, vbcolor::kButtonFace);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  Label2 = Make<QLabel>(this, "Label2", TwipsRect(11520, 600, 975, 255));
  Label2->setText(QStringLiteral("点击跳过      "));
  Label2->setFont(DesignFont(QStringLiteral("Arial"), 8.25));

  // Green while the row installs, red while it is down (skip).
  const QString toggleStyle = QStringLiteral(
      "QPushButton { background-color: rgb(38, 198, 86); border: 1px solid gray; }"
      "QPushButton:checked { background-color: rgb(255, 74, 74); border-style: inset; }");
  for (int r = 0; r <= kRows; ++r) {
    Frame1[r] = Make<QGroupBox>(this, "Frame1", TwipsRect(120, 720 + kRowStepTwips * r, 11295, 495), r);
    Label1[r] = Make<QLabel>(Frame1[r], "Label1", TwipsRect(120, r == 8 ? 120 : 150, 11055, 255), r);
    Label1[r]->setFont(DesignFont(QStringLiteral("Arial"), 9.75));
    Label1[r]->setTextFormat(Qt::PlainText);
    Check1[r] = Make<QPushButton>(this, "Check1", TwipsRect(11520, r == 0 ? 825 : 840 + kRowStepTwips * r, 975, 390), r);
    Check1[r]->setCheckable(true);
    Check1[r]->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
    Check1[r]->setStyleSheet(toggleStyle);
    Check1[r]->setText(r == kRows - 1 ? QStringLiteral("安装   ") : QStringLiteral("Install"));
    connect(Check1[r], &QPushButton::clicked, this, [this, r] { Check1_Click(r); });
  }

  Timer1 = MakeControl<QTimer>(this, QStringLiteral("Timer1"));
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Form3::Form_Load() {
  for (int r = 0; r <= kRows; ++r) {
    Frame1[r]->setVisible(false);
    Check1[r]->setVisible(false);
  }
  QString apkFileName = ApkFileNameOf(parentWidget());
  Label1[kTopBand]->setText(apkFileName);
  Label1[kTopBand]->setToolTip(apkFileName);
  // The window starts at 825 twips high and grows by one step per shown row: three candidates give
  // 825 + 3 × 480 = 2265 twips. Candidates past kRows get no row and are transferred without
  // asking.
  for (int n = 1; n <= Module1::ObbCount; ++n) {
    if (n > kRows) break;
    Frame1[n - 1]->setVisible(true);
    Check1[n - 1]->setVisible(true);
    Label1[n - 1]->setText(Module1::ObbFileNames[n]);
    setFixedHeight(height() + Pixels(kRowStepTwips));
  }
  Timer1->start();
}

// A checked (pressed) toggle means skip; install.cpp transfers a row's file only when its toggle
// is unchecked.
void Form3::Check1_Click(int Index) {
  if (Index < 0 || Index > kRows) return;
  QPushButton* toggle = Check1[Index];
  if (!toggle->isChecked()) toggle->setText(QStringLiteral("安装     "));
  if (toggle->isChecked()) toggle->setText(QStringLiteral("Skip"));
}

// The only place that sets ObbConfirmed. Hiding rather than closing keeps the window and its
// toggles for TransferObbFiles to read.
void Form3::Command1_Click() {
  Module1::ObbConfirmed = true;
  hide();
}

// Alternates the install button between button face and orange on each 500 ms tick.
void Form3::Timer1_Timer() {
  if (vbcolor::BackColor(Command1) == vbcolor::kButtonFace)
    vbcolor::SetBackColor(Command1, kOrange);
  else
    vbcolor::SetBackColor(Command1, vbcolor::kButtonFace);
}

int Form3::HeightTwips() const { return Twips(height()); }

// True only when exactly the first min(ObbCount, kRows) rows are visible and row r shows candidate
// r+1. For example, an ObbCount of 2 needs rows 0 and 1 shown with names 1 and 2, and every other
// row hidden.
bool Form3::ShowsObbCandidates() const {
  const int rows = std::min(Module1::ObbCount, kRows);
  for (int r = 0; r <= kRows; ++r) {
    const bool shown = !Frame1[r]->isHidden();
    if (shown != (r < rows) || (shown && Label1[r]->text() != Module1::ObbFileNames[r + 1])) return false;
  }
  return true;
}
