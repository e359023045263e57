#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/DrawRecording.h"
#include "engine/host/Host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine::platform {

// The desktop host: one SDL window with an SDL_Renderer.
//
// Coordinates everywhere are window (logical) pixels; on HiDPI screens the
// renderer is scaled to the drawable size, so callers never see device pixels.
// Headless hosts use SDL's offscreen video driver (dummy if that is missing),
// the software renderer, the dummy audio driver and no vsync. With
// HostOptions::deferDrawing a frame is drawn only when it is read back.
//
// Key names are SDL's key names in lower case, taken from the key code so they
// follow the keyboard layout: "a".."z", "0".."9", "escape", "return",
// "backspace", "space", "tab", "delete", "left", "right", "up", "down",
// "f1".."f12", "left shift", "left ctrl", "keypad 1" and so on. Held keys
// repeat as further KeyDown events, as the window system sends them.
class SdlHost final : public Host {
public:
    // Returns nullptr and a one-line message in `error` when SDL, the window or
    // the renderer cannot be set up.
    static std::unique_ptr<SdlHost> Create(const HostOptions& options, std::string& error);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    Size WindowSize() const override;
    // Fullscreen on the whole desktop at its own resolution, or back to the
    // window; the new size arrives as a Resize event. False when refused.
    bool SetFullscreen(bool on);
    bool IsFullscreen() const;
    void PollEvents(std::vector<InputEvent>& out) override;
    double NowSeconds() const override;

    TextureId CreateTexture(int width, int height, TextureFilter filter) override;
    void UploadTexture(TextureId texture, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    void SetTextureFilter(TextureId texture, TextureFilter filter) override;

    void BeginFrame(RgbaColor clear) override;
    void DrawTriangles(TextureId texture, const Vertex2D* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void SetClip(std::optional<IntRect> rect) override;
    bool ReadPixels(const IntRect& rect, std::vector<uint8_t>& rgbaTopDown) override;
    void EndFrame() override;

    void StartTextInput() override;
    void StopTextInput() override;

    // The SDL video driver in use ("offscreen", "dummy", "x11", "wayland"...).
    std::string VideoDriver() const;

private:
    struct Texture {
        SDL_Texture* handle = nullptr;
        int width = 0, height = 0;
    };

    SdlHost() = default;
    void ClearNow(RgbaColor clear);
    void SetClipNow(std::optional<IntRect> rect);
    void DrawTrianglesNow(TextureId texture, const Vertex2D* vertices, int vertexCount,
                          const int* indices, int indexCount);
    // Hands the calls kept back to SDL, in order.
    void DrawRecorded();
    bool CopyQuad(const Texture& texture, const Vertex2D* vertices, int vertexCount,
                  const int* indices, int indexCount);
    bool Open(const HostOptions& options, std::string& error);
    void UpdateRenderScale();
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    void SetBackground(bool background, std::vector<InputEvent>& out);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<TextureId, Texture> textures_;
    TextureId lastTextureId_ = 0;
    float scaleX_ = 1, scaleY_ = 1;  // drawable pixels per window pixel
    bool clipEmpty_ = false;         // a clip with no area hides everything
    bool inBackground_ = false;
    int windowedWidth_ = 0, windowedHeight_ = 0;  // the size to leave fullscreen to
    uint64_t startCounter_ = 0;
    bool deferDrawing_ = false;
    DrawRecording recording_;  // what deferDrawing_ keeps back since the last clear
};

}  // namespace engine::platform
