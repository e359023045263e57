#pragma once

// Hosts for benchmarks that run the engine's frame without a window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/FakeHost_test.h"

namespace bench {

// Uploads are copied as a driver would (and counted); draws cost nothing.
class UploadingHost final : public engine::FakeHost {
public:
    void UploadTexture(engine::TextureId texture, const uint8_t* rgba) override {
        TextureRecord& record = textures.at(texture);
        record.uploads++;
        staging.resize(size_t(record.width) * size_t(record.height) * 4);
        std::memcpy(staging.data(), rgba, staging.size());
        benchmark::DoNotOptimize(staging.data());
    }
    void DrawTriangles(engine::TextureId, const engine::Vertex2D*, int, const int*, int) override {}
    std::vector<uint8_t> staging;
};

}  // namespace bench
