/*
 * Lets rendering code run in tests without a platform: the test sets the window size, clock, input
 * events and screen pixels, then reads back textures, draws and counters. A texture's record
 * starts in CreateTexture and outlives DestroyTexture, so its last contents can still be checked.
 * Draws gather from one BeginFrame to the next, each with a copy of the clip set at that moment.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/host/Host.h"

namespace engine {

// A Host for tests: no window, records what the engine asks of it.
class FakeHost : public Host {
public:
    struct Draw {
        TextureId texture;
        std::vector<Vertex2D> vertices;
        std::vector<int> indices;
        std::optional<IntRect> clip;
    };
    struct TextureRecord {
        int width = 0, height = 0;
        TextureFilter filter = TextureFilter::Linear;
        int uploads = 0;
        std::vector<uint8_t> bytes;  // last upload
        bool destroyed = false;
    };

    Size windowSize{1280, 800};
    double now = 0;
    std::vector<InputEvent> pendingEvents;
    std::map<TextureId, TextureRecord> textures;
    std::vector<Draw> draws;
    int frames = 0;
    RgbaColor lastClear{};
    // What ReadPixels returns: a window-sized top-down RGBA image, or empty to fail.
    std::vector<uint8_t> screen;
    int reads = 0;  // ReadPixels calls

    Size WindowSize() const override { return windowSize; }
    void PollEvents(std::vector<InputEvent>& out) override {
        // Events are appended after what the caller already holds and then dropped from the queue,
        // so each is delivered once.
        out.insert(out.end(), pendingEvents.begin(), pendingEvents.end());
        pendingEvents.clear();
    }
    double NowSeconds() const override { return now; }

    TextureId CreateTexture(int width, int height, TextureFilter filter) override {
        TextureId id = nextId_++;
        textures[id] = {width, height, filter, 0, {}, false};
        return id;
    }
    void UploadTexture(TextureId texture, const uint8_t* rgba) override {
        // The byte count comes from the record, 24 for a 2 x 3 texture, so CreateTexture must come
        // first; at() throws for an unknown id.
        TextureRecord& record = textures.at(texture);
        record.uploads++;
        record.bytes.assign(rgba, rgba + std::size_t(record.width) * record.height * 4);
    }
    void DestroyTexture(TextureId texture) override { textures.at(texture).destroyed = true; }
    void SetTextureFilter(TextureId texture, TextureFilter filter) override {
        textures.at(texture).filter = filter;
    }

    void BeginFrame(RgbaColor clear) override {
        lastClear = clear;
        // Cleared here rather than in EndFrame, so a finished frame's draws stay readable. clip_
        // is not reset and carries over into the next frame.
        draws.clear();
    }
    void DrawTriangles(TextureId texture, const Vertex2D* vertices, int vertexCount,
                       const int* indices, int indexCount) override {
        draws.push_back(
            {texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, clip_});
    }
    void SetClip(std::optional<IntRect> rect) override { clip_ = rect; }
    bool ReadPixels(const IntRect& rect, std::vector<uint8_t>& rgbaTopDown) override {
        ++reads;
        // A failed read still counts in reads but leaves rgbaTopDown as it was. An empty rect
        // inside the window succeeds with no bytes.
        if (screen.empty() || rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
            rect.x + rect.width > windowSize.width || rect.y + rect.height > windowSize.height)
            return false;
        rgbaTopDown.clear();
        for (int y = rect.y; y < rect.y + rect.height; ++y) {
            // Four bytes per pixel: in a 1280-wide window, x 10 and y 2 start at (2 * 1280 + 10) *
            // 4 = 10280.
            auto row = screen.begin() + (std::size_t(y) * windowSize.width + rect.x) * 4;
            rgbaTopDown.insert(rgbaTopDown.end(), row, row + std::size_t(rect.width) * 4);
        }
        return true;
    }
    void EndFrame() override { frames++; }
    void StartTextInput() override {}
    void StopTextInput() override {}

    int LiveTextures() const {
        int live = 0;
        for (const auto& [id, record] : textures) live += record.destroyed ? 0 : 1;
        return live;
    }

private:
    // Counts up without reuse, so a destroyed texture's id still names its old record.
    TextureId nextId_ = 1;
    std::optional<IntRect> clip_;
};

}  // namespace engine
