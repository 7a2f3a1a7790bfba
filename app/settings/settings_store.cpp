#include "settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace prefs {

struct Key {
  std::string name;
  std::vector<std::unique_ptr<Key>> subkeys;
  std::vector<std::pair<std::string, Value>> values;

  std::unique_ptr<Key> Clone() const {
    auto k = std::make_unique<Key>();
    k->name = name;
    k->values = values;
    for (const auto& s : subkeys) k->subkeys.push_back(s->Clone());
    return k;
  }
};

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

Key* FindChild(const Key& key, std::string_view name) {
  for (const auto& s : key.subkeys)
    if (SameName(s->name, name)) return s.get();
  return nullptr;
}

Key* FindKey(const Key& root, std::string_view path) {
  const Key* k = &root;
  for (std::string_view part : SplitPath(path)) {
    k = FindChild(*k, part);
    if (!k) return nullptr;
  }
  return const_cast<Key*>(k);
}

Key* MakeKey(Key& root, std::string_view path) {
  Key* k = &root;
  for (std::string_view part : SplitPath(path)) {
    Key* child = FindChild(*k, part);
    if (!child) {
      k->subkeys.push_back(std::make_unique<Key>());
      child = k->subkeys.back().get();
      child->name = std::string(part);
    }
    k = child;
  }
  return k;
}

Value* FindValue(Key& key, std::string_view name) {
  for (auto& v : key.values)
    if (SameName(v.first, name)) return &v.second;
  return nullptr;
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

std::string LastComponent(std::string_view path) {
  auto parts = SplitPath(path);
  return parts.empty() ? std::string() : std::string(parts.back());
}

}  // namespace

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

void Store::ReplaceRoot(std::unique_ptr<Key> root) {
  root_ = std::move(root);
}

// Applies a change to a copy of the tree and keeps it only when the back-end commits it.
template <typename Change>
bool Store::Modify(std::string_view path, std::string_view name, Change change) {
  if (!MayWrite(path, name)) return false;
  std::unique_ptr<Key> previous = root_->Clone();
  if (!change(*root_)) {
    root_ = std::move(previous);
    return false;
  }
  if (!Commit()) {
    root_ = std::move(previous);
    return false;
  }
  return true;
}

bool Store::KeyExists(std::string_view path) const {
  return FindKey(*root_, path) != nullptr;
}

bool Store::CreateKey(std::string_view path) {
  if (KeyExists(path)) return true;
  if (!IsValidKeyPath(path)) return false;
  return Modify(path, {}, [&](Key& root) { return MakeKey(root, path) != nullptr; });
}

bool Store::DeleteKey(std::string_view path) {
  auto parts = SplitPath(path);
  if (parts.empty()) return false;
  return Modify(path, {}, [&](Key& root) {
    Key* key = FindKey(root, path);
    if (!key || !key->subkeys.empty()) return false;
    Key* parent = &root;
    for (size_t i = 0; i + 1 < parts.size(); ++i) parent = FindChild(*parent, parts[i]);
    auto& list = parent->subkeys;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& k) { return k.get() == key; }),
               list.end());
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
  Key* key = FindKey(*root_, path);
  if (!key) return std::nullopt;
  if (Value* v = FindValue(*key, name)) return *v;
  return std::nullopt;
}

bool Store::SetValue(std::string_view path, std::string_view name, const Value& value) {
  // The file form has no section for the root, so values there would not survive a reload.
  if (SplitPath(path).empty()) return false;
  return Modify(path, name, [&](Key& root) {
    Key* key = FindKey(root, path);
    if (!key) return false;
    if (Value* v = FindValue(*key, name))
      *v = value;
    else
      key->values.emplace_back(std::string(name), value);
    return true;
  });
}

bool Store::DeleteValue(std::string_view path, std::string_view name) {
  return Modify(path, name, [&](Key& root) {
    Key* key = FindKey(root, path);
    if (!key || !FindValue(*key, name)) return false;
    auto& list = key->values;
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const auto& v) { return SameName(v.first, name); }),
        list.end());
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

