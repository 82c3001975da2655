/*
 * Reads the words adb printed after a pull to decide how a backup goes on: the APK pull needs "1
 * file pulled", while the data and OBB pulls are sorted by JudgeDataPull into done, not found or
 * failed.
 */
#include "installed_apps/pull_outcome.h"

#include <QRegularExpression>

bool ReportsOneFilePulled(const QString& output) { return output.contains(QLatin1String("1 file pulled")); }

bool ReportsZeroFiles(const QString& output) {
  const QLatin1String zero("0 files");
  // Each occurrence is checked: in "10 files pulled" the match at 1 follows the digit 1 and does
  // not count.
  for (qsizetype at = output.indexOf(zero); at >= 0; at = output.indexOf(zero, at + 1))
    if (at == 0 || !output[at - 1].isDigit()) return true;
  return false;
}

bool ReportsFilesPulled(const QString& output) { return ReportsFilesMoved(output, QLatin1String("pulled")); }

bool ReportsMissingRemote(const QString& output, const QString& remotePath) {
  // The whole line, so that another reason ("Permission denied") or a longer path does not count.
  const QString quoted = u'\'' + QRegularExpression::escape(remotePath) + u'\'';
  const QRegularExpression missing(QStringLiteral("^(?:adb: )?(?:error: )?(?:failed to stat remote object ") + quoted +
                                       QStringLiteral(": No such file or directory|remote object ") + quoted +
                                       QStringLiteral(" does not exist)\r?$"),
                                   QRegularExpression::MultilineOption);
  return missing.match(output).hasMatch();
}

DataPullJudgement JudgeDataPull(const QString& output, const QString& remotePath) {
  DataPullJudgement judgement;
  const bool zeroFiles = ReportsZeroFiles(output);
  if (ReportsMissingRemote(output, remotePath))
    judgement.ending = DataPullJudgement::Ending::NotFound;
  else if (ReportsError(output) || (!zeroFiles && !ReportsFilesPulled(output)))
    judgement.ending = DataPullJudgement::Ending::Error;
  // zeroFiles holds only when the ending stays OpenFolder, so "0 files" beside an error line ends
  // as Error without the no-data box.
  judgement.zeroFiles = zeroFiles && judgement.ending == DataPullJudgement::Ending::OpenFolder;
  return judgement;
}

bool ObbPullFailed(const QString& output, const QString& remotePath) {
  // Only Error fails the backup: a missing OBB folder (NotFound) and an empty one both let it
  // finish.
  return JudgeDataPull(output, remotePath).ending == DataPullJudgement::Ending::Error;
}
