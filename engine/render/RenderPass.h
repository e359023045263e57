#pragma once

#include "engine/host/Host.h"
#include "engine/render/DrawGeometry.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/TextureUploader.h"

namespace engine {

class Texture2D;

// One camera's drawing into the Host: what renderers submit their geometry to.
class RenderPass {
public:
    RenderPass(Host& host, TextureUploader& uploader, const OrthographicCamera& view)
        : host_(host), uploader_(uploader), view_(view) {}

    const OrthographicCamera& view() const { return view_; }

    // Alpha-blended triangles with `texture` (nullptr: vertex colours only).
    void Draw(Texture2D* texture, const DrawGeometry& geometry);

private:
    Host& host_;
    TextureUploader& uploader_;
    OrthographicCamera view_;
};

}  // namespace engine
