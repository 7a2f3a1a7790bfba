#include "settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "file_io.h"

namespace prefs {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Hashes a name as SameName compares it: FNV-1a over the bytes with ASCII letters folded, then
// mixed so that the low bits, which pick the slot, depend on every byte.
struct FoldedHash {
  size_t operator()(std::string_view name) const {
    uint64_t h = 14695981039346656037ull;
    for (char ch : name) {
      unsigned char c = static_cast<unsigned char>(ch);
      if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
      h = (h ^ c) * 1099511628211ull;
    }
    h ^= h >> 32;
    h *= 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    return static_cast<size_t>(h);
  }
};

struct FoldedEqual {
  bool operator()(std::string_view a, std::string_view b) const { return SameName(a, b); }
};

}  // namespace

struct Key;

// The subkeys of a key with many of them, by name: open addressing with linear probing over
// slots of a hash and a key, so that a lookup reads one short run of slots and the names only
// where the hashes agree.
class SubkeyIndex {
 public:
  explicit SubkeyIndex(size_t expected);
  Key* Find(std::string_view name) const;
  // `key`'s name must not be there yet; its name may not change while it is indexed.
  void Insert(Key* key);
  void Erase(const Key* key);

 private:
  struct Slot {
    size_t hash = 0;
    Key* key = nullptr;
  };
  void Place(const Slot& slot);

  std::vector<Slot> slots_;  // a power of two of them, at most half used
  size_t used_ = 0;
};

using ValueIndex = std::unordered_map<std::string, size_t, FoldedHash, FoldedEqual>;

// Subkeys and values in the order they were made. Past a few of them a key also indexes them by
// name (without regard to case), so that finding one costs the same however many there are: a
// file of many keys then loads in time linear in its size.
struct Key {
  std::string name;
  std::vector<std::unique_ptr<Key>> subkeys;
  std::vector<std::pair<std::string, Value>> values;
  std::unique_ptr<SubkeyIndex> subkeyIndex;
  std::unique_ptr<ValueIndex> valueIndex;

  Key() = default;
  explicit Key(std::string n) : name(std::move(n)) {}
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  ~Key();

  std::unique_ptr<Key> Clone() const;
};

// Takes the subtree apart level by level, so that each key is destroyed without subkeys and no
// destructor calls another one: the depth of a tree never reaches the stack.
Key::~Key() {
  std::vector<std::unique_ptr<Key>> pending = std::move(subkeys);
  while (!pending.empty()) {
    std::unique_ptr<Key> key = std::move(pending.back());
    pending.pop_back();
    for (auto& s : key->subkeys) pending.push_back(std::move(s));
    key->subkeys.clear();
  }
}

SubkeyIndex::SubkeyIndex(size_t expected) {
  size_t size = 16;
  while (size < 2 * expected) size *= 2;
  slots_.resize(size);
}

Key* SubkeyIndex::Find(std::string_view name) const {
  const size_t hash = FoldedHash()(name), mask = slots_.size() - 1;
  for (size_t i = hash & mask; slots_[i].key; i = (i + 1) & mask)
    if (slots_[i].hash == hash && SameName(slots_[i].key->name, name)) return slots_[i].key;
  return nullptr;
}

void SubkeyIndex::Place(const Slot& slot) {
  const size_t mask = slots_.size() - 1;
  size_t i = slot.hash & mask;
  while (slots_[i].key) i = (i + 1) & mask;
  slots_[i] = slot;
}

void SubkeyIndex::Insert(Key* key) {
  if (2 * (used_ + 1) > slots_.size()) {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.key) Place(slot);
  }
  Place({FoldedHash()(key->name), key});
  ++used_;
}

void SubkeyIndex::Erase(const Key* key) {
  const size_t mask = slots_.size() - 1;
  size_t i = FoldedHash()(key->name) & mask;
  while (slots_[i].key && slots_[i].key != key) i = (i + 1) & mask;
  if (!slots_[i].key) return;
  // Later slots of the run move up into the gap unless their own place lies after it.
  for (size_t j = (i + 1) & mask; slots_[j].key; j = (j + 1) & mask) {
    const size_t home = slots_[j].hash & mask;
    const bool staysPut = i <= j ? (i < home && home <= j) : (i < home || home <= j);
    if (!staysPut) {
      slots_[i] = slots_[j];
      i = j;
    }
  }
  slots_[i] = Slot();
  --used_;
}

