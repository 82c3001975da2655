#pragma once
// What one backup writes into one folder: the data folder <package>, or an APK file with or
// without the OBB folder <package> beside it. A new backup never merges into, nests inside or
// silently replaces an earlier one: the user is asked first, everything new is pulled into one
// fresh folder beside the earlier backup, and only once every pull has succeeded does the earlier
// backup go to the trash and the new one take its names.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class BackupTarget {
 public:
  // The data backup: the folder <folder>/<package>.
  BackupTarget(const QString& folder, const QString& package);
  // The APK backup: the file apkPath and, withObb, the folder <package> beside it.
  BackupTarget(const QString& apkPath, const QString& package, bool withObb);
  ~BackupTarget();

  // Asks before an earlier <package> folder is replaced (the save dialog has asked about the APK
  // file). False when the user keeps it, or when no folder for the new backup could be made
  // beside it (after an error box): nothing changed.
  bool Prepare();
  // Where a pull writes the backup's entry `name`: in the folder itself when none of the backup's
  // names was taken, otherwise in the fresh folder beside the earlier backup.
  QString PullPath(const QString& name) const;
  QString PullFolder() const;
  QString ApkPullPath() const { return PullPath(apkName_); }
  // After every pull succeeded: the earlier backup goes to the trash and the new one takes its
  // place. False, after an error box, when the earlier one could not be moved; it then stays
  // whole, and the new one is kept beside it under " (new)" names (or the first free "(new N)").
  bool Finish();

 private:
  QString Path(const QString& name) const;  // <folder>/<name>
  bool KeepBoth(const QStringList& earlier, const QStringList& where);
  QStringList KeepNewBeside();  // where the new backup's entries are in the end
  QString NewName(const QString& name, int n) const;

  QString folder_;
  QString package_;
  QString apkName_;        // empty for the data backup
  QStringList names_;      // in the order the earlier ones go to the trash: the folder first
  bool asks_ = true;       // the <package> folder is one of them
  std::unique_ptr<QTemporaryDir> staging_;  // removed with what a failed pull left in it
};
