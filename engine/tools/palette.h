// A colour image as a palette image for the GIF writer.
#pragma once

#include <QImage>

#include "gif_writer.h"

namespace quorel_tools {

// An image of at most 256 colours keeps them all. Otherwise the 256 most frequent colours (the
// fills, lines and text of a drawing) form the palette and every other pixel takes the nearest of
// them; the edge shades of smoothed lines and letters are what that rounds.
IndexedImage ToPaletteImage(const QImage& image);

}  // namespace quorel_tools