namespace {

constexpr size_t kIndexFrom = 8;

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      if (i > start) parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

void IndexSubkeys(Key& key) {
  key.subkeyIndex = std::make_unique<SubkeyIndex>(key.subkeys.size());
  for (const auto& s : key.subkeys) key.subkeyIndex->Insert(s.get());
}

void IndexValues(Key& key) {
  key.valueIndex = std::make_unique<ValueIndex>();
  key.valueIndex->reserve(key.values.size() * 2);
  for (size_t i = 0; i < key.values.size(); ++i) key.valueIndex->emplace(key.values[i].first, i);
}

Key* FindChild(const Key& key, std::string_view name) {
  if (key.subkeyIndex) return key.subkeyIndex->Find(name);
  for (const auto& s : key.subkeys)
    if (SameName(s->name, name)) return s.get();
  return nullptr;
}

Key* AddChild(Key& key, std::string_view name) {
  key.subkeys.push_back(std::make_unique<Key>(std::string(name)));
  Key* child = key.subkeys.back().get();
  if (key.subkeyIndex)
    key.subkeyIndex->Insert(child);
  else if (key.subkeys.size() > kIndexFrom)
    IndexSubkeys(key);
  return child;
}

void RemoveChild(Key& key, const Key* child) {
  // Searched from the end: keys are mostly removed in the reverse order of their making.
  for (size_t i = key.subkeys.size(); i-- > 0;) {
    if (key.subkeys[i].get() != child) continue;
    if (key.subkeyIndex) key.subkeyIndex->Erase(child);
    key.subkeys.erase(key.subkeys.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

constexpr size_t kNoValue = static_cast<size_t>(-1);

size_t FindValue(const Key& key, std::string_view name) {
  if (key.valueIndex) {
    auto it = key.valueIndex->find(std::string(name));
    return it == key.valueIndex->end() ? kNoValue : it->second;
  }
  for (size_t i = 0; i < key.values.size(); ++i)
    if (SameName(key.values[i].first, name)) return i;
  return kNoValue;
}

void AddValue(Key& key, std::string_view name, Value value) {
  key.values.emplace_back(std::string(name), std::move(value));
  if (key.valueIndex)
    key.valueIndex->emplace(std::string(name), key.values.size() - 1);
  else if (key.values.size() > kIndexFrom)
    IndexValues(key);
}

void RemoveValue(Key& key, size_t position) {
  key.values.erase(key.values.begin() + static_cast<std::ptrdiff_t>(position));
  if (key.valueIndex) IndexValues(key);  // the positions after it moved
}

Key* FindKey(const Key& root, const std::vector<std::string_view>& parts, size_t count) {
  const Key* k = &root;
  for (size_t i = 0; i < count && k; ++i) k = FindChild(*k, parts[i]);
  return const_cast<Key*>(k);
}

Key* FindKey(const Key& root, std::string_view path) {
  const auto parts = SplitPath(path);
  return FindKey(root, parts, parts.size());
}

// A key name becomes part of a section line of the file, so it may hold no line break or other
// control character.
bool IsValidKeyPath(std::string_view path) {
  for (char ch : path) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool IsKnownType(ValueType type) {
  return type == ValueType::String || type == ValueType::Binary || type == ValueType::Dword;
}

// The section line of a key, "[" + the components joined by '\' + "]".
size_t SectionLineLength(const std::vector<std::string_view>& parts) {
  size_t length = 2 + (parts.empty() ? 0 : parts.size() - 1);
  for (std::string_view p : parts) length += p.size();
  return length;
}

std::string LastComponent(std::string_view path) {
  auto parts = SplitPath(path);
  return parts.empty() ? std::string() : std::string(parts.back());
}

// ---- file form ----
//
//   Quorel settings 1
//   [SOFTWARE\Norvane\Quorel\Preferences\Report\Settings]
//   "Content"=dword:0000ffff
//   "Designer"="A. Designer"
//   "C0"=hex:00,00,00,00,00,00,f0,3f
//
// Every key has a section, so keys without values survive. A text that is not one terminated
// string, or a dword that is not 4 bytes, is written as hex(<type>).

constexpr std::string_view kHeader = "Quorel settings 1";

void AppendQuoted(std::string& out, std::string_view text) {
  static const char hex[] = "0123456789abcdef";
  out.push_back('"');
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\x";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

void AppendHex(std::string& out, const std::vector<uint8_t>& bytes) {
  static const char hex[] = "0123456789abcdef";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out.push_back(',');
    out.push_back(hex[bytes[i] >> 4]);
    out.push_back(hex[bytes[i] & 15]);
  }
}

bool IsPlainText(const Value& v) {
  if (v.type != ValueType::String || v.bytes.empty() || v.bytes.back() != 0) return false;
  return std::find(v.bytes.begin(), v.bytes.end() - 1, 0) == v.bytes.end() - 1;
}

// One value's line without its line end.
void AppendValueLine(std::string& out, std::string_view name, const Value& value) {
  AppendQuoted(out, name);
  out.push_back('=');
  if (IsPlainText(value)) {
    AppendQuoted(out,
                 std::string_view(reinterpret_cast<const char*>(value.bytes.data()), value.bytes.size() - 1));
  } else if (value.type == ValueType::Dword && value.bytes.size() == 4) {
    uint32_t d = 0;
    for (int i = 3; i >= 0; --i) d = (d << 8) | value.bytes[static_cast<size_t>(i)];
    char buf[16];
    std::snprintf(buf, sizeof buf, "dword:%08x", d);
    out += buf;
  } else {
    out += value.type == ValueType::Binary
               ? "hex:"
               : "hex(" + std::to_string(static_cast<uint32_t>(value.type)) + "):";
    AppendHex(out, value.bytes);
  }
}

size_t ValueLineLength(std::string_view name, const Value& value, std::string& scratch) {
  scratch.clear();
  AppendValueLine(scratch, name, value);
  return scratch.size();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text at text[pos]; pos moves past the closing quote.
bool ReadQuoted(std::string_view text, size_t& pos, std::string& out) {
  if (pos >= text.size() || text[pos] != '"') return false;
  ++pos;
  out.clear();
  while (pos < text.size()) {
    char c = text[pos++];
    if (c == '"') return true;
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (pos >= text.size()) return false;
    char e = text[pos++];
    switch (e) {
      case '\\': out.push_back('\\'); break;
      case '"': out.push_back('"'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'x': {
        if (pos + 2 > text.size()) return false;
        int hi = HexDigit(text[pos]), lo = HexDigit(text[pos + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        pos += 2;
        break;
      }
      default: return false;
    }
  }
  return false;
}

bool ReadHexList(std::string_view text, std::vector<uint8_t>& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    if (i + 2 > text.size()) return false;
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
    i += 2;
    if (i < text.size() && text[i++] != ',') return false;
    if (i == text.size() && text.back() == ',') return false;
  }
  return true;
}

bool ReadValue(std::string_view text, Value& value) {
  if (!text.empty() && text[0] == '"') {
    size_t pos = 0;
    std::string s;
    if (!ReadQuoted(text, pos, s) || pos != text.size()) return false;
    value = Value::Text(s);
    return true;
  }
  if (text.substr(0, 6) == "dword:") {
    std::string_view digits = text.substr(6);
    if (digits.size() != 8) return false;
    uint32_t d = 0;
    for (char c : digits) {
      int h = HexDigit(c);
      if (h < 0) return false;
      d = d * 16 + static_cast<uint32_t>(h);
    }
    value = Value::Dword(d);
    return true;
  }
  if (text.substr(0, 4) == "hex:") {
    value.type = ValueType::Binary;
    return ReadHexList(text.substr(4), value.bytes);
  }
  if (text.substr(0, 4) == "hex(") {
    size_t close = text.find("):");
    if (close == std::string_view::npos) return false;
    std::string_view t = text.substr(4, close - 4);
    if (t == "1")
      value.type = ValueType::String;
    else if (t == "3")
      value.type = ValueType::Binary;
    else if (t == "4")
      value.type = ValueType::Dword;
    else
      return false;
    return ReadHexList(text.substr(close + 2), value.bytes);
  }
  return false;
}

// The folder may not exist yet on a machine that never saved preferences.
void MakeFolders(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return;
  const std::string folder = path.substr(0, slash);
  std::string partial = path[0] == '/' ? "" : ".";
  for (const auto& part : SplitPath(folder)) {
    partial += "/" + std::string(part);
    ::mkdir(partial.c_str(), 0700);
  }
}

}  // namespace

// Copies level by level, like the destructor, without recursion.
std::unique_ptr<Key> Key::Clone() const {
  auto top = std::make_unique<Key>(name);
  std::vector<std::pair<const Key*, Key*>> work{{this, top.get()}};
  while (!work.empty()) {
    const auto [from, to] = work.back();
    work.pop_back();
    to->values = from->values;
    if (from->valueIndex) to->valueIndex = std::make_unique<ValueIndex>(*from->valueIndex);
    to->subkeys.reserve(from->subkeys.size());
    for (const auto& s : from->subkeys) {
      to->subkeys.push_back(std::make_unique<Key>(s->name));
      work.emplace_back(s.get(), to->subkeys.back().get());
    }
    if (from->subkeyIndex) IndexSubkeys(*to);
  }
  return top;
}

Value Value::Text(std::string_view text) {
  Value v;
  v.type = ValueType::String;
  v.bytes.assign(text.begin(), text.end());
  v.bytes.push_back(0);
  return v;
}

Value Value::Dword(uint32_t d) {
  Value v;
  v.type = ValueType::Dword;
  for (int i = 0; i < 4; ++i) v.bytes.push_back(static_cast<uint8_t>(d >> (8 * i)));
  return v;
}

Value Value::Bytes(const void* data, size_t size) {
  Value v;
  v.type = ValueType::Binary;
  const auto* p = static_cast<const uint8_t*>(data);
  v.bytes.assign(p, p + size);
  return v;
}

Store::Store() : root_(std::make_unique<Key>()) {}
Store::~Store() = default;

void Store::ReplaceRoot(std::unique_ptr<Key> root, size_t keys, size_t values) {
  root_ = std::move(root);
  keyCount_ = keys;
  valueCount_ = values;
}

// Applies a change to the tree. Each change checks everything it needs before it touches the
// tree, so a refused change leaves it as it was; a change the back-end cannot commit is undone
// from the copy taken before the first change of the batch (a single change is a batch of one).
template <typename Change>
bool Store::Modify(std::string_view path, std::string_view name, Change change) {
  if (!MayWrite(path, name)) return false;
  Batch scope(*this);
  if (!undoRoot_) {
    undoRoot_ = root_->Clone();
    undoKeys_ = keyCount_;
    undoValues_ = valueCount_;
  }
  if (!change(*root_)) return false;
  changed_ = true;
  return scope.End();
}

bool Store::EndBatch() {
  if (--batchDepth_ > 0) return true;
  bool ok = true;
  if (changed_ && !Commit()) {
    root_ = std::move(undoRoot_);
    keyCount_ = undoKeys_;
    valueCount_ = undoValues_;
    ok = false;
  }
  undoRoot_.reset();
  changed_ = false;
  return ok;
}

bool Store::KeyExists(std::string_view path) const {
  return FindKey(*root_, path) != nullptr;
}

bool Store::CreateKey(std::string_view path) {
  if (KeyExists(path)) return true;
  if (!IsValidKeyPath(path)) return false;
  const auto parts = SplitPath(path);
  if (parts.size() > kMaxKeyDepth || SectionLineLength(parts) > kMaxLineLength) return false;
  return Modify(path, {}, [&](Key& root) {
    Key* k = &root;
    size_t i = 0;
    for (; i < parts.size(); ++i) {
      Key* child = FindChild(*k, parts[i]);
      if (!child) break;
      k = child;
    }
    const size_t missing = parts.size() - i;
    if (keyCount_ + missing > kMaxKeys) return false;
    for (; i < parts.size(); ++i) k = AddChild(*k, parts[i]);
    keyCount_ += missing;
    return true;
  });
}

bool Store::DeleteKey(std::string_view path) {
  const auto parts = SplitPath(path);
  if (parts.empty()) return false;
  return Modify(path, {}, [&](Key& root) {
    Key* parent = FindKey(root, parts, parts.size() - 1);
    Key* key = parent ? FindChild(*parent, parts.back()) : nullptr;
    if (!key || !key->subkeys.empty()) return false;
    valueCount_ -= key->values.size();
    --keyCount_;
    RemoveChild(*parent, key);
    return true;
  });
}

int Store::SubkeyCount(std::string_view path) const {
  const Key* key = FindKey(*root_, path);
  return key ? static_cast<int>(key->subkeys.size()) : -1;
}

std::vector<std::string> Store::SubkeyNames(std::string_view path) const {
  std::vector<std::string> names;
  if (const Key* key = FindKey(*root_, path))
    for (const auto& s : key->subkeys) names.push_back(s->name);
  return names;
}

std::vector<std::string> Store::ValueNames(std::string_view path) const {
  std::vector<std::string> names;
  if (const Key* key = FindKey(*root_, path))
    for (const auto& v : key->values) names.push_back(v.first);
  return names;
}

std::optional<Value> Store::Query(std::string_view path, std::string_view name) const {
  const Key* key = FindKey(*root_, path);
  if (!key) return std::nullopt;
  const size_t i = FindValue(*key, name);
  if (i == kNoValue) return std::nullopt;
  return key->values[i].second;
}

bool Store::SetValue(std::string_view path, std::string_view name, const Value& value) {
  // The file form has no section for the root, so values there would not survive a reload.
  if (SplitPath(path).empty() || !IsKnownType(value.type)) return false;
  std::string line;
  if (ValueLineLength(name, value, line) > kMaxLineLength) return false;
  return Modify(path, name, [&](Key& root) {
    Key* key = FindKey(root, path);
    if (!key) return false;
    const size_t i = FindValue(*key, name);
    if (i != kNoValue) {
      key->values[i].second = value;
      return true;
    }
    if (valueCount_ >= kMaxValues) return false;
    AddValue(*key, name, value);
    ++valueCount_;
    return true;
  });
}

bool Store::DeleteValue(std::string_view path, std::string_view name) {
  return Modify(path, name, [&](Key& root) {
    Key* key = FindKey(root, path);
    const size_t i = key ? FindValue(*key, name) : kNoValue;
    if (i == kNoValue) return false;
    RemoveValue(*key, i);
    --valueCount_;
    return true;
  });
}

bool MemoryStore::MayWrite(std::string_view path, std::string_view name) const {
  if (denyWrites_) return false;
  std::string last = LastComponent(path);
  for (const auto& f : failNames_)
    if (SameName(f, last) || (!name.empty() && SameName(f, name))) return false;
  return true;
}

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  std::vector<uint8_t> bytes;
  const int error = quorel::fileio::ReadWholeFile(path_, kMaxFileSize, bytes);
  if (error == ENOENT) return;
  if (error) {
    if (error == EISDIR || error == EINVAL)
      loadError_ = path_ + " is not a regular file";
    else if (error == EFBIG)
      loadError_ = path_ + " is too large for a settings file";
    else
      loadError_ = "cannot read " + path_ + ": " + std::strerror(error);
    keepBadFile_ = true;
    return;
  }
  std::string why;
  if (!Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why)) {
    loadError_ = path_ + ": " + why;
    keepBadFile_ = true;
  }
}

// Depth first with an explicit stack; `path` holds the path of the key on top of it.
std::string FileStore::Serialize() const {
  std::string out(kHeader);
  out.push_back('\n');
  struct Frame {
    const Key* key;
    size_t next;
    size_t pathLength;
  };
  std::string path;
  std::vector<Frame> stack{{&Root(), 0, 0}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.key->subkeys.size()) {
      stack.pop_back();
      continue;
    }
    const Key& child = *top.key->subkeys[top.next++];
    path.resize(top.pathLength);
    if (!path.empty()) path.push_back('\\');
    path += child.name;
    out += "\n[";
    out += path;
    out += "]\n";
    for (const auto& [name, value] : child.values) {
      AppendValueLine(out, name, value);
      out.push_back('\n');
    }
    stack.push_back({&child, 0, path.size()});
  }
  return out;
}

bool FileStore::Parse(std::string_view text, std::string* error) {
  auto fail = [&](size_t line, const char* what) {
    if (error) *error = line ? "line " + std::to_string(line) + ": " + what : std::string(what);
    return false;
  };
  if (text.size() > kMaxFileSize) return fail(0, "too large for a settings file");
  auto root = std::make_unique<Key>();
  size_t keys = 0, values = 0;
  // What Serialize would write for the tree read so far, so that a file whose rewrite would lie
  // beyond the bounds is refused now, not at the first save.
  uint64_t written = kHeader.size() + 1;
  std::string scratch;
  Key* current = nullptr;
  size_t lineNo = 0;
  bool sawHeader = false;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxLineLength) return fail(lineNo, "line too long");
    if (line.empty() || line[0] == ';') continue;
    if (!sawHeader) {
      if (line != kHeader) return fail(lineNo, "not a settings file");
      sawHeader = true;
      continue;
    }
    if (line[0] == '[') {
      if (line.back() != ']') return fail(lineNo, "bad key line");
      const auto parts = SplitPath(line.substr(1, line.size() - 2));
      if (parts.empty()) return fail(lineNo, "bad key line");
      if (parts.size() > kMaxKeyDepth) return fail(lineNo, "key nested too deep");
      Key* k = root.get();
      size_t pathLength = 0;
      for (std::string_view part : parts) {
        pathLength += (pathLength ? 1 : 0) + part.size();
        Key* child = FindChild(*k, part);
        if (!child) {
          if (++keys > kMaxKeys) return fail(lineNo, "too many keys");
          written += pathLength + 4;  // a blank line, then "[path]"
          child = AddChild(*k, part);
        }
        k = child;
      }
      if (written > kMaxFileSize) return fail(lineNo, "too large for a settings file");
      current = k;
      continue;
    }
    if (!current) return fail(lineNo, "value outside a key");
    size_t p = 0;
    std::string name;
    if (!ReadQuoted(line, p, name) || p >= line.size() || line[p] != '=')
      return fail(lineNo, "bad value name");
    Value value;
    if (!ReadValue(line.substr(p + 1), value)) return fail(lineNo, "bad value");
    const size_t length = ValueLineLength(name, value, scratch);
    if (length > kMaxLineLength) return fail(lineNo, "line too long when written");
    written += length + 1;
    if (written > kMaxFileSize) return fail(lineNo, "too large for a settings file");
    const size_t i = FindValue(*current, name);
    if (i != kNoValue) {
      current->values[i].second = std::move(value);
    } else {
      if (++values > kMaxValues) return fail(lineNo, "too many values");
      AddValue(*current, name, std::move(value));
    }
  }
  if (!sawHeader && !text.empty()) return fail(lineNo, "not a settings file");
  ReplaceRoot(std::move(root), keys, values);
  return true;
}

bool FileStore::Commit() {
  const std::string text = Serialize();
  if (text.size() > kMaxFileSize) return false;  // never write what could not be read back
  MakeFolders(path_);
  if (keepBadFile_) {
    // Moved aside, not copied: a file this program cannot read it cannot copy either. A link
    // stays; the file it names is moved.
    std::string target;
    if (quorel::fileio::SaveTarget(path_, target) != 0) return false;
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) return false;  // never replace what is not a file of ours
      if (::rename(target.c_str(), (target + ".bad").c_str()) != 0) return false;
    } else if (errno != ENOENT) {
      return false;
    }
    keepBadFile_ = false;
  }
  return quorel::fileio::SaveFileAtomically(path_, text) == 0;
}

std::string ConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : "/tmp") + "/.config";
  }
  if (base.back() != '/') base.push_back('/');
  return base + "Quorel/";
}

std::string MachineStorePath() {
  return ConfigFolder() + "preferences.reg";
}
std::string UserStorePath() {
  return ConfigFolder() + "profile.reg";
}

}  // namespace prefs
