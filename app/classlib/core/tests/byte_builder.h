// Test fixtures as the format describes them, byte by byte, independent of CArchive's writer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::test {

class ByteBuilder {
 public:
  ByteBuilder& u8(uint8_t v) {
    bytes_.push_back(v);
    return *this;
  }
  ByteBuilder& u16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
  ByteBuilder& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  ByteBuilder& u64(uint64_t v) { return u32(static_cast<uint32_t>(v)).u32(static_cast<uint32_t>(v >> 32)); }
  ByteBuilder& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
  ByteBuilder& f32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return u32(bits);
  }
  ByteBuilder& f64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return u64(bits);
  }
  ByteBuilder& raw(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  ByteBuilder& raw(const std::vector<uint8_t>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  ByteBuilder& zeros(size_t n) {
    bytes_.insert(bytes_.end(), n, 0);
    return *this;
  }
  // A record name or model code: double-word length, bytes, no terminator.
  ByteBuilder& shortText(std::string_view text) { return u32(static_cast<uint32_t>(text.size())).raw(text); }
  // The class library's string in its narrow form: BYTE n < 255; FF WORD n < 0xFFFE; FF FFFF DWORD.
  ByteBuilder& str(std::string_view text) {
    const size_t n = text.size();
    if (n < 255)
      u8(static_cast<uint8_t>(n));
    else if (n < 0xFFFE)
      u8(0xFF).u16(static_cast<uint16_t>(n));
    else
      u8(0xFF).u16(0xFFFF).u32(static_cast<uint32_t>(n));
    return raw(text);
  }
  // A count: WORD n < 0xFFFF, else FFFF and DWORD.
  ByteBuilder& count(uint32_t n) { return n < 0xFFFF ? u16(static_cast<uint16_t>(n)) : u16(0xFFFF).u32(n); }

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

inline std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

}  // namespace quorel::test
