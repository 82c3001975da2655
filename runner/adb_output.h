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
