// The home-finding rule on a table of disk layouts, and the set-up steps of
// an installed home's first start.
#include "home/core/HomeRule.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace home;

// Tests home::ChooseHome and HomeSetupSteps. ChooseHome picks the program's folders from the
// executable's folder, the documents folder and a predicate saying which folders exist.
// HomeSetupSteps lists what a first start must make or copy. Having turns a set of paths into that
// predicate, so each case describes a disk layout as plain strings with no real files. A traces
// folder beside the executable gives a portable home holding everything. Otherwise a traces folder
// under the sibling share folder gives an installed home, whose data and 結果 folders live under the
// documents folder.
FolderExists Having(std::set<QString> folders) {
  return [folders = std::move(folders)](const QString& path) { return folders.count(path) > 0; };
}

struct LayoutCase {
  const char* name;
  const char* executableFolder;
  std::set<QString> folders;  // the folders that exist
  HomeKind kind;
  ProgramFolders expected;
  // Where the shipped sample registrations come from; empty for portable and not-found homes.
  const char* samples;
};

TEST(HomeRule, ChoosesTheHomeFromWhatLiesOnDisk) {
  const QString docs = QStringLiteral("/home/t/Documents");
  const QString teacher = QStringLiteral("/home/t/Documents/漢字の読み書き/");
  // Only a traces folder decides: data and 結果 beside the executable alone give TracesNotFound.
  // Portable wins when both places have traces, and a trailing slash on the executable folder
  // gives the same paths, each ending in a slash.
  const LayoutCase cases[] = {
      {"build's dist folder", "/src/dist", {"/src/dist/traces/"}, HomeKind::Portable,
       {"/src/dist/", "/src/dist/traces/", "/src/dist/data/", "/src/dist/結果/"}, ""},
      {"portable wins over an installed copy", "/usr/bin", {"/usr/bin/traces/", "/usr/share/kanjilesson/traces/"},
       HomeKind::Portable, {"/usr/bin/", "/usr/bin/traces/", "/usr/bin/data/", "/usr/bin/結果/"}, ""},
      {"portable on a USB stick with no data yet", "/media/usb/漢字", {"/media/usb/漢字/traces/"},
       HomeKind::Portable,
       {"/media/usb/漢字/", "/media/usb/漢字/traces/", "/media/usb/漢字/data/", "/media/usb/漢字/結果/"}, ""},
      {"installed under /usr", "/usr/bin", {"/usr/share/kanjilesson/traces/"}, HomeKind::Installed,
       {teacher, "/usr/share/kanjilesson/traces/", teacher + "data/", teacher + "結果/"},
       "/usr/share/kanjilesson/data/"},
      {"installed under a prefix, path with a trailing slash", "/opt/kl/bin/", {"/opt/kl/share/kanjilesson/traces/"},
       HomeKind::Installed, {teacher, "/opt/kl/share/kanjilesson/traces/", teacher + "data/", teacher + "結果/"},
       "/opt/kl/share/kanjilesson/data/"},
      {"data beside the executable but no traces", "/usr/bin", {"/usr/bin/data/", "/usr/bin/結果/"},
       HomeKind::TracesNotFound, {}, ""},
      {"nothing at all", "/usr/bin", {}, HomeKind::TracesNotFound, {}, ""},
  };
  for (const LayoutCase& c : cases) {
    // Names the case in any failure raised inside the loop.
    SCOPED_TRACE(c.name);
    const HomeChoice choice = ChooseHome(QString::fromUtf8(c.executableFolder), docs, Having(c.folders));
    EXPECT_EQ(choice.kind, c.kind);
    EXPECT_EQ(choice.folders.home, c.expected.home);
    EXPECT_EQ(choice.folders.traces, c.expected.traces);
    EXPECT_EQ(choice.folders.data, c.expected.data);
    EXPECT_EQ(choice.folders.results, c.expected.results);
    EXPECT_EQ(choice.sampleRegistrations, QString::fromUtf8(c.samples));
  }
}

