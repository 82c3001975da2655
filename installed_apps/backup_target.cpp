/*
 * Carries one backup into its folder in two steps. Prepare decides whether the pulls write
 * straight into the folder, when none of the backup's names is taken, or into a hidden staging
 * folder beside it. Finish, called once every pull succeeded, trashes the earlier entries and
 * renames the staged ones onto their names. When trashing fails, KeepBoth brings back what went to
 * the trash, and KeepNewBeside moves the staged entries out under " (new)" names, keeping the
 * staging folder whenever an entry must stay in it.
 */
#include "installed_apps/backup_target.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/trash.h"
#include "runner/text_paths.h"

namespace {

const QString kErrorTitle = QStringLiteral("Error");

// Every name test goes through here, so a file, a folder or a link under the name counts as taken.
bool StandsAt(const QString& path) {
  const QFileInfo entry(path);
  return entry.exists() || entry.isSymLink();  // a dangling link is something there too
}

}  // namespace

BackupTarget::BackupTarget(const QString& folder, const QString& package)
    : folder_(folder), package_(package), names_{package} {}

// apkName_ is what follows the folder in apkPath, and names_ lists the OBB folder first: with
// withObb and package com.x it is {com.x, apkName_}.
BackupTarget::BackupTarget(const QString& apkPath, const QString& package, bool withObb)
    : folder_(GetFolderPath(apkPath)), package_(package), apkName_(apkPath.mid(folder_.size())), asks_(withObb) {
  if (withObb) names_.append(package);
  names_.append(apkName_);
}

BackupTarget::~BackupTarget() = default;

QString BackupTarget::Path(const QString& name) const { return JoinPath(folder_, name); }

bool BackupTarget::Prepare() {
  staging_.reset();
  // Nothing of the backup is there yet, so staging_ stays empty: PullFolder is the folder itself,
  // and Finish has nothing to replace.
  if (std::none_of(names_.begin(), names_.end(), [this](const QString& name) { return StandsAt(Path(name)); }))
    return true;
  // Only the <package> folder is asked about; an earlier APK file alone leads to staging without a
  // question.
  if (asks_ && StandsAt(Path(package_))) {
    const QString question =
        Path(package_) + QStringLiteral("\nalready holds a backup. Replace it?\n\n"
                                        "The earlier backup goes to the trash once the new one is complete.");
    if (platform::MsgBox(question, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2) !=
        platform::vbYes)
      return false;
  }
  // Made inside folder_, so the final renames move entries within one folder; the leading dot and
  // the XXXXXX give a hidden name unique to this run.
  staging_ = std::make_unique<QTemporaryDir>(JoinPath(folder_, u'.' + package_ + QStringLiteral("-new-XXXXXX")));
  if (staging_->isValid()) return true;
  platform::MsgBox(folder_ + u'\n' + staging_->errorString(), platform::vbCritical, kErrorTitle);
  staging_.reset();
  return false;
}

QString BackupTarget::PullFolder() const { return staging_ ? staging_->path() : folder_; }

QString BackupTarget::PullPath(const QString& name) const { return JoinPath(PullFolder(), name); }

