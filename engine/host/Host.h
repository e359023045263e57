#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// What the engine needs from the operating system: a window, a clock, events,
// and a 2D renderer of textured triangles. The SDL implementation lives in
// engine/platform/; tests can supply their own.

using TextureId = uint32_t;  // 0 is "no texture" (draw with vertex colours only)

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;  // window pixels, top-left origin
    bool operator==(const IntRect&) const = default;
};

struct RgbaColor {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const RgbaColor&) const = default;
};

// A vertex in window pixels (top-left origin), with texture coordinates where
// (0,0) is the first byte row handed to UploadTexture.
struct Vertex2D {
    float x = 0, y = 0;
    float u = 0, v = 0;
    RgbaColor color{255, 255, 255, 255};
};

enum class TextureFilter { Nearest, Linear };

struct HostOptions {
    int width = 1280;
    int height = 800;
    bool headless = false;  // offscreen video, software rendering, dummy audio
    bool vsync = true;
    bool fullscreen = false;  // the whole desktop, at its own resolution
    // Draw calls wait until the frame is read back (ReadPixels) and frames no
    // one reads are never drawn: for headless runs, where no one sees the window.
    bool deferDrawing = false;
    std::string title = "Tintwell Paint";
};

class Host {
public:
    virtual ~Host() = default;

    virtual Size WindowSize() const = 0;

    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Monotonic real time in seconds.
    virtual double NowSeconds() const = 0;

    virtual TextureId CreateTexture(int width, int height, TextureFilter filter) = 0;
    // rgba holds width*height*4 bytes; row 0 of the data becomes v = 0.
    virtual void UploadTexture(TextureId texture, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // Changes how a texture is sampled when drawn scaled; its bytes stay.
    virtual void SetTextureFilter(TextureId texture, TextureFilter filter) = 0;

    virtual void BeginFrame(RgbaColor clear) = 0;
    // Alpha-blended triangles; indices into vertices, three per triangle.
    virtual void DrawTriangles(TextureId texture, const Vertex2D* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // Limits drawing to a rectangle until cleared with nullopt.
    virtual void SetClip(std::optional<IntRect> rect) = 0;
    // Reads the frame drawn so far (before EndFrame) as RGBA rows from the top.
    virtual bool ReadPixels(const IntRect& rect, std::vector<uint8_t>& rgbaTopDown) = 0;
    virtual void EndFrame() = 0;

    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
};

}  // namespace engine
