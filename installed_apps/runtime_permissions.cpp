#include "installed_apps/runtime_permissions.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>

#include "runner/module1.h"
#include "runner/text_paths.h"

namespace {

struct DumpLine {
  qsizetype indent = 0;  // leading blanks: dumpsys nests its sections by indentation
  QString text;          // without them and without trailing blanks
};

// Lines end in CR LF or, from newer adb, in LF alone; both split the same.
std::vector<DumpLine> Lines(const QString& output) {
  std::vector<DumpLine> lines;
  for (QString line : output.split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    qsizetype indent = 0;
    while (indent < line.size() && line[indent] == u' ') ++indent;
    lines.push_back({indent, TrimBlanks(line)});
  }
  return lines;
}

// The user of a block's first line, "User 10: ceDataInode=0 installed=true ..."; -1 for other lines.
int UserOf(const DumpLine& line) {
  static const QRegularExpression user(QStringLiteral("^User (\\d+):"));
  const QRegularExpressionMatch match = user.match(line.text);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// "name: granted=true, flags=[ USER_SET ]"
std::optional<RuntimePermission> FromLine(const QString& text) {
  static const QRegularExpression state(QStringLiteral("^([^:]*):\\s*granted=(\\w*)"));
  const QRegularExpressionMatch match = state.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return RuntimePermission{match.captured(1), match.captured(2) == QLatin1String("true")};
}

// The lines to look in: user 0's block when the output has blocks per user, since pm grant and
// revoke without a user change user 0's state; the whole output otherwise.
std::pair<size_t, size_t> UserZeroBlock(const std::vector<DumpLine>& lines) {
  const auto isUser = [](const DumpLine& line) { return UserOf(line) >= 0; };
  if (std::none_of(lines.begin(), lines.end(), isUser)) return {0, lines.size()};
  size_t begin = 0;
  while (begin < lines.size() && UserOf(lines[begin]) != 0) ++begin;
  if (begin == lines.size()) return {begin, begin};
  size_t end = begin + 1;
  const auto inside = [&](const DumpLine& line) {
    return line.text.isEmpty() || (line.indent > lines[begin].indent && !isUser(line));
  };
  while (end < lines.size() && inside(lines[end])) ++end;
  return {begin + 1, end};
}

}  // namespace

std::vector<RuntimePermission> ParseRuntimePermissions(const QString& dumpsysOutput) {
  const std::vector<DumpLine> lines = Lines(dumpsysOutput);
  auto [i, end] = UserZeroBlock(lines);
  while (i < end && !lines[i].text.contains(QLatin1String("runtime permissions"))) ++i;
  std::vector<RuntimePermission> found;
  std::optional<qsizetype> entryIndent;
  // The list ends where the next section begins: a user's block, a heading ("disabledComponents:"),
  // or a line that is less indented than the entries. Anything else without a state is no entry.
  for (++i; i < end; ++i) {
    const DumpLine& line = lines[i];
    if (line.text.isEmpty()) continue;
    if (UserOf(line) >= 0 || (entryIndent && line.indent < *entryIndent)) break;
    const std::optional<RuntimePermission> permission = FromLine(line.text);
    if (!permission) {
      if (line.text.endsWith(u':')) break;
      continue;
    }
    if (!entryIndent) entryIndent = line.indent;
    if (line.text.contains(QLatin1String("android.permission"))) found.push_back(*permission);
  }
  return found;
}

void HandOverPermissions(const std::vector<RuntimePermission>& permissions) {
  Module1::PermCount = 0;
  for (const RuntimePermission& permission : permissions) {
    const int k = ++Module1::PermCount;
    Module1::PermNames.Set(k, permission.name);
    Module1::PermGranted.Set(k, permission.granted ? QStringLiteral("1") : QStringLiteral("0"));
  }
}