TEST(HomeRule, NamesBothPlacesLookedWhenNoTracesAreFound) {
  const HomeChoice choice = ChooseHome(QStringLiteral("/usr/bin"), QStringLiteral("/home/t/Documents"), Having({}));
  // Both places looked in, the portable one first, so the message can name each.
  EXPECT_EQ(choice.tracesPlacesLooked,
            (QStringList{QStringLiteral("/usr/bin/traces/"), QStringLiteral("/usr/share/kanjilesson/traces/")}));
  const QString message = TracesNotFoundMessage(choice.tracesPlacesLooked);
  EXPECT_TRUE(message.contains(QStringLiteral("/usr/bin/traces/"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("/usr/share/kanjilesson/traces/"))) << message.toStdString();
  EXPECT_TRUE(message.startsWith(QStringLiteral("漢字のデータ（traces フォルダー）が見つからない")));
}

TEST(HomeRule, InstalledFirstStartMakesBothFoldersAndCopiesTheSamples) {
  const HomeChoice home = ChooseHome(QStringLiteral("/usr/bin"), QStringLiteral("/home/t/Documents"),
                                     Having({"/usr/share/kanjilesson/traces/"}));
  using A = HomeSetupStep::Action;
  const QString teacher = QStringLiteral("/home/t/Documents/漢字の読み書き/");
  const QString shipped = QStringLiteral("/usr/share/kanjilesson/data/");
  struct SetupCase {
    const char* name;
    std::set<QString> existing;
    std::vector<HomeSetupStep> steps;
  };
  // Setup depends only on which of data/ and 結果/ already exist. A missing data/ is made and
  // refilled with the samples, while an existing one is left alone, so a sample the teacher
  // deleted is not restored.
  const SetupCase cases[] = {
      {"first start",
       {},
       {{A::MakeFolder, {}, teacher + "data/"},
        {A::CopySample, shipped + "s.txt", teacher + "data/s.txt"},
        {A::MakeFolder, {}, teacher + "結果/"}}},
      {"both there: nothing is touched, a deleted sample stays deleted", {teacher + "data/", teacher + "結果/"}, {}},
      {"結果 removed by the teacher", {teacher + "data/"}, {{A::MakeFolder, {}, teacher + "結果/"}}},
      {"data removed by the teacher",
       {teacher + "結果/"},
       {{A::MakeFolder, {}, teacher + "data/"}, {A::CopySample, shipped + "s.txt", teacher + "data/s.txt"}}},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The steps are compared in order: data folder, its samples, then the results folder.
    EXPECT_EQ(HomeSetupSteps(home, {QStringLiteral("s.txt")}, Having(c.existing)), c.steps);
  }
}

TEST(HomeRule, PortableHomeNeedsNoSetUp) {
  const HomeChoice home = ChooseHome(QStringLiteral("/src/dist"), QStringLiteral("/home/t/Documents"),
                                     Having({"/src/dist/traces/"}));
  // Even with nothing on disk, a portable home yields no steps.
  EXPECT_TRUE(HomeSetupSteps(home, {QStringLiteral("s.txt")}, Having({})).empty());
}

// Whether the folders chosen are a portable home: what a window may write
// its settings into.
TEST(HomeRule, PortableHomeIsKnownFromItsFolders) {
  // Decided from the folders alone; an empty ProgramFolders counts as not portable.
  EXPECT_TRUE(IsPortableHome(ChooseHome(QStringLiteral("/src/dist"), QStringLiteral("/home/t/Documents"),
                                        Having({"/src/dist/traces/"})).folders));
  EXPECT_FALSE(IsPortableHome(ChooseHome(QStringLiteral("/usr/bin"), QStringLiteral("/home/t/Documents"),
                                         Having({"/usr/share/kanjilesson/traces/"})).folders));
  EXPECT_FALSE(IsPortableHome(ProgramFolders{}));
}

}  // namespace