namespace {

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

void AppendKey(std::string& out, const Key& key, const std::string& path) {
  if (!path.empty()) {
    out += "\n[" + path + "]\n";
    for (const auto& [name, value] : key.values) {
      AppendQuoted(out, name);
      out.push_back('=');
      if (IsPlainText(value)) {
        AppendQuoted(
            out, std::string_view(reinterpret_cast<const char*>(value.bytes.data()), value.bytes.size() - 1));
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
      out.push_back('\n');
    }
  }
  for (const auto& s : key.subkeys) AppendKey(out, *s, path.empty() ? s->name : path + "\\" + s->name);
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

// Larger files are not settings files of ours.
constexpr off_t kMaxStoreFileSize = 16 * 1024 * 1024;

bool ReadWholeFile(const std::string& path, std::string& text, bool& missing, std::string& error) {
  missing = false;
  text.clear();
  // Non-blocking, so that a pipe or device put in the file's place cannot hang the program.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    missing = errno == ENOENT;
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    error = path + " is not a regular file";
    ok = false;
  } else if (ok && st.st_size > kMaxStoreFileSize) {
    error = path + " is too large for a settings file";
    ok = false;
  }
  char buf[4096];
  while (ok) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + path + ": " + std::strerror(errno);
      ok = false;
    } else if (n == 0) {
      break;
    } else {
      text.append(buf, static_cast<size_t>(n));
      if (text.size() > static_cast<size_t>(kMaxStoreFileSize)) {
        error = path + " is too large for a settings file";
        ok = false;
      }
    }
  }
  ::close(fd);
  return ok;
}

bool WriteFileAtomically(const std::string& path, const std::string& text) {
  size_t slash = path.rfind('/');
  // The folder may not exist yet on a machine that never saved preferences.
  if (slash != std::string::npos) {
    const std::string folder = path.substr(0, slash);
    std::string partial = path[0] == '/' ? "" : ".";
    for (const auto& part : SplitPath(folder)) {
      partial += "/" + std::string(part);
      ::mkdir(partial.c_str(), 0700);
    }
  }
  // The rename needs only the folder to be writable; a file the user may not write stays as it is.
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) return false;
  std::string tmp = path + ".XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = true;
  size_t done = 0;
  while (ok && done < text.size()) {
    ssize_t w = ::write(fd, text.data() + done, text.size() - done);
    if (w < 0 && errno == EINTR) continue;
    ok = w > 0;
    if (ok) done += static_cast<size_t>(w);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  std::string text;
  bool missing = false;
  std::string error;
  if (!ReadWholeFile(path_, text, missing, error)) {
    if (!missing) {
      loadError_ = error;
      keepBadFile_ = true;
    }
    return;
  }
  if (!Parse(text, &error)) {
    loadError_ = path_ + ": " + error;
    keepBadFile_ = true;
  }
}

std::string FileStore::Serialize() const {
  std::string out(kHeader);
  out.push_back('\n');
  AppendKey(out, Root(), std::string());
  return out;
}

bool FileStore::Parse(std::string_view text, std::string* error) {
  auto fail = [&](size_t line, const char* what) {
    if (error) *error = "line " + std::to_string(line) + ": " + what;
    return false;
  };
  auto root = std::make_unique<Key>();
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
    if (line.empty() || line[0] == ';') continue;
    if (!sawHeader) {
      if (line != kHeader) return fail(lineNo, "not a settings file");
      sawHeader = true;
      continue;
    }
    if (line[0] == '[') {
      if (line.back() != ']' || SplitPath(line.substr(1, line.size() - 2)).empty())
        return fail(lineNo, "bad key line");
      current = MakeKey(*root, line.substr(1, line.size() - 2));
      continue;
    }
    if (!current) return fail(lineNo, "value outside a key");
    size_t p = 0;
    std::string name;
    if (!ReadQuoted(line, p, name) || p >= line.size() || line[p] != '=')
      return fail(lineNo, "bad value name");
    Value value;
    if (!ReadValue(line.substr(p + 1), value)) return fail(lineNo, "bad value");
    if (Value* existing = FindValue(*current, name))
      *existing = value;
    else
      current->values.emplace_back(name, std::move(value));
  }
  if (!sawHeader && !text.empty()) return fail(lineNo, "not a settings file");
  ReplaceRoot(std::move(root));
  return true;
}

bool FileStore::Commit() {
  if (keepBadFile_) {
    // Moved aside, not copied: a file this program cannot read it cannot copy either.
    struct stat st;
    if (::lstat(path_.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) return false;  // never replace what is not a file of ours
      if (::rename(path_.c_str(), (path_ + ".bad").c_str()) != 0) return false;
    } else if (errno != ENOENT) {
      return false;
    }
    keepBadFile_ = false;
  }
  return WriteFileAtomically(path_, Serialize());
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
