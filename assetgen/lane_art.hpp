#pragma once

#include "image.hpp"

namespace pinfall::assetgen {

// The lane surface of environment `index`: u across the lane, v along it, tiling along v; the markings
// point up the image, towards the pins.
Image lane_texture(int index);

}  // namespace pinfall::assetgen
