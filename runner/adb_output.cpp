/*
 * Judges adb's printed text, not its exit code: each check looks for a line or phrase pattern in
 * the whole output.
 */
#include "runner/adb_output.h"

#include <QRegularExpression>

QString WithoutServerLines(const QString& output) {
  QString kept;
  for (qsizetype start = 0; start < output.size();) {
    // Each kept line keeps its '\n'; a last line without one runs to the end of the text.
    qsizetype end = output.indexOf(u'\n', start);
    end = end < 0 ? output.size() : end + 1;
    const QStringView line = QStringView(output).mid(start, end - start);
    if (!line.startsWith(u"* ")) kept += line;
    start = end;
  }
  return kept;
}

bool ReportsError(const QString& output) {
  static const QRegularExpression error(QStringLiteral("^(?:adb: )?error:"), QRegularExpression::MultilineOption);
  return error.match(output).hasMatch();
}

bool ReportsFilesMoved(const QString& output, QLatin1String verb) {
  // The count must be above zero: "1 file pushed" and "007 files pulled" match, "0 files pushed"
  // does not.
  const QRegularExpression moved(QStringLiteral("(?:^|\\D)0*[1-9]\\d* files? ") + verb);
  return moved.match(output).hasMatch();
}

bool ReportsFilesPushed(const QString& output) {
  return ReportsFilesMoved(output, QLatin1String("pushed")) && !ReportsError(output);
}

bool ReportsSuccessLine(const QString& output) {
  // \r* lets lines ending in "\r\n" or "\r\r\n" from the device shell still count.
  static const QRegularExpression success(QStringLiteral("^Success\\r*$"), QRegularExpression::MultilineOption);
  return success.match(output).hasMatch();
}

bool ReportsNoDevice(const QString& output) {
  // The older wordings are matched anywhere in the text, the newer ones only as whole lines.
  if (output.contains(QLatin1String("connect error")) || output.contains(QLatin1String("cannot Connect"))) return true;
  static const QRegularExpression gone(
      QStringLiteral("^(?:adb: |error: )(?:[^\\n]*: )?(?:no devices/emulators found|device offline|"
                     "device unauthorized\\.|device (?:'[^'\\n]*' )?not found)\\r*$"),
      QRegularExpression::MultilineOption);
  return gone.match(output).hasMatch();
}
