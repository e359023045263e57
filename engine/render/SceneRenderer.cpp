/*
 * Draws a frame into the Host and reads it back. Render opens a cleared frame, builds a sorted
 * queue of visible renderers, uploads their textures, submits their geometry and then hands the
 * same pass to afterScene. The queue is rebuilt in every Render, so changes to order, depth or
 * activity show in the next frame. ReadScreen and ReadRequestedFrame work on a frame that Render
 * has drawn and the Host has not yet shown.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

SceneRenderer* current = nullptr;

struct Queued {
    const Renderer* renderer;
    int sortingOrder;
    float depth;
};

// The sort must be stable: renderers equal in both keys keep the order in which FindObjectsOfType
// returned them. With (order 1, z 0), (order 0, z 5) and (order 0, z -1), the second is drawn
// first, then the third, then the first.
std::vector<Queued> VisibleRenderers() {
    std::vector<Queued> queue;
    if (!Engine::HasCurrent()) return queue;
    for (Renderer* renderer : Engine::FindObjectsOfType<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        queue.push_back({renderer, renderer->sortingOrder, renderer->transform().position().z});
    }
    std::stable_sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;  // farther from the camera first
    });
    return queue;
}

// Used when there is no camera, so that afterScene still gets a view with the window's pixel size.
OrthographicCamera WindowView(Host& host) {
    OrthographicCamera view;
    view.pixelWidth = host.WindowSize().width;
    view.pixelHeight = host.WindowSize().height;
    return view;
}

}  // namespace

// previous_ copies the old current before the body replaces it, which lets the destructor put it
// back.
SceneRenderer::SceneRenderer(Host& host) : host_(host), uploader_(host), previous_(current) {
    current = this;
}

SceneRenderer::~SceneRenderer() {
    if (current == this) current = previous_;
}

SceneRenderer* SceneRenderer::Current() {
    return current;
}

void SceneRenderer::Render(Camera* camera) {
    if (!camera) camera = Camera::main();
    host_.BeginFrame(ToRgba(camera ? camera->backgroundColor : Color{0, 0, 0, 1}));
    RenderPass pass(host_, uploader_, camera ? camera->View() : WindowView(host_));
    if (camera) {
        std::vector<Queued> queue = VisibleRenderers();
        std::vector<Texture2D*> textures;
        // Gathering and uploading take their own passes so that no upload falls between two draws.
        // The list may hold null entries, and a texture used by several renderers appears several
        // times.
        for (const Queued& q : queue) q.renderer->CollectTextures(textures);
        for (Texture2D* texture : textures)
            if (texture) uploader_.Prepare(*texture);
        for (const Queued& q : queue) q.renderer->Submit(pass);
    }
    afterScene.Invoke(pass);
}

std::shared_ptr<FramePixels> SceneRenderer::RequestFramePixels() {
    auto request = std::make_shared<FramePixels>();
    frameRequests_.push_back(request);
    return request;
}

void SceneRenderer::ReadRequestedFrame() {
    std::vector<std::shared_ptr<FramePixels>> waiting;
    // Locking keeps the surviving requests alive through the read; those whose caller dropped the
    // pointer are skipped.
    for (const std::weak_ptr<FramePixels>& request : frameRequests_)
        if (auto live = request.lock()) waiting.push_back(std::move(live));
    frameRequests_.clear();
    if (waiting.empty()) return;
    const Size window = host_.WindowSize();
    FramePixels& first = *waiting.front();
    first.width = window.width;
    first.height = window.height;
    const std::size_t bytes =
        std::size_t(std::max(window.width, 0)) * std::max(window.height, 0) * 4;
    first.rgba.reserve(bytes);
    // A short or failed read counts as not read. A 3 x 2 window must give exactly 24 bytes.
    first.read = bytes > 0 && host_.ReadPixels({0, 0, window.width, window.height}, first.rgba) &&
                 first.rgba.size() == bytes;
    if (!first.read) first.rgba.clear();
    for (std::size_t i = 1; i < waiting.size(); ++i) *waiting[i] = first;
}

bool SceneRenderer::ReadScreen(const IntRect& screenRect, Texture2D& target, int destX, int destY) {
    Size window = host_.WindowSize();
    const IntRect& r = screenRect;
    // The far edges are tested by subtraction, so a huge r.x cannot overflow as r.x + r.width
    // could.
    if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x > window.width - r.width ||
        r.y > window.height - r.height) {
        Log::Error("ReadScreen: rectangle " + std::to_string(r.x) + "," + std::to_string(r.y) +
                   " " + std::to_string(r.width) + "x" + std::to_string(r.height) +
                   " is outside the window");
        return false;
    }
    // Turns the bottom-left origin into a top-left one: in a window 3 high, y 0 with height 2
    // starts at window row 1.
    IntRect windowRect{r.x, window.height - (r.y + r.height), r.width, r.height};
    std::vector<uint8_t> topDown;
    if (!host_.ReadPixels(windowRect, topDown) ||
        topDown.size() != static_cast<std::size_t>(r.width) * r.height * 4) {
        Log::Error("ReadScreen: the frame could not be read");
        return false;
    }
    // Fetched only after the read succeeded, so a failure leaves the target's bytes alone.
    std::span<uint8_t> out = target.MutableRawData();
    for (int row = 0; row < r.height; ++row) {
        int ty = destY + row;  // texture rows go up, window rows go down
        if (ty < 0 || ty >= target.Height()) continue;
        const uint8_t* source =
            &topDown[static_cast<std::size_t>(r.height - 1 - row) * r.width * 4];
        for (int column = 0; column < r.width; ++column) {
            int tx = destX + column;
            if (tx < 0 || tx >= target.Width()) continue;
            std::copy_n(source + column * 4, 4,
                        &out[(static_cast<std::size_t>(ty) * target.Width() + tx) * 4]);
        }
    }
    return true;
}

}  // namespace engine
