// The program's preferences store: a small typed key/value tree in place of the system registry.
//
// Keys form a tree addressed by paths of components separated by '\' (or '/'); empty components
// are ignored. Key and value names keep their case but compare without regard to it. A value has
// one of three types and its raw bytes. FileStore persists the tree as a readable text file,
// rewritten through a temporary file renamed into place after every change, so a change either
// reaches the file or is undone.
#pragma once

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

struct Key;

// The tree and its operations; back-ends decide where it lives.
class Store {
 public:
  Store();
  virtual ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  bool KeyExists(std::string_view path) const;
  // Creates the key and the keys above it; true when the key exists afterwards. A name with a
  // control character is refused, since the file form could not hold it.
  bool CreateKey(std::string_view path);
  // Removes a key that has no subkeys.
  bool DeleteKey(std::string_view path);
  // -1 when the key does not exist.
  int SubkeyCount(std::string_view path) const;
  std::vector<std::string> SubkeyNames(std::string_view path) const;
  std::vector<std::string> ValueNames(std::string_view path) const;

  // Nothing when the key or the value does not exist.
  std::optional<Value> Query(std::string_view path, std::string_view name) const;
  // The key must exist and may not be the root, which the file form has no place for.
  bool SetValue(std::string_view path, std::string_view name, const Value& value);
  bool DeleteValue(std::string_view path, std::string_view name);

 protected:
  // Called after every change with the new tree; false undoes the change.
  virtual bool Commit() { return true; }
  // Whether a change of `path` (or of value `name` under it) may be made at all.
  virtual bool MayWrite(std::string_view /*path*/, std::string_view /*name*/) const { return true; }

  Key& Root() { return *root_; }
  const Key& Root() const { return *root_; }
  void ReplaceRoot(std::unique_ptr<Key> root);

 private:
  template <typename Change>
  bool Modify(std::string_view path, std::string_view name, Change change);

  std::unique_ptr<Key> root_;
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
// parsed gives an empty store and LoadError() says why; the first change then moves the old file
// aside as "<file>.bad" so nothing the user had is lost. When something other than a file stands
// in its place (a folder, a pipe), or a file the user may not write, every change fails and it is
// left alone.
class FileStore : public Store {
 public:
  explicit FileStore(std::string path);

  const std::string& Path() const { return path_; }
  const std::string& LoadError() const { return loadError_; }

  // The text form of the tree, as written to the file.
  std::string Serialize() const;
  // Replaces the tree by the one the text describes; false (tree unchanged) with a reason when
  // the text is malformed.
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
