// The pictures widgets paint: saved for a person to look at, and their pixels counted.
#pragma once

#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

namespace quorel::test {

// With QUOREL_SHOTS_DIR set, saves the picture there as <name>.png.
inline void SaveShot(const QImage& image, const char* name) {
  const QString dir = qEnvironmentVariable("QUOREL_SHOTS_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  image.save(dir + "/" + name + ".png");
}

// The pixels of `area` (cut to the picture) for which `test` holds.
inline int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test) {
  int count = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (test(image.pixel(x, y))) ++count;
  return count;
}

}  // namespace quorel::test
