// The recent-file list: its order, its size, and how the per-user profile keeps it.
#include "recent_file_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "file_path_settings.h"
#include "platform_env.h"
#include "rewrite_counter.h"

namespace quorel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each row adds its paths in order to a fresh list. Adding puts a path in front, drops an earlier
// copy of it and lets the oldest fall off after six.
TEST(RecentFileList, KeepsTheMostRecentFirst) {
  struct Case {
    const char* what;
    std::vector<std::string> added;
    std::vector<std::string> expected;
  } cases[] = {
      {"nothing added", {}, {}},
      {"in reverse order", {"/a.qrl", "/b.qrl", "/c.qrl"}, {"/c.qrl", "/b.qrl", "/a.qrl"}},
      {"seven keep six", {"/1", "/2", "/3", "/4", "/5", "/6", "/7"}, {"/7", "/6", "/5", "/4", "/3", "/2"}},
      {"a path added again moves up", {"/a", "/b", "/c", "/a"}, {"/a", "/c", "/b"}},
      {"the newest added again", {"/a", "/b", "/b"}, {"/b", "/a"}},
      {"paths are compared exactly",
       {"/p/A.qrl", "/p/a.qrl", "/p/a.qrl "},
       {"/p/a.qrl ", "/p/a.qrl", "/p/A.qrl"}},
      {"an empty path is not kept", {"/a", ""}, {"/a"}},
  };
  for (const Case& c : cases) {
    CRecentFileList list;
    for (const std::string& p : c.added) list.Add(p);
    EXPECT_EQ(list.Paths(), c.expected) << c.what;
    // The size is the number of slots, not of paths held, so it is the same even for the empty
    // list.
    EXPECT_EQ(list.GetSize(), kRecentFileCount);
  }
}

TEST(RecentFileList, RemoveClosesTheGap) {
  CRecentFileList list;
  for (const char* p : {"/a", "/b", "/c"}) list.Add(p);
  // The list is /c, /b, /a at this point, so index 1 is /b and /a moves up into its place.
  list.Remove(1);
  EXPECT_THAT(list.Paths(), ElementsAre("/c", "/a"));
  // An index past the end is ignored and changes nothing.
  list.Remove(99);
  EXPECT_THAT(list.Paths(), ElementsAre("/c", "/a"));
}

TEST(RecentFileList, TheProfileKeepsItAcrossRuns) {
  prefs::MemoryStore profile;
  CRecentFileList first;
  // The double space, the quotes and the markup characters must come back exactly as they went in.
  for (const char* p : {"/w/one.qrl", "/w/two  &<'\".qrl", "/w/three.qrl"}) first.Add(p);
  ASSERT_TRUE(first.WriteList(profile));
  // Slot names count from 1, and File1 is the most recent path.
  EXPECT_THAT(profile.ValueNames(kRecentFileListKey), ElementsAre("File1", "File2", "File3"));

  CRecentFileList second;
  second.ReadList(profile);
  EXPECT_EQ(second.Paths(), first.Paths());

  // A list that became shorter leaves no stale slots behind.
  second.Remove(0);
  second.Remove(0);
  ASSERT_TRUE(second.WriteList(profile));
  EXPECT_THAT(profile.ValueNames(kRecentFileListKey), ElementsAre("File1"));
}

TEST(RecentFileList, AWholeListIsOneRewriteOfTheProfileFile) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("recent-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  prefs::FileStore profile((folder / "profile.reg").string());
  // Created after the folder it watches and before the write it has to count.
  prefs::test::RewriteCounter counter(folder.string());
  ASSERT_TRUE(counter.Watching());
  CRecentFileList list;
  for (int i = 0; i < 6; ++i) list.Add("/w/project" + std::to_string(i) + ".qrl");
  ASSERT_TRUE(list.WriteList(profile));
  // A rewrite shows as a rename onto the profile's name. Six paths stored one at a time would give
  // a rename for each.
  EXPECT_EQ(counter.Renames("profile.reg"), 1);
  std::filesystem::remove_all(folder);
}

