// Finishes a rendered colouring page for the canvas, whose bucket fills the
// paper around a tap up to the pixels more opaque than its threshold:
//
// - Every pixel the fill cannot take (any channel above the threshold) becomes
//   opaque black, like the line's core. The renderer's soft edge runs through every opacity, and
//   the part above the threshold would stay unpainted, showing as a light seam between a dark fill
//   and its outline. Below the threshold the edge is kept: the fill paints under it.
// - An area of paper the fill could take but a finger cannot (fewer than
//   MIN_AREA pixels, or no fully clear pixel for a tap to land on: slivers
//   inside line crossings) becomes line: it would stay white for ever.
//
// Usage: finish_page IN.png OUT.png THRESHOLD MIN_AREA
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool Read(const char* path, png_image& image, std::vector<uint8_t>& rgba) {
    image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s IN.png OUT.png THRESHOLD MIN_AREA\n", argv[0]);
        return 2;
    }
    const int threshold = std::atoi(argv[3]);
    const size_t minArea = size_t(std::atol(argv[4]));
    png_image image;
    std::vector<uint8_t> rgba;
    if (!Read(argv[1], image, rgba)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], image.message);
        return 1;
    }
    const int w = int(image.width), h = int(image.height);
    const size_t count = size_t(w) * size_t(h);
    // What a fill seeded on clear paper takes: every channel within the threshold of 0.
    std::vector<uint8_t> open(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &rgba[i * 4];
        open[i] = p[0] <= threshold && p[1] <= threshold && p[2] <= threshold && p[3] <= threshold;
    }
    // Each 4-connected area of open pixels, walked once.
    std::vector<uint8_t> seen(count);
    std::vector<size_t> area, stack;
    size_t specks = 0, speckPixels = 0;
    for (size_t start = 0; start < count; ++start) {
        if (!open[start] || seen[start]) continue;
        area.clear();
        stack.assign(1, start);
        seen[start] = 1;
        bool clear = false;
        while (!stack.empty()) {
            const size_t i = stack.back();
            stack.pop_back();
            area.push_back(i);
            clear |= rgba[i * 4 + 3] == 0;
            const int x = int(i % size_t(w)), y = int(i / size_t(w));
            const size_t next[4] = {i - size_t(w), i + 1, i - 1, i + size_t(w)};
            const bool inside[4] = {y > 0, x + 1 < w, x > 0, y + 1 < h};
            for (int k = 0; k < 4; ++k) {
                if (inside[k] && open[next[k]] && !seen[next[k]]) {
                    seen[next[k]] = 1;
                    stack.push_back(next[k]);
                }
            }
        }
        if (area.size() >= minArea && clear) continue;
        ++specks;
        speckPixels += area.size();
        for (size_t i : area) open[i] = 0;
    }
    for (size_t i = 0; i < count; ++i) {
        if (open[i]) continue;
        uint8_t* p = &rgba[i * 4];
        p[0] = p[1] = p[2] = 0;
        p[3] = 255;
    }
    if (!png_image_write_to_file(&image, argv[2], 0, rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], image.message);
        return 1;
    }
    std::printf("%s: %zu specks (%zu px) closed\n", argv[2], specks, speckPixels);
    return 0;
}
