#pragma once
#include <QString>

// adb prints lines about its own server ("* daemon not running; starting now at tcp:5037",
// "* daemon started successfully") before the answer when the server was not running. They are
// never part of what the device said: this is the output without them.
QString WithoutServerLines(const QString& output);

// A line in which adb reports an error of its own.
bool ReportsError(const QString& output);
// Some "N file(s) <verb>" with N above zero ("pushed", "pulled").
bool ReportsFilesMoved(const QString& output, QLatin1String verb);
// Some "N file(s) pushed" with N above zero, and no error.
bool ReportsFilesPushed(const QString& output);

// adb install, adb uninstall and pm uninstall print "Success" on a line of its own when the
// package manager did what was asked. Anything else ("Failure [INSTALL_FAILED_...]", "adb: failed
// to install ...", an error, no output at all) means it did not.
bool ReportsSuccessLine(const QString& output);
// adb could not reach the device. Old versions said "connect error" or "cannot Connect"; adb 29
// and later say "adb: no devices/emulators found", "error: device offline", "error: device
// unauthorized." or "error: device '<serial>' not found", also after what they tried
// ("adb: error: failed to get feature set: no devices/emulators found").
bool ReportsNoDevice(const QString& output);
