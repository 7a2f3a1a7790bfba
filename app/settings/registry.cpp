/*
 * Reads and writes typed values in one key of a preferences store. Open or OpenOrCreate must
 * succeed first; until then, and after Close, reads and writes return false. Only the path is
 * kept, not a handle, so each call looks the key up again and fails if it has been deleted
 * meanwhile. Numbers are stored lowest byte first whatever the machine's own order.
 */
#include "registry.h"

#include <cstring>

namespace prefs {

// "Report" gives a path ending in "Report\Settings\". The store skips empty path parts, so the
// final backslash does no harm.
std::string PreferencesAreaPath(std::string_view area) {
  return kPreferencesRoot + std::string(area) + "\\Settings\\";
}

}  // namespace prefs

bool CRegistry::Open(std::string_view path) {
  // A failed attempt also lets go of the key that was open before.
  open_ = store_.KeyExists(path);
  path_ = open_ ? std::string(path) : std::string();
  return open_;
}

bool CRegistry::OpenOrCreate(std::string_view path) {
  open_ = store_.CreateKey(path);
  path_ = open_ ? std::string(path) : std::string();
  return open_;
}

int CRegistry::SubkeyCount() const {
  return open_ ? store_.SubkeyCount(path_) : -1;
}

std::string CRegistry::SubkeyPath(std::string_view name) const {
  return path_ + "\\" + std::string(name);
}

std::vector<std::string> CRegistry::SubkeyNames() const {
  return open_ ? store_.SubkeyNames(path_) : std::vector<std::string>();
}

bool CRegistry::DeleteSubkey(std::string_view name) {
  return open_ && store_.DeleteKey(SubkeyPath(name));
}

bool CRegistry::ReadExact(std::string_view name, void* out, size_t size) const {
  if (!open_) return false;
  auto v = store_.Query(path_, name);
  // Only the size is checked, not the stored type. ReadFloat depends on this: WriteFloat stores
  // four binary bytes, which are read back through ReadDword.
  if (!v || v->bytes.size() != size) return false;
  std::memcpy(out, v->bytes.data(), size);
  return true;
}

bool CRegistry::ReadDword(std::string_view name, uint32_t& out) const {
  uint8_t b[4];
  if (!ReadExact(name, b, 4)) return false;
  // The bytes 00 00 80 3f give 0x3f800000, which ReadFloat takes as 1.0.
  out = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  return true;
}

bool CRegistry::ReadFloat(std::string_view name, float& out) const {
  uint32_t bits;
  if (!ReadDword(name, bits)) return false;
  std::memcpy(&out, &bits, 4);
  return true;
}

bool CRegistry::ReadDouble(std::string_view name, double& out) const {
  uint8_t b[8];
  if (!ReadExact(name, b, 8)) return false;
  uint64_t bits = 0;
  // Starts at the highest byte, so 00 00 00 00 00 00 f0 3f gives 0x3ff0000000000000, the double
  // 1.0.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[i];
  std::memcpy(&out, &bits, 8);
  return true;
}

bool CRegistry::ReadString(std::string_view name, std::string& out, size_t bufferSize) const {
  if (!open_ || bufferSize == 0) return false;
  auto v = store_.Query(path_, name);
  // With a buffer of 200, a text of 199 bytes and its zero just fits. 200 bytes without a zero
  // pass here but are refused below.
  if (!v || v->bytes.size() > bufferSize) return false;
  const char* data = reinterpret_cast<const char*>(v->bytes.data());
  size_t length = strnlen(data, v->bytes.size());
  if (length >= bufferSize) return false;  // no room for the terminating zero
  out.assign(data, length);
  return true;
}

bool CRegistry::ReadDaysOfChemStoring(int32_t& out) const {
  uint32_t d;
  if (!ReadDword("DaysofChemStoring", d)) return false;
  // The same 32 bits read as signed: 0xffffffff gives -1.
  out = static_cast<int32_t>(d);
  return true;
}

bool CRegistry::WriteDword(std::string_view name, uint32_t value) {
  return open_ && store_.SetValue(path_, name, prefs::Value::Dword(value));
}

bool CRegistry::WriteFloat(std::string_view name, float value) {
  uint8_t b[4];
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(bits >> (8 * i));
  return open_ && store_.SetValue(path_, name, prefs::Value::Bytes(b, 4));
}

bool CRegistry::WriteDouble(std::string_view name, double value) {
  uint8_t b[8];
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(bits >> (8 * i));
  return open_ && store_.SetValue(path_, name, prefs::Value::Bytes(b, 8));
}

// Value::Text adds a zero byte, so 199 bytes is the longest text that ReadString gives back with
// its default buffer.
bool CRegistry::WriteString(std::string_view name, std::string_view text) {
  return open_ && store_.SetValue(path_, name, prefs::Value::Text(text));
}
