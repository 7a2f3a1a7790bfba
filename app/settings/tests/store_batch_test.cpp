// Batches of changes and the store's bounds on what it holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "rewrite_counter.h"
#include "settings_store.h"

namespace prefs {
namespace {

std::string TempFolder() {
  char tmpl[] = "/tmp/quorel-store-batch-XXXXXX";
  return std::string(mkdtemp(tmpl)) + "/";
}

// A memory store whose commits are counted and can be made to fail.
class CountingStore : public MemoryStore {
 public:
  int commits = 0;
  bool failCommits = false;

 protected:
  bool Commit() override {
    ++commits;
    return !failCommits;
  }
};

TEST(Batch, ChangesReachTheFileInOneRewriteAtItsEnd) {
  const std::string folder = TempFolder();
  const std::string path = folder + "preferences.reg";
  FileStore s(path);
  test::RewriteCounter counter(folder);
  ASSERT_TRUE(counter.Watching());
  {
    Batch batch(s);
    ASSERT_TRUE(s.CreateKey("Area\\Settings"));
    for (int i = 0; i < 50; ++i)
      ASSERT_TRUE(s.SetValue("Area\\Settings", "v" + std::to_string(i), Value::Dword(i)));
    {
      Batch inner(s);
      ASSERT_TRUE(s.CreateKey("Area\\Other"));
      EXPECT_TRUE(inner.End());  // left to the outer batch
    }
    EXPECT_EQ(*s.Query("Area\\Settings", "v7"), Value::Dword(7));  // the tree holds the changes at once
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(batch.End());
    EXPECT_TRUE(batch.End());  // ends once
  }
  EXPECT_EQ(counter.Renames("preferences.reg"), 1);
  FileStore again(path);
  EXPECT_EQ(again.ValueNames("Area\\Settings").size(), 50u);
  EXPECT_TRUE(again.KeyExists("Area\\Other"));

  // Outside a batch every change is a rewrite of its own.
  ASSERT_TRUE(again.SetValue("Area\\Settings", "v1", Value::Dword(100)));
  ASSERT_TRUE(again.SetValue("Area\\Settings", "v2", Value::Dword(200)));
  EXPECT_EQ(counter.Renames("preferences.reg"), 3);
  std::filesystem::remove_all(folder);
}

TEST(Batch, AScopeThatEndsWithoutEndStillWrites) {
  CountingStore s;
  {
    Batch batch(s);
    ASSERT_TRUE(s.CreateKey("K"));
    ASSERT_TRUE(s.SetValue("K", "v", Value::Dword(1)));
  }
  EXPECT_EQ(s.commits, 1);
  {
    Batch empty(s);
    EXPECT_TRUE(empty.End());
  }
  EXPECT_EQ(s.commits, 1);  // nothing changed, nothing written
}

TEST(Batch, ARefusedChangeIsNotMadeAndTheOthersAreWritten) {
  CountingStore s;
  ASSERT_TRUE(s.CreateKey("K"));
  s.FailWritesTo("Refused");
  Batch batch(s);
  EXPECT_TRUE(s.SetValue("K", "Before", Value::Dword(1)));
  EXPECT_FALSE(s.SetValue("K", "Refused", Value::Dword(2)));
  EXPECT_FALSE(s.SetValue("Missing", "After", Value::Dword(3)));
  EXPECT_TRUE(s.SetValue("K", "After", Value::Dword(4)));
  EXPECT_TRUE(batch.End());
  EXPECT_EQ(s.commits, 2);  // the key, then the batch
  EXPECT_EQ(s.ValueNames("K"), (std::vector<std::string>{"Before", "After"}));
}

TEST(Batch, ARewriteThatFailsUndoesEveryChangeOfTheBatch) {
  CountingStore s;
  ASSERT_TRUE(s.CreateKey("Area\\Leaf"));
  ASSERT_TRUE(s.SetValue("Area", "Kept", Value::Text("old")));
  ASSERT_TRUE(s.SetValue("Area", "Gone", Value::Dword(1)));
  s.failCommits = true;
  {
    Batch batch(s);
    EXPECT_TRUE(s.SetValue("Area", "Kept", Value::Text("new")));
    EXPECT_TRUE(s.DeleteValue("Area", "Gone"));
    EXPECT_TRUE(s.DeleteKey("Area\\Leaf"));
    EXPECT_TRUE(s.CreateKey("Area\\New\\Deeper"));
    for (int i = 0; i < 20; ++i)
      EXPECT_TRUE(s.SetValue("Area\\New", "v" + std::to_string(i), Value::Dword(i)));
    EXPECT_FALSE(batch.End());
  }
  EXPECT_EQ(*s.Query("Area", "Kept"), Value::Text("old"));
  EXPECT_EQ(*s.Query("Area", "Gone"), Value::Dword(1));
  EXPECT_TRUE(s.KeyExists("Area\\Leaf"));
  EXPECT_FALSE(s.KeyExists("Area\\New"));
  EXPECT_EQ(s.SubkeyNames("Area"), std::vector<std::string>{"Leaf"});

  // The same for a file that cannot be written: nothing stays in memory either.
  FileStore file("/proc/quorel-no-such-folder/preferences.reg");
  Batch batch(file);
  EXPECT_TRUE(file.CreateKey("K"));
  EXPECT_TRUE(file.SetValue("K", "v", Value::Dword(1)));
  EXPECT_FALSE(batch.End());
  EXPECT_FALSE(file.KeyExists("K"));
}

// Past a few subkeys a key finds them through an index; removing keys in any order must leave
// every other one findable, whatever letter case it is asked in.
TEST(Store, ManySubkeysStayFindableThroughRemovalsInAnyOrder) {
  MemoryStore s;
  constexpr int kCount = 3000;
  {
    Batch batch(s);
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(s.CreateKey("Parent\\Key" + std::to_string(i)));
    ASSERT_TRUE(batch.End());
  }
  std::vector<bool> removed(kCount, false);
  {
    Batch batch(s);
    for (int n = 0; n < kCount / 2; ++n) {
      const int i = (n * 7919) % kCount;  // a scrambled order over the keys
      if (removed[i]) continue;
      ASSERT_TRUE(s.DeleteKey("parent\\KEY" + std::to_string(i)));
      removed[i] = true;
    }
    ASSERT_TRUE(batch.End());
  }
  int left = 0;
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(s.KeyExists("PARENT\\key" + std::to_string(i)), !removed[i]) << i;
    left += removed[i] ? 0 : 1;
  }
  EXPECT_EQ(s.SubkeyCount("Parent"), left);
  const int again = static_cast<int>(std::find(removed.begin(), removed.end(), true) - removed.begin());
  ASSERT_TRUE(s.CreateKey("Parent\\Key" + std::to_string(again)));
  EXPECT_EQ(s.SubkeyNames("Parent").back(), "Key" + std::to_string(again));
  EXPECT_EQ(s.SubkeyCount("Parent"), left + 1);
}

TEST(Batch, ANullStoreBatchDoesNothing) {
  Batch batch(static_cast<Store*>(nullptr));
  EXPECT_TRUE(batch.End());
}

std::string DeepPath(size_t depth) {
  std::string path = "a";
  for (size_t i = 1; i < depth; ++i) path += "\\a";
  return path;
}

// A text value whose line ("v"="...") is `length` bytes long.
Value TextOfLine(size_t length, char fill = 'x') {
  return Value::Text(std::string(length - 6, fill));
}

// Every change that would take the store past a bound is refused, and the change just inside it
// is made: what the store holds it can always write and read back.
TEST(StoreBounds, ChangesBeyondTheBoundsAreRefused) {
  struct Case {
    const char* name;
    std::function<bool(Store&)> inside, beyond;
  } cases[] = {
      {"depth", [](Store& s) { return s.CreateKey(DeepPath(kMaxKeyDepth)); },
       [](Store& s) { return s.CreateKey(DeepPath(kMaxKeyDepth + 1)); }},
      {"key line", [](Store& s) { return s.CreateKey("K\\" + std::string(kMaxLineLength - 4, 'k')); },
       [](Store& s) { return s.CreateKey("K\\" + std::string(kMaxLineLength - 3, 'k')); }},
      {"value line",
       [](Store& s) { return s.CreateKey("K") && s.SetValue("K", "v", TextOfLine(kMaxLineLength)); },
       [](Store& s) { return s.CreateKey("K") && s.SetValue("K", "v", TextOfLine(kMaxLineLength + 1)); }},
      {"value line as written",
       [](Store& s) {
         return s.CreateKey("K") && s.SetValue("K", "v", Value::Text(std::string(16000, '\x01')));
       },
       [](Store& s) {
         return s.CreateKey("K") && s.SetValue("K", "v", Value::Text(std::string(17000, '\x01')));
       }},
      {"value type",
       [](Store& s) {
         return s.CreateKey("K") && s.SetValue("K", "v", Value{ValueType::Dword, {1}});
       },
       [](Store& s) {
         return s.CreateKey("K") && s.SetValue("K", "v", Value{static_cast<ValueType>(7), {1}});
       }},
      {"keys",
       [](Store& s) {
         Batch batch(s);
         bool ok = s.CreateKey("K");
         for (size_t i = 1; ok && i < kMaxKeys; ++i) ok = s.CreateKey("K\\" + std::to_string(i));
         return batch.End() && ok;
       },
       [](Store& s) { return s.CreateKey("K\\new") || s.CreateKey("Other\\Key"); }},
      {"values",
       [](Store& s) {
         Batch batch(s);
         bool ok = s.CreateKey("K");
         for (size_t i = 0; ok && i < kMaxValues; ++i)
           ok = s.SetValue("K", std::to_string(i), Value::Dword(1));
         return batch.End() && ok;
       },
       [](Store& s) { return s.SetValue("K", "new", Value::Dword(1)); }},
  };
  for (const auto& c : cases) {
    MemoryStore s;
    ASSERT_TRUE(c.inside(s)) << c.name;
    EXPECT_FALSE(c.beyond(s)) << c.name;
  }
}

// At the key and value bounds a replaced value or a deleted key makes room as it should.
TEST(StoreBounds, CountsFollowDeletionsAndUndoneBatches) {
  CountingStore s;
  {
    Batch batch(s);
    ASSERT_TRUE(s.CreateKey("K"));
    for (size_t i = 1; i < kMaxKeys; ++i) ASSERT_TRUE(s.CreateKey("K\\" + std::to_string(i)));
    ASSERT_TRUE(s.SetValue("K\\1", "v", Value::Dword(1)));
    ASSERT_TRUE(batch.End());
  }
  EXPECT_FALSE(s.CreateKey("K\\new"));
  ASSERT_TRUE(s.DeleteKey("K\\1"));
  EXPECT_TRUE(s.CreateKey("K\\new"));
  EXPECT_FALSE(s.CreateKey("K\\newer"));
  s.failCommits = true;
  EXPECT_FALSE(s.DeleteKey("K\\new"));  // undone: the store is still full
  s.failCommits = false;
  EXPECT_FALSE(s.CreateKey("K\\newer"));
}

// Files that lie exactly at a bound load; one step beyond does not.
TEST(StoreBounds, TheReaderAdmitsExactlyTheBounds) {
  const std::string header = "Quorel settings 1\n";
  auto keys = [&](size_t n) {
    std::string text = header + "[K]\n";
    for (size_t i = 1; i < n; ++i) text += "[K\\" + std::to_string(i) + "]\n";
    return text;
  };
  auto values = [&](size_t n) {
    std::string text = header + "[K]\n";
    for (size_t i = 0; i < n; ++i) text += "\"" + std::to_string(i) + "\"=dword:00000000\n";
    return text;
  };
  auto line = [&](size_t n) { return header + "[K]\n\"v\"=\"" + std::string(n - 6, 'x') + "\"\r\n"; };
  auto deep = [&](size_t n) { return header + "[" + DeepPath(n) + "]\n"; };
  struct Case {
    const char* name;
    std::string inside, beyond;
  } cases[] = {
      {"keys", keys(kMaxKeys), keys(kMaxKeys + 1)},
      {"values", values(kMaxValues), values(kMaxValues + 1)},
      {"line", line(kMaxLineLength), line(kMaxLineLength + 1)},
      {"depth", deep(kMaxKeyDepth), deep(kMaxKeyDepth + 1)},
  };
  for (const auto& c : cases) {
    FileStore s("");
    std::string error;
    EXPECT_TRUE(s.Parse(c.inside, &error)) << c.name << ": " << error;
    EXPECT_FALSE(s.Parse(c.beyond, &error)) << c.name;
    EXPECT_NE(s.SubkeyCount(""), 0) << c.name << ": a refused file leaves the tree as it was";
  }
}

}  // namespace
}  // namespace prefs
