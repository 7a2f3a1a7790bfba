#include "gif_writer.h"

#include <cstdio>

namespace quorel_tools {
namespace {

constexpr int kMaxCodes = 4096;  // 12-bit codes
constexpr int kMaxCodeBits = 12;
constexpr size_t kMaxSubBlock = 255;
constexpr uint16_t kNoCode = 0;  // code 0 is a pixel value, never the code of a longer string

void PutWord(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// Bits of the palette's index: the colour table holds 2^bits entries.
int PaletteBits(size_t colours) {
  int bits = 1;
  while ((size_t{1} << bits) < colours) ++bits;
  return bits;
}

// Codes packed least significant bit first into sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Put(int code, int bits) {
    buffer_ |= static_cast<uint32_t>(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      Byte(static_cast<uint8_t>(buffer_ & 0xFF));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  void Finish() {
    if (count_ > 0) Byte(static_cast<uint8_t>(buffer_ & 0xFF));
    Flush();
    out_.push_back(0);  // block terminator
  }

 private:
  void Byte(uint8_t b) {
    block_.push_back(b);
    if (block_.size() == kMaxSubBlock) Flush();
  }
  void Flush() {
    if (block_.empty()) return;
    out_.push_back(static_cast<uint8_t>(block_.size()));
    out_.insert(out_.end(), block_.begin(), block_.end());
    block_.clear();
  }
  std::vector<uint8_t>& out_;
  std::vector<uint8_t> block_;
  uint32_t buffer_ = 0;
  int count_ = 0;
};

// The LZW stream of the pixel indexes: a clear code first and whenever the table is full, the
// code width growing as the decoder's table grows, an end code last.
void WriteLzw(std::vector<uint8_t>& out, const std::vector<uint8_t>& indexes, int minCodeBits) {
  const int clearCode = 1 << minCodeBits;
  const int endCode = clearCode + 1;
  out.push_back(static_cast<uint8_t>(minCodeBits));
  CodeWriter writer(out);
  // next[code * 256 + pixel]: the code of that string followed by the pixel, or kNoCode.
  std::vector<uint16_t> next(static_cast<size_t>(kMaxCodes) * 256, kNoCode);
  int codeBits = minCodeBits + 1;
  int nextCode = endCode + 1;
  writer.Put(clearCode, codeBits);
  int current = indexes[0];
  for (size_t i = 1; i < indexes.size(); ++i) {
    uint8_t pixel = indexes[i];
    uint16_t& slot = next[static_cast<size_t>(current) * 256 + pixel];
    if (slot != kNoCode) {
      current = slot;
      continue;
    }
    writer.Put(current, codeBits);
    slot = static_cast<uint16_t>(nextCode++);
    if (nextCode > (1 << codeBits) && codeBits < kMaxCodeBits) ++codeBits;
    if (nextCode == kMaxCodes) {
      writer.Put(clearCode, codeBits);
      std::fill(next.begin(), next.end(), kNoCode);
      codeBits = minCodeBits + 1;
      nextCode = endCode + 1;
    }
    current = pixel;
  }
  writer.Put(current, codeBits);
  writer.Put(endCode, codeBits);
  writer.Finish();
}

bool Valid(const IndexedImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.width > 0xFFFF || image.height > 0xFFFF) return false;
  if (image.palette.empty() || image.palette.size() > 256) return false;
  if (image.indexes.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    return false;
  for (uint8_t i : image.indexes)
    if (i >= image.palette.size()) return false;
  return true;
}

}  // namespace

std::vector<uint8_t> EncodeGif(const IndexedImage& image) {
  std::vector<uint8_t> out;
  if (!Valid(image)) return out;
  const int bits = PaletteBits(image.palette.size());
  const std::string signature = "GIF89a";
  out.insert(out.end(), signature.begin(), signature.end());
  // Logical screen: a global colour table of 2^bits entries, colour resolution 8 bits.
  PutWord(out, image.width);
  PutWord(out, image.height);
  out.push_back(static_cast<uint8_t>(0x80 | (7 << 4) | (bits - 1)));
  out.push_back(0);  // background colour index
  out.push_back(0);  // no aspect ratio
  for (size_t i = 0; i < (size_t{1} << bits); ++i) {
    Rgb c = i < image.palette.size() ? image.palette[i] : Rgb{0, 0, 0};
    out.insert(out.end(), c.begin(), c.end());
  }
  // One image covering the screen, no local table, not interlaced.
  out.push_back(0x2C);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, image.width);
  PutWord(out, image.height);
  out.push_back(0);
  WriteLzw(out, image.indexes, bits < 2 ? 2 : bits);
  out.push_back(0x3B);  // trailer
  return out;
}

bool WriteGif(const IndexedImage& image, const std::string& path) {
  std::vector<uint8_t> data = EncodeGif(image);
  if (data.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  if (std::fclose(f) != 0) ok = false;
  return ok;
}

}  // namespace quorel_tools