// The gap at File2, the repeated /a, the number in File5 and the slot beyond the sixth are all
// skipped. What is left closes up, so /c moves from slot 3 to index 1.
TEST(RecentFileList, ReadsWhatAnotherProgramLeftInTheProfile) {
  prefs::MemoryStore profile;
  ASSERT_TRUE(profile.CreateKey(kRecentFileListKey));
  profile.SetValue(kRecentFileListKey, "File1", prefs::Value::Text("/a"));
  profile.SetValue(kRecentFileListKey, "File3", prefs::Value::Text("/c"));
  profile.SetValue(kRecentFileListKey, "File4", prefs::Value::Text("/a"));
  profile.SetValue(kRecentFileListKey, "File5", prefs::Value::Dword(7));
  profile.SetValue(kRecentFileListKey, "File9", prefs::Value::Text("/beyond"));
  CRecentFileList list;
  list.ReadList(profile);
  EXPECT_THAT(list.Paths(), ElementsAre("/a", "/c"));
  EXPECT_EQ(list[0], "/a");
  EXPECT_EQ(list[1], "/c");
}

TEST(RecentFileList, AnEmptyListWritesNothing) {
  prefs::MemoryStore profile;
  CRecentFileList list;
  // Nothing to store counts as success and does not even create the key.
  ASSERT_TRUE(list.WriteList(profile));
  EXPECT_FALSE(profile.KeyExists(kRecentFileListKey));
  profile.DenyWrites();
  // With one path there is something to write, so the refused write must now be reported.
  list.Add("/a");
  EXPECT_FALSE(list.WriteList(profile));
}

TEST(WritableFolder, AFolderTheUserCannotWriteGivesThePerUserFolder) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied because the text getenv returns may change once setenv is called; the copy restores the
  // variable at the end.
  const std::string keep = saved ? saved : "";
  struct Case {
    const char* dataHome;  // null: unset
    const char* expected;
  } cases[] = {
      {"/data/home", "/data/home/Quorel/"},
      {"/data/home/", "/data/home/Quorel/"},
      {"relative/path", nullptr},
      {nullptr, nullptr},
  };
  // A relative XDG_DATA_HOME counts like an unset one, and both fall back to the home folder. A
  // closing slash is accepted but not doubled.
  for (const Case& c : cases) {
    if (c.dataHome)
      setenv("XDG_DATA_HOME", c.dataHome, 1);
    else
      unsetenv("XDG_DATA_HOME");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/tmp";
    const std::string expected =
        c.expected ? c.expected : home + (home.back() == '/' ? "" : "/") + ".local/share/Quorel/";
    EXPECT_EQ(UserDataFolder(), expected) << (c.dataHome ? c.dataHome : "unset");
    // A program folder that does not exist counts as not writable.
    EXPECT_EQ(WritableFolderFor("/no/such/program/folder/"), expected);
  }
  if (saved)
    setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  const std::string tmp = SystemTempFolder();
  // The temporary folder can be written, so it comes back unchanged.
  EXPECT_EQ(WritableFolderFor(tmp), tmp);
}

TEST(WritableFolder, AnInstalledProgramKeepsItsFoldersPerUser) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("quorel-data-" + std::to_string(::getpid()));
  // Clears what an earlier run may have left, so the folders found below are new.
  fs::remove_all(data);
  const char* saved = std::getenv("XDG_DATA_HOME");
  const std::string keep = saved ? saved : "";
  // Must be set before the settings are constructed, since the constructor already works out the
  // folders.
  setenv("XDG_DATA_HOME", data.c_str(), 1);

  // A program folder the user cannot write: its language packages stay there, the folders the
  // program writes to move to the per-user folder.
  const CFilePathSettings installed("/no/such/program/");
  const std::string perUser = data.string() + "/Quorel/";
  EXPECT_EQ(installed.ProjectDir, perUser + "Project");
  EXPECT_EQ(installed.ReportDir, perUser + "Report");
  EXPECT_EQ(installed.LanguageFile, "/no/such/program/english.lng");
  // Creates the folders together with the missing parents above them.
  ASSERT_TRUE(EnsureWritableFolders(perUser));
  EXPECT_TRUE(fs::is_directory(perUser + "Project"));
  EXPECT_TRUE(fs::is_directory(perUser + "Report"));
  EXPECT_TRUE(EnsureWritableFolders(perUser)) << "folders that exist are fine";

  // A folder the user may write changes nothing.
  const std::string tmp = SystemTempFolder();
  EXPECT_EQ(CFilePathSettings(tmp).ProjectDir, tmp + "Project");

  // The environment belongs to the whole process, so it is put back for the tests that follow.
  if (saved)
    setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  fs::remove_all(data);
}

}  // namespace
}  // namespace quorel
