#pragma once
// Reading an app's runtime permissions out of `dumpsys package <package>`:
//       runtime permissions:
//         android.permission.RECORD_AUDIO: granted=true, flags=[ USER_SET ]

#include <QString>
#include <vector>

struct RuntimePermission {
  QString name;
  bool granted = false;
};

// The entries holding "android.permission" in the first list after a line holding "runtime
// permissions", looked for only inside the "User 0:" block when the output has blocks per user.
// An entry has a state ("<name>: granted=<value>"); blank lines and other lines without one are
// passed over. The next user's block, a heading ("requested permissions:") or a line indented less
// than the entries ends the list.
std::vector<RuntimePermission> ParseRuntimePermissions(const QString& dumpsysOutput);

// Writes the list into the shared hand-over for the permissions dialog: the count always, names
// and flags for the first 99 only.
void HandOverPermissions(const std::vector<RuntimePermission>& permissions);
