/*
 * Checks that the ring leaves the tool while zooming and comes back afterwards. The fixture builds
 * a group of two tools with a zoom toggle beside it; the test changes a toggle, runs a frame so
 * that ZoomModeTools updates, and only then reads the rings.
 */
#include "app/painting/ZoomModeTools.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene_test.h"

namespace {

class ZoomModeToolsTest : public engine::testing::UiTestScene {
protected:
    ZoomModeToolsTest() {
        group = &Rectangle("Tools", nullptr, 0, 0, 400, 100).AddComponent<engine::ToggleGroup>();
        brush = &Tool("Brush", 0);
        fill = &Tool("Fill", 100);
        // Has to follow Tool(), which leaves each toggle off; without an active tool there would
        // be no ring to hide.
        brush->SetIsOnWithoutNotify(true);
        zoom = &Tool("Zoom Mode", 300);
        zoom->SetIsOnWithoutNotify(false);
        ZoomModeTools& rings = zoom->gameObject().AddComponent<ZoomModeTools>();
        rings.zoomMode = zoom;
        rings.tools = group;
        Frame();
    }
    engine::Toggle& Tool(const char* name, float x) {
        engine::SceneObject& object = Panel(name, x, 0, 80, 80);
        engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
        toggle.graphic = Panel("Ring", 0, 0, 80, 80, &object).GetComponent<engine::Image>();
        // Kept out of the group, the zoom toggle can be on together with a tool and is not among
        // the group's active toggles.
        if (std::string(name) != "Zoom Mode") toggle.SetGroup(group);
        toggle.SetIsOnWithoutNotify(false);
        return toggle;
    }
    static bool Ringed(const engine::Toggle& t) { return t.graphic->enabled(); }

    engine::ToggleGroup* group = nullptr;
    engine::Toggle *brush = nullptr, *fill = nullptr, *zoom = nullptr;
};

TEST_F(ZoomModeToolsTest, TheZoomModeIsRingedNotTheToolAndATapOnAToolEndsIt) {
    EXPECT_TRUE(Ringed(*brush));
    zoom->SetIsOn(true);
    Frame();
    EXPECT_FALSE(Ringed(*brush)) << "the brush paints nothing while a drag pans";
    EXPECT_TRUE(Ringed(*zoom));
    zoom->SetIsOn(false);
    Frame();
    EXPECT_TRUE(Ringed(*brush)) << "back with the zoom mode off";

    zoom->SetIsOn(true);
    Frame();
    // The frame before this remembered the brush, so the next update finds a different tool and
    // ends the zoom mode.
    fill->SetIsOn(true);  // a tool chosen meanwhile
    Frame();
    EXPECT_FALSE(zoom->isOn());
    EXPECT_TRUE(Ringed(*fill));
    EXPECT_FALSE(Ringed(*brush));
}

}  // namespace
