#pragma once

// Shared by the export tests: an engine with a fake window whose screen holds
// known pixels, and fakes of the gallery saver and the share sheet installed
// as the platform, recording what they are asked and the messages shown.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "artwork/ExportPlatform.h"
#include "engine/base/GrownUpPass_test.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/render/FakeHost_test.h"
#include "engine/render/SceneRenderer.h"
#include "testsupport/TempDir.h"

namespace artwork_testing {

class FakeGallery final : public artwork::GallerySaver {
public:
    artwork::GalleryPermission permission = artwork::GalleryPermission::Granted;
    artwork::GalleryPermission saveAnswer = artwork::GalleryPermission::Granted;
    struct Saved {
        artwork::ScreenImage image;
        std::string album, fileName;
    };
    std::vector<Saved> saved;
    std::vector<artwork::SaveCompletion> pending;
    int settingsOpened = 0;

    artwork::GalleryPermission CheckPermission() override { return permission; }
    artwork::GalleryPermission SaveImage(artwork::ScreenImage image, const std::string& album,
                                         const std::string& fileName,
                                         artwork::SaveCompletion done) override {
        saved.push_back({std::move(image), album, fileName});
        if (saveAnswer == artwork::GalleryPermission::Granted) pending.push_back(std::move(done));
        return saveAnswer;
    }
    void OpenSettings(const engine::GrownUpPass&) override { ++settingsOpened; }
    std::vector<uint8_t> spare;  // handed out once by SpareBuffer
    std::vector<uint8_t> SpareBuffer() override { return std::exchange(spare, {}); }
    void Complete(bool success) {
        for (auto& done : pending) done(success, "/somewhere");
        pending.clear();
    }
};

class FakeShareSheet final : public artwork::ShareSheet {
public:
    std::vector<artwork::ShareRequest> requests;
    void Share(const artwork::ShareRequest& request) override { requests.push_back(request); }
};

class ExportScene : public ::testing::Test {
protected:
    static constexpr int kW = 8, kH = 5;

    ExportScene() {
        host.windowSize = {kW, kH};
        host.screen.resize(size_t(kW) * kH * 4);
        for (size_t i = 0; i < host.screen.size(); ++i) host.screen[i] = uint8_t(i * 13 + 1);
        engine.SetWindowSize(kW, kH);
        artwork::ExportPlatform& p = artwork::ExportPlatform::Current();
        p = {};
        p.productName = "Tintwell Paint";
        p.packageId = "com.plenkogames.tintwellpaint";
        p.cacheFolder = dir / "cache";
        p.gallery = &gallery;
        p.shareSheet = &share;
        p.showMessage = [this](const std::string& text) { messages.push_back(text); };
        p.playSfx = [this](const std::string& name) { sounds.push_back(name); };
        p.openUrl = [this](const engine::GrownUpPass&, const std::string& url) {
            opened.push_back(url);
            return true;
        };
        p.parentalGate = [this](artwork::GrownUpRequest passed) {
            ++gateAsked;
            if (gateOpens) engine::GrownUpPassForTests::With(passed);
        };
    }
    ~ExportScene() override { artwork::ExportPlatform::Current() = {}; }

    // The screen as the capture must see it: every alpha byte 255.
    std::vector<uint8_t> OpaqueScreen() const {
        std::vector<uint8_t> pixels = host.screen;
        for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        return pixels;
    }
    void Frame() { engine::testing::RunFrame(engine); }
    // A frame as the app's loop runs it: drawn, captures read, then shown
    // (the window's pixels are `shown` afterwards), then the end of the frame.
    void DrawnFrame(const std::vector<uint8_t>& shown) {
        engine.BeginFrame(0.02, {});
        renderer.Render();
        renderer.ReadRequestedFrame();
        host.screen = shown;
        engine.EndFrame();
    }

    testsupport::TempDir dir;
    engine::FakeHost host;
    engine::Engine engine;
    engine::SceneRenderer renderer{host};
    FakeGallery gallery;
    FakeShareSheet share;
    std::vector<std::string> messages, sounds, opened;
    int gateAsked = 0;
    bool gateOpens = true;
};

}  // namespace artwork_testing
