#pragma once
#include <QFile>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// A folder that cannot be written for one scope, even by root: its write bits go, and this thread
// gives up root's override of file permissions meanwhile (a tool it starts has it again).
class ScopedReadOnlyFolder {
 public:
  explicit ScopedReadOnlyFolder(const QString& path) : path_(path), permissions_(QFile::permissions(path)) {
    QFile::setPermissions(path_, permissions_ & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup |
                                                  QFile::WriteOther));
    OverridePermissions(false);
  }
  ~ScopedReadOnlyFolder() {
    OverridePermissions(true);
    QFile::setPermissions(path_, permissions_);
  }

 private:
  static void OverridePermissions(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0) return;
    const __u32 bit = 1u << CAP_DAC_OVERRIDE;
    data[0].effective = on ? data[0].effective | (data[0].permitted & bit) : data[0].effective & ~bit;
    syscall(SYS_capset, &header, data);
  }

  QString path_;
  QFile::Permissions permissions_;
};
