#include "engine/ui/TextPieces.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

namespace engine {

namespace {

struct Run {
    int x0 = 0, x1 = 0;       // columns [x0, x1)
    int top = 0, bottom = 0;  // rows with ink [top, bottom]
};

// One more clear pixel on each side that is inside the bitmap.
TextPiece WithBorder(const Run& run, int width, int height) {
    const int x0 = std::max(run.x0 - 1, 0), x1 = std::min(run.x1 + 1, width);
    const int y0 = std::max(run.top - 1, 0), y1 = std::min(run.bottom + 2, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

uint64_t Fnv1a(std::span<const uint8_t> bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Two independent hashes of the pixels and the size: pieces that match on
// all of them are the same pixels.
using PieceKey = std::tuple<int, int, uint64_t, size_t>;

std::map<PieceKey, std::weak_ptr<Texture2D>>& Shared() {
    static std::map<PieceKey, std::weak_ptr<Texture2D>> shared;
    return shared;
}

// Forgets the pieces no label uses any more, now and then.
void ForgetUnused() {
    static size_t sweepAt = 256;
    auto& shared = Shared();
    if (shared.size() < sweepAt) return;
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    sweepAt = std::max<size_t>(256, shared.size() * 2);
}

}  // namespace

std::vector<TextPiece> InkPieces(const std::vector<uint8_t>& rgba, int width, int height,
                                 int maxPieces) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return {};
    // The first and last row with ink of every column; top > bottom: none.
    std::vector<int> top(size_t(width), height), bottom(size_t(width), -1);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &rgba[size_t(y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x) {
            if (row[size_t(x) * 4 + 3] == 0) continue;
            top[size_t(x)] = std::min(top[size_t(x)], y);
            bottom[size_t(x)] = y;
        }
    }
    std::vector<Run> runs;
    for (int x = 0; x < width; ++x) {
        if (bottom[size_t(x)] < 0) continue;
        if (runs.empty() || runs.back().x1 != x) runs.push_back({x, x, height, -1});
        Run& run = runs.back();
        run.x1 = x + 1;
        run.top = std::min(run.top, top[size_t(x)]);
        run.bottom = std::max(run.bottom, bottom[size_t(x)]);
    }
    // Too many (a line of dots): neighbours in groups, each one piece.
    const size_t limit = size_t(std::max(maxPieces, 1));
    const size_t group = (runs.size() + limit - 1) / limit;
    std::vector<TextPiece> pieces;
    for (size_t i = 0; i < runs.size(); i += std::max<size_t>(group, 1)) {
        Run joined = runs[i];
        for (size_t j = i + 1; j < std::min(runs.size(), i + group); ++j) {
            joined.x1 = runs[j].x1;
            joined.top = std::min(joined.top, runs[j].top);
            joined.bottom = std::max(joined.bottom, runs[j].bottom);
        }
        pieces.push_back(WithBorder(joined, width, height));
    }
    return pieces;
}

std::vector<uint8_t> PieceBytes(const std::vector<uint8_t>& rgba, int width,
                                const TextPiece& piece) {
    std::vector<uint8_t> out(size_t(piece.width) * size_t(piece.height) * 4);
    const size_t row = size_t(piece.width) * 4;
    for (int r = 0; r < piece.height; ++r) {
        const int y = piece.y + piece.height - 1 - r;  // the texture's row 0 is the bottom
        std::copy_n(&rgba[(size_t(y) * size_t(width) + size_t(piece.x)) * 4], row,
                    &out[size_t(r) * row]);
    }
    return out;
}

TextureHandle SharedPieceTexture(std::vector<uint8_t> bytes, int width, int height,
                                 Texture2D::PixelSource reload) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const PieceKey key{width, height, Fnv1a(bytes), std::hash<std::string_view>{}(view)};
    auto& shared = Shared();
    if (auto it = shared.find(key); it != shared.end())
        if (TextureHandle texture = it->second.lock()) return texture;
    ForgetUnused();
    TextureHandle texture = Texture2D::Create(width, height, "Text piece");
    texture->SetWrap(WrapMode::Clamp);
    texture->LoadRawTextureData(bytes);
    texture->HandPixelsToHost(std::move(reload));
    shared[key] = texture;
    return texture;
}

size_t LiveSharedPieceTextures() {
    const auto& shared = Shared();
    return size_t(std::count_if(shared.begin(), shared.end(),
                                [](const auto& entry) { return !entry.second.expired(); }));
}

}  // namespace engine
