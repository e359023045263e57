#include "app/debug/ControlsGalleryScene.h"

#include <gtest/gtest.h>

#include "app/shared/SceneIndex.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Theme.h"

namespace engine::testing {
namespace {

// Children's fingers: whatever can be touched in the gallery is at least the
// theme's touch size on the 1280 x 800 reference screen.
TEST(ControlsGallery, EveryControlIsBigEnoughForAFinger) {
    Engine engine;
    engine.SetWindowSize(1280, 800);
    BoxTextRasterizer rasterizer;
    TextRasterizer::SetCurrent(&rasterizer);
    Log::SetQuiet(true);  // the gallery shows the missing-font and missing-sprite warnings
    engine.scenes().RegisterScene(app::kControlsGalleryScene, "Controls gallery",
                                  app::BuildControlsGallery);
    engine.scenes().LoadScene(app::kControlsGalleryScene);
    RunFrame(engine);
    Log::SetQuiet(false);
    int touchable = 0;
    for (Selectable* control : Engine::FindObjectsOfType<Selectable>()) {
        auto* graphic = control->GetComponent<Graphic>();
        if (!graphic || !graphic->raycastTarget) continue;  // a display, not a control
        ++touchable;
        const Rect rect = LocalRect(control->owner());
        SCOPED_TRACE(control->owner().name());
        EXPECT_GE(rect.width, Theme::Current().minTouchSize);
        EXPECT_GE(rect.height, Theme::Current().minTouchSize);
    }
    EXPECT_GE(touchable, 19);  // buttons, toggles, sliders and fields found
    TextRasterizer::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine::testing
