/*
 * Opens a window and renderer through SDL, turns SDL's events into InputEvents, and keeps textures
 * by id for drawing triangles. Callers work in window units, and UpdateRenderScale makes SDL scale
 * these to output pixels. Clears, clips and triangles go straight to the renderer, or into
 * recording_ when deferDrawing_ is set. DrawRecorded replays the recording before something that
 * depends on it or would alter its result: a pixel read, a scale change, or the upload or
 * destruction of a texture it uses. The methods ending in Now are the ones that touch the
 * renderer.
 */
#include "engine/platform/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"

namespace engine::platform {

namespace {

// Vertex2D is handed to SDL_RenderGeometryRaw as is, without a copy.
static_assert(sizeof(RgbaColor) == sizeof(SDL_Color));
static_assert(offsetof(RgbaColor, r) == offsetof(SDL_Color, r));
static_assert(offsetof(RgbaColor, a) == offsetof(SDL_Color, a));
// SDL gets one pointer to x and one to u and reads two floats from each, so y and v must follow
// directly.
static_assert(offsetof(Vertex2D, y) == offsetof(Vertex2D, x) + sizeof(float));
static_assert(offsetof(Vertex2D, v) == offsetof(Vertex2D, u) + sizeof(float));

// Longest side ReadPixels accepts. At scale 1 this bounds its buffer to 16384 x 16384 x 4 bytes,
// which is 1 GiB.
constexpr int kMaxReadSide = 16384;
// Texels from which a textured quad is copied instead of drawn as triangles.
constexpr int kBigTexture = 256 * 256;

const char* const kNoDisplay =
    "Cannot open a window: no display found (use --headless to run without one)";

// Only the letters A to Z are changed, so "Left Shift" becomes "left shift" and the bytes of a
// non-ASCII name stay as they are. A key without a name gives an empty string.
std::string LowerKeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

// Starts SDL video with the headless drivers, offscreen first. The hint is set
// with override priority so that it wins over SDL_VIDEODRIVER in the environment.
bool StartHeadlessVideo() {
    for (const char* driver : {"offscreen", "dummy"}) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        // The hint of the driver that started stays in force, which is why Open resets it for a
        // windowed host.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    return false;
}

// A desktop session names its display in the environment; without one (and
// without a driver chosen by hand) SDL would only probe, fail and leave its
// half-loaded drivers behind, so the answer is given before asking it.
bool DisplayLikelyAvailable() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#endif
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        // A variable that is set but empty counts as not set.
        const char* value = SDL_getenv(name);
        if (value && *value) return true;
    }
    return false;
}

InputEvent MakeEvent(InputEventType type, float x = 0, float y = 0) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::Create(const HostOptions& options, std::string& error) {
    std::unique_ptr<SdlHost> host(new SdlHost());
    // A host that failed halfway is destroyed here; its destructor releases only what Open had got
    // as far as creating.
    if (!host->Open(options, error)) return nullptr;
    return host;
}

