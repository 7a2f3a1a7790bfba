/*
 * Turns an image into palette indexes in two passes over its pixels. The first counts the colours,
 * and the most frequent become the palette; the second looks each pixel up and gives a colour
 * outside the palette its nearest entry. Such results join the same lookup map, so the search runs
 * once per distinct colour.
 */
#include "palette.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorel_tools {
namespace {

// The largest index is then 255, which still fits the uint8_t indexes.
constexpr size_t kMaxColours = 256;

Rgb ToRgb(QRgb c) {
  return {static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)), static_cast<uint8_t>(qBlue(c))};
}

int Distance(const Rgb& a, const Rgb& b) {
  int dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
  return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedImage ToPaletteImage(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  IndexedImage out;
  out.width = image.width();
  out.height = image.height();
  std::unordered_map<QRgb, size_t> counts;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The top byte of an RGB32 pixel carries no colour; setting it makes equal colours equal keys.
    for (int x = 0; x < image.width(); ++x) ++counts[row[x] | 0xFF000000u];
  }
  // Most frequent first; equal counts in colour order, so the same drawing gives the same file.
  std::vector<std::pair<QRgb, size_t>> byCount(counts.begin(), counts.end());
  std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  if (byCount.size() > kMaxColours) byCount.resize(kMaxColours);
  std::unordered_map<QRgb, uint8_t> index;
  for (const auto& entry : byCount) {
    index[entry.first] = static_cast<uint8_t>(out.palette.size());
    out.palette.push_back(ToRgb(entry.first));
  }
  auto nearest = [&](QRgb colour) {
    Rgb c = ToRgb(colour);
    size_t best = 0;
    // The strict comparison keeps the lower index on a tie, which is the more frequent colour.
    for (size_t i = 1; i < out.palette.size(); ++i)
      if (Distance(c, out.palette[i]) < Distance(c, out.palette[best])) best = i;
    return static_cast<uint8_t>(best);
  };
  out.indexes.reserve(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      QRgb colour = row[x] | 0xFF000000u;
      auto found = index.find(colour);
      if (found == index.end()) found = index.emplace(colour, nearest(colour)).first;
      out.indexes.push_back(found->second);
    }
  }
  return out;
}

}  // namespace quorel_tools
