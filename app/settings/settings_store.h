// The program's preferences store: a small typed key/value tree in place of the system registry.
//
// Keys form a tree addressed by paths of components separated by '\' (or '/'); empty components
// are ignored. Key and value names keep their case but compare without regard to it. A value has
// one of three types and its raw bytes. FileStore persists the tree as a readable text file,
// rewritten through a temporary file renamed into place after every change, or once at the end of
// a Batch of changes, so a change either reaches the file or is undone.
//
// A settings file is outside input: its reader bounds the nesting depth, the line length and the
// number of keys and values (below), and takes time linear in the file's size. The store refuses a
// change that would take it beyond the same bounds, so every file it writes reads back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prefs {

enum class ValueType : uint32_t { String = 1, Binary = 3, Dword = 4 };  // REG_SZ, REG_BINARY, REG_DWORD

struct Value {
  ValueType type = ValueType::Binary;
  std::vector<uint8_t> bytes;

  bool operator==(const Value& o) const { return type == o.type && bytes == o.bytes; }

  static Value Text(std::string_view text);  // the text and its terminating zero
  static Value Dword(uint32_t v);            // 4 bytes, little-endian
  static Value Bytes(const void* data, size_t size);
};

// The bounds of a store, in memory and in its file. The largest tree the program writes (10,000
// chemicals under a key 8 levels deep, texts of a few thousand bytes) stays well inside them.
constexpr size_t kMaxKeyDepth = 32;           // components of a key path
constexpr size_t kMaxLineLength = 64 * 1024;  // bytes of one line of the file, as written
constexpr size_t kMaxKeys = 100000;           // keys below the root
constexpr size_t kMaxValues = 200000;         // values in all keys
constexpr uint64_t kMaxFileSize = 16u << 20;  // bytes of the whole file, as written

struct Key;
class Batch;

// The tree and its operations; back-ends decide where it lives.
class Store {
 public:
  Store();
  virtual ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  bool KeyExists(std::string_view path) const;
  // Creates the key and the keys above it; true when the key exists afterwards. A name with a
  // control character is refused, since the file form could not hold it, and so is a key beyond
  // the bounds.
  bool CreateKey(std::string_view path);
  // Removes a key that has no subkeys.
  bool DeleteKey(std::string_view path);
  // -1 when the key does not exist.
  int SubkeyCount(std::string_view path) const;
  std::vector<std::string> SubkeyNames(std::string_view path) const;
  std::vector<std::string> ValueNames(std::string_view path) const;

  // Nothing when the key or the value does not exist.
  std::optional<Value> Query(std::string_view path, std::string_view name) const;
  // The key must exist and may not be the root, which the file form has no place for; a value
  // whose line would be too long, or one too many, is refused.
  bool SetValue(std::string_view path, std::string_view name, const Value& value);
  bool DeleteValue(std::string_view path, std::string_view name);

 protected:
  // Called after every change with the new tree, or once when a batch ends; false undoes the
  // change, or every change of the batch.
  virtual bool Commit() { return true; }
  // Whether a change of `path` (or of value `name` under it) may be made at all.
  virtual bool MayWrite(std::string_view /*path*/, std::string_view /*name*/) const { return true; }

  Key& Root() { return *root_; }
  const Key& Root() const { return *root_; }
  // A tree holding `keys` keys below its root and `values` values.
  void ReplaceRoot(std::unique_ptr<Key> root, size_t keys, size_t values);

 private:
  friend class Batch;

  template <typename Change>
  bool Modify(std::string_view path, std::string_view name, Change change);
  void BeginBatch() { ++batchDepth_; }
  bool EndBatch();

  std::unique_ptr<Key> root_;
  size_t keyCount_ = 0, valueCount_ = 0;
  int batchDepth_ = 0;
  bool changed_ = false;
  // The tree as it was before the first change of the open batch, for undoing the batch.
  std::unique_ptr<Key> undoRoot_;
  size_t undoKeys_ = 0, undoValues_ = 0;
};

// Several changes that reach the file in one rewrite, for a save of several values (saving all
// settings, a dialog's OK):
//
//   prefs::Batch batch(store);
//   bool ok = store.SetValue(key, "A", a) && store.SetValue(key, "B", b);
//   ok = batch.End() && ok;
//
// Each change inside applies to the tree at once and reports whether the store accepted it (a
// change refused then is not made, as outside a batch); the file is rewritten once, when the
// batch ends, with every accepted change. When that rewrite fails, End returns false and every
// change of the batch is undone in memory. A batch opened inside another one leaves the rewrite
// to the outer one, whose End reports it. The destructor ends a batch that was not ended.
// A null store makes a batch that does nothing (End returns true).
class Batch {
 public:
  explicit Batch(Store& store) : Batch(&store) {}
  explicit Batch(Store* store) : store_(store) {
    if (store_) store_->BeginBatch();
  }
  ~Batch() { End(); }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  // True when the changes were written (or left to an outer batch); only the first call ends.
  bool End() {
    if (store_) {
      Store* store = store_;
      store_ = nullptr;
      result_ = store->EndBatch();
    }
    return result_;
  }

 private:
  Store* store_;
  bool result_ = true;
};

// A store held only in memory, with failures that tests can inject.
class MemoryStore : public Store {
 public:
  // Every later change fails, as on a store the user may not write.
  void DenyWrites(bool deny = true) { denyWrites_ = deny; }
  // Changes of a key whose last path component, or of a value whose name, equals `name`
  // (without regard to case) fail.
  void FailWritesTo(std::string name) { failNames_.push_back(std::move(name)); }

 protected:
  bool MayWrite(std::string_view path, std::string_view name) const override;

 private:
  bool denyWrites_ = false;
  std::vector<std::string> failNames_;
};

// A store kept in a text file. A missing file is an empty store. A file that cannot be read or
// parsed, or that lies beyond the bounds, gives an empty store and LoadError() says why; the first
// change then moves the old file aside as "<file>.bad" so nothing the user had is lost. When
// something other than a file stands in its place (a folder, a pipe, a device), or a file the user
// may not write, every change fails and it is left alone. A file that is a symbolic link is saved
// through it: the file it names is replaced (or moved aside) and the link kept.
class FileStore : public Store {
 public:
  explicit FileStore(std::string path);

  const std::string& Path() const { return path_; }
  const std::string& LoadError() const { return loadError_; }

  // The text form of the tree, as written to the file.
  std::string Serialize() const;
  // Replaces the tree by the one the text describes; false (tree unchanged) with a reason when
  // the text is malformed or beyond the bounds, also when what the store would write back for
  // it would be.
  bool Parse(std::string_view text, std::string* error);

 protected:
  bool Commit() override;

 private:
  std::string path_;
  std::string loadError_;
  bool keepBadFile_ = false;
};

// The folder of the program's settings files: $XDG_CONFIG_HOME/Quorel/, or ~/.config/Quorel/;
// ends with '/'.
std::string ConfigFolder();
// The per-machine preferences and the per-user profile (recent files).
std::string MachineStorePath();
std::string UserStorePath();

}  // namespace prefs
