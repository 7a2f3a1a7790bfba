// What the GIF writer writes reads back, through Qt's decoder, as the same pixels.
#include "gif_writer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <random>

namespace {

using quorel_tools::EncodeGif;
using quorel_tools::IndexedImage;
using quorel_tools::Rgb;

QImage Decode(const std::vector<uint8_t>& data) {
  QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "gif");
  return reader.read();
}

IndexedImage Image(int width, int height, int colours, uint32_t seed) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  for (int i = 0; i < colours; ++i)
    image.palette.push_back(
        {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)});
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, colours - 1);
  for (int i = 0; i < width * height; ++i) image.indexes.push_back(static_cast<uint8_t>(pick(random)));
  return image;
}

void ExpectSamePixels(const IndexedImage& image) {
  std::vector<uint8_t> data = EncodeGif(image);
  ASSERT_FALSE(data.empty());
  QImage decoded = Decode(data);
  ASSERT_FALSE(decoded.isNull());
  ASSERT_EQ(decoded.width(), image.width);
  ASSERT_EQ(decoded.height(), image.height);
  int wrong = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Rgb& c = image.palette[image.indexes[static_cast<size_t>(y * image.width + x)]];
      QRgb d = decoded.pixel(x, y);
      if (qRed(d) != c[0] || qGreen(d) != c[1] || qBlue(d) != c[2]) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

// Noise fills the 4096-entry code table many times over, so the stream resets it again and again;
// the palette sizes cover the smallest code size (2 bits) and every width up to 8 bits.
TEST(VeskalGifWriter, NoiseOfEveryPaletteSizeReadsBack) {
  for (int colours : {1, 2, 3, 4, 5, 16, 17, 200, 256}) {
    SCOPED_TRACE(colours);
    ExpectSamePixels(Image(301, 203, colours, static_cast<uint32_t>(colours)));
  }
}

// Long runs of one colour make the longest strings the table can hold.
TEST(VeskalGifWriter, FlatAndStripedImagesReadBack) {
  IndexedImage flat = Image(900, 450, 2, 1);
  std::fill(flat.indexes.begin(), flat.indexes.end(), 1);
  ExpectSamePixels(flat);
  IndexedImage stripes = Image(640, 480, 8, 2);
  for (size_t i = 0; i < stripes.indexes.size(); ++i) stripes.indexes[i] = static_cast<uint8_t>((i / 37) % 8);
  ExpectSamePixels(stripes);
  IndexedImage pixel = Image(1, 1, 1, 3);
  ExpectSamePixels(pixel);
}

TEST(VeskalGifWriter, RefusesWhatAGifCannotHold) {
  IndexedImage image = Image(4, 4, 4, 4);
  image.indexes[5] = 4;  // outside the palette
  EXPECT_TRUE(EncodeGif(image).empty());
  IndexedImage noPalette = Image(4, 4, 1, 5);
  noPalette.palette.clear();
  EXPECT_TRUE(EncodeGif(noPalette).empty());
  IndexedImage tooMany = Image(4, 4, 4, 6);
  tooMany.palette.resize(257);
  EXPECT_TRUE(EncodeGif(tooMany).empty());
  IndexedImage empty;
  empty.palette.push_back({0, 0, 0});
  EXPECT_TRUE(EncodeGif(empty).empty());
}

}  // namespace