bool SdlHost::Open(const HostOptions& options, std::string& error) {
    // Checked before SDL is touched, so a bad size changes no hints and starts nothing.
    if (options.width <= 0 || options.height <= 0) {
        error = "Cannot open a window: the size " + std::to_string(options.width) + "x" +
                std::to_string(options.height) + " is not valid";
        return false;
    }
    if (options.headless) {
        // Only a hint: it takes effect when an audio device is opened later in the process.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Draw into the driver's plain framebuffer instead of a GPU-backed one.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        videoStarted_ = StartHeadlessVideo();
    } else {
        // A headless host earlier in this process must not decide for this one.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        // The order matters: SDL is not asked to start video at all when no display is likely.
        videoStarted_ = DisplayLikelyAvailable() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!videoStarted_) {
        // SDL's message is used only for headless runs. In the windowed case SDL may never have
        // been called, so it may have no error to give.
        error = options.headless ? std::string("Cannot start headless video: ") + SDL_GetError()
                                 : kNoDisplay;
        return false;
    }
    SDL_StopTextInput();  // on only while a text field asks for it
    // The zero point of NowSeconds.
    startCounter_ = SDL_GetPerformanceCounter();

    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // This kind of fullscreen takes the desktop's resolution and does not switch the display mode.
    if (options.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                               SDL_WINDOWPOS_UNDEFINED, options.width, options.height, windowFlags);
    if (!window_) {
        error = std::string("Cannot open a window: ") + SDL_GetError();
        return false;
    }

    if (!options.headless) {
        Uint32 flags = SDL_RENDERER_ACCELERATED;
        if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
    }
    // Reached with no renderer in two cases: a headless host, which never tries the accelerated
    // one, and a windowed host whose accelerated renderer could not be created. Vsync is asked for
    // only in the accelerated attempt.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("Cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    // Applies to triangles drawn without a texture; textures carry their own blend mode, set in
    // CreateTexture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
#ifdef __EMSCRIPTEN__
    // WebGL, or the software renderer where the browser has none.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        Log::Info(std::string("Drawing with SDL's ") + info.name + " renderer");
#endif
    UpdateRenderScale();
    deferDrawing_ = options.deferDrawing;
    return true;
}

SdlHost::~SdlHost() {
    // Textures belong to the renderer and the renderer to the window, so they go in that order,
    // with video last. The checks below let this run on a host whose Open stopped early.
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture.handle);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlHost::VideoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

bool SdlHost::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlHost::SetFullscreen(bool on) {
    // Asking for the current state does nothing. Without this, a second request for fullscreen
    // would overwrite the remembered windowed size with the fullscreen one.
    if (on == IsFullscreen()) return true;
    // Remembered for the way back. If no windowed size was stored, the width test below skips the
    // resize.
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    // Not every video driver gives the window its old size back by itself.
    if (!on && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    UpdateRenderScale();
    return true;
}

Size SdlHost::WindowSize() const {
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

double SdlHost::NowSeconds() const {
    // The counters are subtracted as integers before the conversion, so a large counter value
    // costs no precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Works out how many output pixels one window unit covers. An 800x600 window with a 1600x1200
// output gives 2 on both axes; a size of 0 on either side gives 1, which avoids a division by
// zero. BeginFrame calls this each frame, so a resize or a move to another display is picked up
// there.
void SdlHost::UpdateRenderScale() {
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    const float scaleX = windowW > 0 && outputW > 0 ? static_cast<float>(outputW) / windowW : 1.0f;
    const float scaleY = windowH > 0 && outputH > 0 ? static_cast<float>(outputH) / windowH : 1.0f;
    // Calls kept back were made at the old scale.
    if (scaleX != scaleX_ || scaleY != scaleY_) DrawRecorded();
    // Stored only after the replay above, which must still run with the renderer's old scale.
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
}

// ---- events ----

void SdlHost::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, out);
}

void SdlHost::SetBackground(bool background, std::vector<InputEvent>& out) {
    // Focus loss and minimising usually arrive together; report the change once.
    if (inBackground_ == background) return;
    inBackground_ = background;
    out.push_back(MakeEvent(background ? InputEventType::Background : InputEventType::Foreground));
}

// Appends at most one InputEvent for each SDL event. Kinds without a case here are dropped.
void SdlHost::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            // Closing the last window sends a close and a quit: one Quit is enough.
            if (out.empty() || out.back().type != InputEventType::Quit)
                out.push_back(MakeEvent(InputEventType::Quit));
            break;
        // The "will" and "did" events both come here; SetBackground reports only the first, since
        // the state no longer changes on the second.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetBackground(true, out);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetBackground(false, out);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (out.empty() || out.back().type != InputEventType::Quit)
                        out.push_back(MakeEvent(InputEventType::Quit));
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetBackground(true, out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    SetBackground(false, out);
                    break;
                // Sent for resizes by the user and by the program alike. The event carries the new
                // size in window units; the render scale itself is left to the next BeginFrame.
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    InputEvent e = MakeEvent(InputEventType::Resize);
                    e.width = event.window.data1;
                    e.height = event.window.data2;
                    out.push_back(e);
                    break;
                }
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the engine maps fingers
            InputEvent e =
                MakeEvent(event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown
                                                            : InputEventType::MouseUp,
                          static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // SDL's own numbering is passed on: 1 is left, 2 middle and 3 right.
            e.button = event.button.button;
            out.push_back(e);
            break;
        }
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes up from touches are skipped here too, or one finger
            // would be reported twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(MakeEvent(InputEventType::MouseMove, static_cast<float>(event.motion.x),
                                    static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            InputEvent e =
                MakeEvent(InputEventType::MouseWheel, static_cast<float>(event.wheel.mouseX),
                          static_cast<float>(event.wheel.mouseY));
            // The precise value keeps fractions of a notch, as touchpads send them. A flipped
            // direction has its sign turned back below, so -1.5 marked as flipped is reported as
            // 1.5.
            e.wheel = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) e.wheel = -e.wheel;
            out.push_back(e);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // mouse posing as touch
            // SDL gives finger positions as fractions of the window, so they are scaled to the
            // same units as the mouse: 0.5 across an 800 wide window is 400.
            const Size size = WindowSize();
            const InputEventType type = event.type == SDL_FINGERDOWN ? InputEventType::FingerDown
                                        : event.type == SDL_FINGERUP ? InputEventType::FingerUp
                                                                     : InputEventType::FingerMove;
            InputEvent e = MakeEvent(type, event.tfinger.x * static_cast<float>(size.width),
                                     event.tfinger.y * static_cast<float>(size.height));
            e.fingerId = event.tfinger.fingerId;
            out.push_back(e);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The name comes from the key code, which follows the keyboard layout, not from the
            // key's place. Repeats are not filtered: a held key can give several KeyDown events.
            std::string key = LowerKeyName(event.key.keysym.sym);
            if (key.empty()) break;  // a key SDL has no name for
            InputEvent e = MakeEvent(event.type == SDL_KEYDOWN ? InputEventType::KeyDown
                                                               : InputEventType::KeyUp);
            e.key = std::move(key);
            out.push_back(e);
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent e = MakeEvent(InputEventType::TextInput);
            // UTF-8, and possibly more than one character.
            e.text = event.text.text;
            out.push_back(e);
            break;
        }
        default:
            break;
    }
}

