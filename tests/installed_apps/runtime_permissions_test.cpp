/*
 * Checks how ParseRuntimePermissions picks user 0's runtime permission rows out of dumpsys package
 * text, and how HandOverPermissions copies a parsed list into Module1's shared arrays. The parser
 * tests go through Parse, which flattens each result into a name and granted pair so whole lists
 * compare with a single EXPECT_EQ. The hand-over test resets the shared state before and after, so
 * no other test sees its arrays.
 */
#include "installed_apps/runtime_permissions.h"
#include "runner/module1.h"
#include "support/fixtures.h"
#include "support/gtest_qt.h"

namespace {
using Found = std::vector<std::pair<QString, bool>>;
Found Parse(const QString& output) {
  Found found;
  // Keeps only the name and the grant, so expected values can be written as plain pairs.
  for (const auto& p : ParseRuntimePermissions(output)) found.emplace_back(p.name, p.granted);
  return found;
}
}  // namespace

// Only the first user's list counts, up to the next heading; lines without a state are no entry.
// LF-only output, as newer adb prints it, reads like CR LF.
TEST(RuntimePermissions, ListingRules) {
  const QString output = "install permissions:\r\n  android.permission.I: granted=true\r\n"
                         "User 0: ceDataInode=1 installed=true\r\n"
                         "  runtime permissions:\r\n"
                         "    android.permission.A: granted=true, flags=[ USER_SET ]\r\n"
                         "    android.permission.B:granted=true\r\n"
                         "    com.oculus.permission.HAND_TRACKING: granted=true\r\n"
                         "    android.permission.C: granted=false\r\n"
                         "User 10: ceDataInode=2 installed=true\r\n"
                         "  runtime permissions:\r\n"
                         "    android.permission.A: granted=false\r\n"
                         "    android.permission.E: granted=true\r\n"
                         "requested permissions:\r\n"
                         "  android.permission.A\r\n";
  const Found expected = {{"android.permission.A", true}, {"android.permission.B", true}, {"android.permission.C", false}};
  EXPECT_EQ(Parse(output), expected);
  EXPECT_EQ(Parse(QString(output).replace("\r\n", "\n")), expected);
  // Without a runtime permissions heading, even a well-formed row yields nothing.
  EXPECT_TRUE(Parse("android.permission.X: granted=true\nno marker").empty());
  const Found aroundAStatelessLine = {{"android.permission.A", true}, {"android.permission.D", true}};
  // The middle line holds a name fragment but no granted= state, so it is skipped and D after it
  // is still read.
  EXPECT_EQ(Parse("runtime permissions:\n android.permission.A: granted=true\n 123456789t android.permission\n"
                  " android.permission.D: granted=true\n"),
            aroundAStatelessLine);
}

// The rows are user 0's, whose state pm grant and revoke change, read from its own block only: a
// blank or stateless line inside the list hides nothing after it, and another user's list never
// stands in for a missing one.
TEST(RuntimePermissions, ReadsUserZerosBlock) {
  const QString dump = Fixture("dumpsys_package_two_users.txt");
  const QString header = "      runtime permissions:\n";
  const qsizetype list = dump.indexOf(header);
  // Cuts from user 0's heading up to its disabledComponents line, which drops user 0's list and
  // leaves the other user's list in place; the expected result is then empty, not the other user's
  // rows.
  const QString withoutUserZerosList = QString(dump).remove(list, dump.indexOf("      disabledComponents:") - list);
  const Found userZero = {{"android.permission.READ_EXTERNAL_STORAGE", true},
                          {"android.permission.CAMERA", false},
                          {"android.permission.WRITE_EXTERNAL_STORAGE", true},
                          {"android.permission.RECORD_AUDIO", true}};
  // Cases in order: plain, CR LF, a blank line right after the heading, a stateless CAMERA line
  // there, user 0's list removed, user 0 renamed, and a less indented row that ends the list.
  const std::pair<QString, Found> cases[] = {
      {dump, userZero},
      {QString(dump).replace("\n", "\r\n"), userZero},
      {QString(dump).insert(list + header.size(), "\n"), userZero},
      {QString(dump).insert(list + header.size(), "        android.permission.CAMERA\n"), userZero},
      {withoutUserZerosList, {}},
      {QString(dump).replace("User 0:", "User 11:"), {}},
      {"  runtime permissions:\n    android.permission.A: granted=true\n  android.permission.B: granted=true\n",
       {{"android.permission.A", true}}},
  };
  // The index is streamed with each failure to tell which case broke.
  for (size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(Parse(cases[k].first), cases[k].second) << "case " << k;
}

TEST(RuntimePermissions, HandOverCountsAllAndStoresNinetyNine) {
  Module1::ResetSharedState();
  std::vector<RuntimePermission> many;
  // Odd k are granted, so p1 is granted and p2 is not.
  for (int k = 1; k <= 120; ++k) many.push_back({"p" + QString::number(k), k % 2 == 1});
  HandOverPermissions(many);
  EXPECT_EQ(Module1::PermCount, 120);
  // The arrays are read from index 1, and the grant must read as 1 or 0 beside the name: p1
  // granted gives "p1" then "1", which is "p11"; p2 gives "p2" then "0".
  EXPECT_EQ(Module1::PermNames[1] + Module1::PermGranted[1], "p11");
  EXPECT_EQ(Module1::PermNames[2] + Module1::PermGranted[2], "p20");
  // PermCount keeps all 120 while the stored names stop at index 99.
  EXPECT_EQ(Module1::PermNames[99], "p99");
  // Resets again so later tests start from empty shared arrays.
  Module1::ResetSharedState();
}
