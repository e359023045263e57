#pragma once

#include <cstdint>
#include <vector>

namespace testsupport {

// A JPEG of one colour, made with libjpeg-turbo's encoder at full quality and
// without chroma subsampling, so that the colour decodes back within 1.
std::vector<uint8_t> SolidJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b);

}  // namespace testsupport
