#pragma once

// For the sticker scenarios: the menu and the painting screen built in this
// process at a window size, to read where the page and the points on it lie
// there, and the real binary run at that size.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Scenes.h"
#include "artwork/DrawingPanel.h"
#include "canvas/PaintManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene_test.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace scenario {

struct WindowCase {
    int width, height;
};

inline std::string SizeText(const WindowCase& w) {
    return std::to_string(w.width) + "x" + std::to_string(w.height);
}

// The shapes tablets and desktops give: 16:10, 16:9, 4:3 and upright.
inline constexpr WindowCase kStickerWindows[] = {
    {1280, 800}, {1280, 720}, {1024, 768}, {800, 1280}};

// A point in script coordinates: window pixels from the top left.
struct Point {
    int x = 0, y = 0;
    std::string Text() const { return std::to_string(x) + " " + std::to_string(y); }
};

inline std::string DragBetween(Point from, Point to, int frames = 10) {
    return "drag " + from.Text() + " " + to.Text() + " " + std::to_string(frames) + "\nwait 2\n";
}

class StickerScreen : public engine::testing::UiTestScene {
protected:
    StickerScreen() { app::RegisterScenes(engine); }
    ~StickerScreen() override { gravlin_Tintwell::PaintManager::tintwell = nullptr; }

    static engine::SceneObject* Search(engine::SceneObject& root, const std::string& name) {
        if (root.name() == name) return &root;
        for (const auto& child : root.children())
            if (engine::SceneObject* found = Search(*child, name)) return found;
        return nullptr;
    }
    static engine::SceneObject& Find(const std::string& name, const char* root = "Controls") {
        engine::SceneObject* object = Search(*engine::Engine::Find(root), name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    Point Centre(const engine::SceneObject& object) const {
        const engine::Rect r = engine::ScreenRect(object);
        return {int(r.x + r.width / 2), window_.height - int(r.y + r.height / 2)};
    }
    void Click(engine::SceneObject& object, int frames) {
        object.GetComponent<engine::Button>()->onClick.Invoke();
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Opens the menu at the size and switches it to drawing.
    void OpenMenu(const WindowCase& w) {
        window_ = w;
        engine.SetWindowSize(w.width, w.height);
        engine.scenes().LoadScene(app::kMenuScene);
        Frame();
        Frame();
        Click(Find("Drawing", "Menu Canvas"), 3);
        auto* slots = engine::Engine::FindObjectOfType<DrawingPanel>();
        const auto ready = [&] {
            return slots && slots->thumbnailParent && slots->thumbnailParent->childCount() > 0;
        };
        for (int i = 0; i < 300 && !ready(); ++i) Frame();
        EXPECT_TRUE(ready());
    }
    // Then the painting screen, two frames in.
    void OpenPainting() {
        engine.scenes().LoadScene(app::kPaintingScene);
        Frame();
        Frame();
    }

    WindowCase window_{kWidth, kHeight};
};

inline testsupport::ProcessResult RunAt(const WindowCase& w, const std::filesystem::path& data,
                                        const std::string& script) {
    testsupport::TempDir dir;
    std::ofstream(dir / "stickers.script") << script;
    return testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--size", SizeText(w),
                                    "--data-dir", data.string(), "--script",
                                    (dir / "stickers.script").string()});
}

}  // namespace scenario