// ---- textures ----

namespace {

SDL_ScaleMode ScaleMode(TextureFilter filter) {
    // Every filter other than Nearest is drawn as linear.
    return filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

}  // namespace

TextureId SdlHost::CreateTexture(int width, int height, TextureFilter filter) {
    // RGBA32 means the bytes lie in memory as r, g, b, a on any machine, which is the order
    // UploadTexture hands over. The texels are undefined until the first upload.
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!handle) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, ScaleMode(filter));
    const TextureId id = ++lastTextureId_;  // never reused, so a stale id finds nothing
    textures_[id] = Texture{handle, width, height};
    return id;
}

void SdlHost::UploadTexture(TextureId texture, const uint8_t* rgba) {
    auto it = textures_.find(texture);
    // An unknown id or a null pointer is ignored. Otherwise rgba must hold width x height x 4
    // bytes with no padding between rows: a 256x128 texture needs 131072, at 1024 a row.
    if (it == textures_.end() || !rgba) return;
    if (recording_.Uses(texture)) DrawRecorded();  // they drew the old texels
    SDL_UpdateTexture(it->second.handle, nullptr, rgba, it->second.width * 4);
}

void SdlHost::SetTextureFilter(TextureId texture, TextureFilter filter) {
    // Nothing kept back needs drawing first: SDL too samples with the filter
    // in force when its own queue of calls runs.
    auto it = textures_.find(texture);
    if (it != textures_.end()) SDL_SetTextureScaleMode(it->second.handle, ScaleMode(filter));
}