bool BackupTarget::Finish() {
  // The pulls went straight into the folder, so nothing is swapped.
  if (!staging_) return true;
  QStringList earlier;
  for (const QString& name : names_)
    if (StandsAt(Path(name))) earlier.append(Path(name));
  QStringList trashed;
  // Entries are trashed in names_ order, so trashed[i] is where earlier[i] went.
  for (const QString& path : earlier) {
    QString inTrash, strayed;
    if (platform::MoveToTrash(path, &strayed, &inTrash)) {
      trashed.append(inTrash);
      continue;
    }
    // The earlier backup stays whole: what of it went to the trash already comes back.
    QStringList where = earlier;
    // An entry that cannot be put back is reported at its place in the trash, and the entry whose
    // move failed is reported at strayed when MoveToTrash left it elsewhere.
    for (qsizetype i = 0; i < trashed.size(); ++i)
      if (!platform::PutBack(trashed[i], earlier[i])) where[i] = trashed[i];
    if (!strayed.isEmpty()) where[trashed.size()] = strayed;
    return KeepBoth(earlier, where);
  }
  QStringList left;
  for (const QString& name : names_) {
    // An app without OBB files brings no folder: the earlier one is gone all the same.
    const QString pulled = PullPath(name);
    if (StandsAt(pulled) && !QDir().rename(pulled, Path(name))) left.append(pulled);
  }
  if (left.isEmpty()) return true;
  // The entries that could not be renamed must outlive this object, so the staging folder is no
  // longer removed.
  staging_->setAutoRemove(false);
  platform::MsgBox(QStringLiteral("The new backup stays in\n") + left.join(u'\n'), platform::vbCritical, kErrorTitle);
  return false;
}

bool BackupTarget::KeepBoth(const QStringList& earlier, const QStringList& where) {
  // where equals earlier only when every earlier entry is back at its own path.
  QString text = where == earlier
                     ? QStringLiteral("The earlier backup could not be moved to the trash and stays as it was:\n")
                     : QStringLiteral("The earlier backup could not be moved to the trash and is now in\n");
  text += where.join(u'\n');
  const QStringList kept = KeepNewBeside();
  QStringList shown = kept;
  shown.removeAll(QString());
  if (!shown.isEmpty()) text += QStringLiteral("\nThe new backup is kept as:\n") + shown.join(u'\n');
  // Whenever asks_ holds, names_ starts with the <package> folder, so kept's first entry is the
  // new folder, empty when the pulls brought none.
  if (asks_ && !kept.constFirst().isEmpty()) {
    // Restore, and an install's OBB transfer, look for the folder named as the package only.
    text += apkName_.isEmpty() ? QStringLiteral("\nRestore takes only the folder named ")
                               : QStringLiteral("\nAn install takes OBB files only from the folder named ");
    text += package_ + QStringLiteral(". To use the new backup, move the earlier one away and rename\n") +
            kept.constFirst() + QStringLiteral("\nto ") + package_;
  }
  platform::MsgBox(text, platform::vbCritical, kErrorTitle);
  return false;
}

QString BackupTarget::NewName(const QString& name, int n) const {
  // For the folder com.x, n = 3 gives "com.x (new 3)".
  const QString mark = n == 1 ? QStringLiteral(" (new)") : QStringLiteral(" (new %1)").arg(n);
  // The APK keeps its extension: "game (new).apk".
  if (name == apkName_ && name.right(4).compare(QLatin1String(".apk"), Qt::CaseInsensitive) == 0)
    return name.chopped(4) + mark + name.right(4);
  return name + mark;
}

QStringList BackupTarget::KeepNewBeside() {
  QStringList kept;  // by names_, empty for what the pulls did not bring
  for (const QString& name : names_) kept.append(StandsAt(PullPath(name)) ? PullPath(name) : QString());
  // The first n at which no entry's new name is taken serves all entries together, so they share
  // one mark; when all 99 are taken, everything stays in staging.
  for (int n = 1; n < 100; ++n) {
    QStringList beside;  // by names_, empty beside what was not brought
    for (qsizetype i = 0; i < names_.size(); ++i)
      beside.append(kept[i].isEmpty() ? QString() : Path(NewName(names_[i], n)));
    if (std::any_of(beside.begin(), beside.end(), StandsAt)) continue;
    for (qsizetype i = 0; i < names_.size(); ++i)
      if (!beside[i].isEmpty() && QDir().rename(kept[i], beside[i])) kept[i] = beside[i];  // never replaces
    break;
  }
  // An entry still in staging, after a failed rename or with no free name, keeps the staging
  // folder from removal.
  for (const QString& path : kept)
    if (path.startsWith(staging_->path())) staging_->setAutoRemove(false);
  return kept;
}
