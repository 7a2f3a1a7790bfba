// A GIF89a writer for one palette image: a global colour table and LZW-compressed pixel indexes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorel_tools {

using Rgb = std::array<uint8_t, 3>;

struct IndexedImage {
  int width = 0, height = 0;
  std::vector<Rgb> palette;      // 1 to 256 colours
  std::vector<uint8_t> indexes;  // width * height, row by row, each below palette.size()
};

// The whole file. Empty when the image is not valid (no pixels, an empty or too large palette,
// an index outside it, or a side beyond 65535).
std::vector<uint8_t> EncodeGif(const IndexedImage& image);

// EncodeGif written to path; false when the image is not valid or the file cannot be written.
bool WriteGif(const IndexedImage& image, const std::string& path);

}  // namespace quorel_tools