void SdlHost::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    // Recorded calls hold the id, not the texture. Replayed after the erase they would find
    // nothing and draw nothing, so they are drawn first.
    if (recording_.Uses(texture)) DrawRecorded();
    SDL_DestroyTexture(it->second.handle);
    textures_.erase(it);
}

// ---- drawing ----

void SdlHost::BeginFrame(RgbaColor clear) {
    // The clear covers everything kept back so far; the clip is set anew below.
    if (deferDrawing_) recording_.Reset();
    // Must follow the reset: a changed scale replays the recording, and the old frame's calls
    // would be drawn only to be cleared away.
    UpdateRenderScale();
    // A clip left from the previous frame must not cut into this one. When drawing is deferred
    // this is the first call recorded, so a replay starts unclipped as well.
    SetClip(std::nullopt);
    if (deferDrawing_) {
        recording_.Clear(clear);
        return;
    }
    ClearNow(clear);
}

void SdlHost::ClearNow(RgbaColor clear) {
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlHost::DrawRecorded() {
    // Replays through the Now methods, because the public ones would record the calls again while
    // deferDrawing_ is set. Texture ids are looked up at this point, not when the call was
    // recorded.
    recording_.Replay([this](const DrawRecording::Call& call) {
        switch (call.kind) {
            case DrawRecording::Kind::Clear:
                ClearNow(call.clear);
                break;
            case DrawRecording::Kind::Clip:
                SetClipNow(call.clip);
                break;
            case DrawRecording::Kind::Triangles:
                DrawTrianglesNow(call.texture, call.vertices.data(),
                                 static_cast<int>(call.vertices.size()), call.indices.data(),
                                 static_cast<int>(call.indices.size()));
                break;
        }
    });
}

// Draws an axis-aligned, evenly coloured quad (two triangles over four
// corners) as a texture copy; false when the triangles are anything else.
bool SdlHost::CopyQuad(const Texture& texture, const Vertex2D* v, int vertexCount,
                       const int* indices, int indexCount) {
    if (vertexCount != 4 || indexCount != 6) return false;
    // The copy below never passes the indices to SDL, so SDL's own range check would not see a bad
    // one.
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return false;
    // A copy takes a single colour for the whole texture, so the four corners must agree exactly.
    const RgbaColor c = v[0].color;
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (int i = 1; i < 4; ++i) {
        const RgbaColor ci = v[i].color;
        if (ci.r != c.r || ci.g != c.g || ci.b != c.b || ci.a != c.a) return false;
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
    }
    // Turns away quads without area, and by its negated form also NaN bounds.
    if (!(x1 > x0) || !(y1 > y0)) return false;
    // Each corner must sit on the rectangle's corners with u following x and v following y.
    float uAtX0 = 0, uAtX1 = 0, vAtY0 = 0, vAtY1 = 0;
    int corners = 0;
    for (int i = 0; i < 4; ++i) {
        const bool left = v[i].x == x0, right = v[i].x == x1, top = v[i].y == y0,
                   bottom = v[i].y == y1;
        if (!(left || right) || !(top || bottom)) return false;
        // One bit for each corner: 0 is top left, 1 top right, 2 bottom left and 3 bottom right. A
        // bottom right vertex gives 1 + 2 and sets bit 3. Two vertices on the same corner leave
        // another bit clear, so the test for 0b1111 fails.
        corners |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
        (left ? uAtX0 : uAtX1) = v[i].u;
        (top ? vAtY0 : vAtY1) = v[i].v;
    }
    if (corners != 0b1111) return false;
    // The loop above kept only the last u and v seen for each side. This pass makes sure both
    // vertices of a side agree; a texture turned by 90 degrees fails here and stays with the
    // triangles.
    for (int i = 0; i < 4; ++i)
        if (v[i].u != (v[i].x == x0 ? uAtX0 : uAtX1) || v[i].v != (v[i].y == y0 ? vAtY0 : vAtY1))
            return false;
    // Sorting separates the area to copy from its direction, which the flip flags below restore.
    const float u0 = std::min(uAtX0, uAtX1), u1 = std::max(uAtX0, uAtX1);
    const float t0 = std::min(vAtY0, vAtY1), t1 = std::max(vAtY0, vAtY1);
    // A copy can only read inside the texture.
    if (u0 < 0 || t0 < 0 || u1 > 1 || t1 > 1) return false;
    // Texture coordinates become whole texels: on a 512 wide texture, u from 0.25 to 0.75 gives x
    // = 128 and w = 256.
    const SDL_Rect src{static_cast<int>(std::lround(u0 * texture.width)),
                       static_cast<int>(std::lround(t0 * texture.height)),
                       static_cast<int>(std::lround((u1 - u0) * texture.width)),
                       static_cast<int>(std::lround((t1 - t0) * texture.height))};
    // A span under half a texel rounds to 0 and is left to the triangles.
    if (src.w <= 0 || src.h <= 0) return false;
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    int flip = SDL_FLIP_NONE;
    // A u of 1 on the left and 0 on the right means the image is mirrored.
    if (uAtX0 > uAtX1) flip |= SDL_FLIP_HORIZONTAL;
    if (vAtY0 > vAtY1) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture.handle, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture.handle, c.a);
    // A failed copy is logged and still counts as handled, so the caller does not try the same
    // quad again as triangles.
    if (SDL_RenderCopyExF(renderer_, texture.handle, &src, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip)) != 0)
        Log::Warning(std::string("Cannot draw a texture: ") + SDL_GetError());
    // The tint is stored in the texture, so it is set back to neutral and does not outlast this
    // call.
    SDL_SetTextureColorMod(texture.handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.handle, 255);
    return true;
}

void SdlHost::DrawTriangles(TextureId texture, const Vertex2D* vertices, int vertexCount,
                            const int* indices, int indexCount) {
    // Empty calls are dropped here, before they can reach the recording.
    if (!vertices || vertexCount <= 0 || !indices || indexCount <= 0) return;
    if (deferDrawing_)
        recording_.Triangles(texture, vertices, vertexCount, indices, indexCount);
    else
        DrawTrianglesNow(texture, vertices, vertexCount, indices, indexCount);
}

void SdlHost::DrawTrianglesNow(TextureId texture, const Vertex2D* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    // An empty clip shows nothing, so the call ends before any lookup.
    if (clipEmpty_ || !vertices || vertexCount <= 0 || !indices || indexCount <= 0) return;
    SDL_Texture* handle = nullptr;
    // Id 0 means plain vertex colours. Any other id must be found in textures_. The size test
    // below compares the area, not the sides: 512x128 is exactly 65536 texels and tries the copy,
    // while 300x200 has 60000 and goes on as triangles.
    if (texture != 0) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;  // destroyed or never made: draw nothing
        handle = it->second.handle;
        // SDL's software triangles overflow on big textures (a crash on a
        // full-screen canvas); an upright quad of one is drawn as a copy.
        if (it->second.width * it->second.height >= kBigTexture &&
            CopyQuad(it->second, vertices, vertexCount, indices, indexCount))
            return;
    }
    // SDL checks that every index is inside the vertex array.
    const int stride = static_cast<int>(sizeof(Vertex2D));
    // Positions, colours and texture coordinates are read from the same array, each from its own
    // first field and one Vertex2D apart. Without a texture there are no coordinates to pass.
    if (SDL_RenderGeometryRaw(renderer_, handle, &vertices[0].x, stride,
                              reinterpret_cast<const SDL_Color*>(&vertices[0].color), stride,
                              handle ? &vertices[0].u : nullptr, stride, vertexCount, indices,
                              indexCount, static_cast<int>(sizeof(int))) != 0)
        Log::Warning(std::string("Cannot draw triangles: ") + SDL_GetError());
}

void SdlHost::SetClip(std::optional<IntRect> rect) {
    if (deferDrawing_)
        recording_.Clip(rect);
    else
        SetClipNow(rect);
}

void SdlHost::SetClipNow(std::optional<IntRect> rect) {
    // An empty rectangle is not given to SDL. Clipping is switched off and clipEmpty_ makes
    // DrawTrianglesNow skip its work until the next clip is set; a clear still goes through.
    clipEmpty_ = rect && (rect->width <= 0 || rect->height <= 0);
    if (!rect || clipEmpty_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // In window units; SDL applies the render scale to it.
    const SDL_Rect clip{rect->x, rect->y, rect->width, rect->height};
    SDL_RenderSetClipRect(renderer_, &clip);
}

bool SdlHost::ReadPixels(const IntRect& rect, std::vector<uint8_t>& rgbaTopDown) {
    // Refused before the caller's buffer is touched.
    if (rect.width <= 0 || rect.height <= 0 || rect.width > kMaxReadSide ||
        rect.height > kMaxReadSide)
        return false;
    // Deferred calls have to reach the renderer first, or the pixels would lack them.
    DrawRecorded();
    // SDL reads device pixels and leaves what lies outside the window untouched.
    const SDL_Rect device{static_cast<int>(std::floor(rect.x * scaleX_)),
                          static_cast<int>(std::floor(rect.y * scaleY_)),
                          std::max(1, static_cast<int>(std::lround(rect.width * scaleX_))),
                          std::max(1, static_cast<int>(std::lround(rect.height * scaleY_)))};
    // Widened before multiplying: at scale 2 the largest side is 32768, and 32768 x 32768 x 4
    // would not fit in an int.
    const size_t deviceBytes = static_cast<size_t>(device.w) * device.h * 4;
    if (device.w == rect.width && device.h == rect.height) {
        // Straight into the caller's buffer: one that held an earlier frame of
        // this size is filled without a new allocation.
        int outputW = 0, outputH = 0;
        SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
        // Resizing keeps what an earlier frame left in the buffer. That is harmless when SDL
        // overwrites all of it, but the part of a rectangle outside the output is not written, so
        // that case starts from zeros.
        const bool inside = device.x >= 0 && device.y >= 0 && device.x + device.w <= outputW &&
                            device.y + device.h <= outputH;
        if (!inside)
            rgbaTopDown.assign(deviceBytes, 0);
        else
            rgbaTopDown.resize(deviceBytes);
        return SDL_RenderReadPixels(renderer_, &device, SDL_PIXELFORMAT_RGBA32, rgbaTopDown.data(),
                                    device.w * 4) == 0;
    }
    // Starts as zeros, so pixels outside the window come out as transparent black.
    std::vector<uint8_t> deviceRows(deviceBytes, 0);
    if (SDL_RenderReadPixels(renderer_, &device, SDL_PIXELFORMAT_RGBA32, deviceRows.data(),
                             device.w * 4) != 0)
        return false;
    // HiDPI: one sample per window pixel, taken at its centre.
    rgbaTopDown.assign(static_cast<size_t>(rect.width) * rect.height * 4, 0);
    for (int y = 0; y < rect.height; ++y) {
        // At scale 2, window rows 0 and 1 read device rows 1 and 3. The minimum keeps rounding
        // from stepping past the last row, and the columns below work the same way.
        const int sy = std::min(device.h - 1, static_cast<int>((y + 0.5f) * scaleY_));
        for (int x = 0; x < rect.width; ++x) {
            const int sx = std::min(device.w - 1, static_cast<int>((x + 0.5f) * scaleX_));
            std::copy_n(&deviceRows[(static_cast<size_t>(sy) * device.w + sx) * 4], 4,
                        &rgbaTopDown[(static_cast<size_t>(y) * rect.width + x) * 4]);
        }
    }
    return true;
}

void SdlHost::EndFrame() {
    // Shows what has reached the renderer. Recorded calls are not replayed here.
    SDL_RenderPresent(renderer_);
}

void SdlHost::StartTextInput() {
    // TextInput events arrive only while this is on; key events come either way.
    SDL_StartTextInput();
}

void SdlHost::StopTextInput() {
    SDL_StopTextInput();
}

}  // namespace engine::platform
