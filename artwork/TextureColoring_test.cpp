/*
 * Checks that the page list is loaded once and survives scene changes, and that outlines are
 * decoded on demand and shared while held. Counters inside the callbacks, listLoads and decodes,
 * show how often the real work ran.
 */
#include "artwork/TextureColoring.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/core/Log.h"

namespace {

TEST(TextureColoring, TheFirstPageListOutlivesSceneChangesAndLaterCopiesRemoveThemselves) {
    engine::Engine engine;
    int listLoads = 0;
    engine.scenes().RegisterScene(0, "Menu", [&](engine::Scene& scene) {
        auto& pages = scene.CreateObject("Page List").AddComponent<TextureColoring>();
        // Set after AddComponent, so the test relies on OnCreate running later than this
        // callback's assignment; otherwise the list would stay empty.
        pages.pageSource = [&] {
            ++listLoads;
            return std::vector<ColoringPage>{
                TextureColoring::PageOf(engine::Texture2D::Create(2, 2, "page_cat"))};
        };
    });
    engine.scenes().RegisterScene(1, "Painting", [](engine::Scene&) {});
    engine.scenes().LoadScene(0);
    engine::testing::RunFrame(engine);
    TextureColoring* first = TextureColoring::instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->PageCount(), 1);
    first->gridCount = 6;  // settings changed while running stay with the instance

    // The menu is already loaded, so each 0 in this sequence brings a second copy while the first
    // is still alive.
    for (int scene : {1, 0, 1, 0}) {
        SCOPED_TRACE(scene);
        engine.scenes().LoadScene(scene);
        // Two frames let the scene change and the copy's removal take effect before the objects
        // are counted.
        engine::testing::RunFrame(engine);
        engine::testing::RunFrame(engine);
        EXPECT_EQ(TextureColoring::instance.get(), first);
        EXPECT_EQ(engine::Engine::FindObjectsOfType<TextureColoring>().size(), 1u);
        EXPECT_EQ(first->gridCount, 6);
        EXPECT_EQ(first->textureColoring[0].name, "page_cat");
    }
    // Both later copies had a pageSource as well, but it was never called.
    EXPECT_EQ(listLoads, 1);
}

TEST(TextureColoring, OutlinesLoadOnUseStayOnlyWhileHeldAndOutOfRangeIndexesWarn) {
    engine::Engine engine;
    auto& pages = engine::Engine::CreateObject("Page List").AddComponent<TextureColoring>();
    int decodes = 0;
    // No outline is set, so Outline has to go through loadOutline.
    ColoringPage page;
    page.name = "page_owl";
    page.loadOutline = [&] {
        ++decodes;
        return engine::Texture2D::Create(8, 6, "page_owl");
    };
    pages.textureColoring.push_back(page);
    EXPECT_EQ(decodes, 0);
    engine::TextureHandle outline = pages.Outline(0);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->Width(), 8);
    // The handle above keeps the texture alive, so the weak reference still finds it and nothing
    // is decoded again.
    EXPECT_EQ(pages.Outline(0), outline);
    EXPECT_EQ(decodes, 1);
    // Left by every screen: freed, and decoded again on the next visit.
    std::weak_ptr<engine::Texture2D> left = outline;
    outline.reset();
    EXPECT_TRUE(left.expired());
    // Nobody holds the earlier texture now, so this call decodes a second time.
    EXPECT_TRUE(pages.Outline(0));
    EXPECT_EQ(decodes, 2);

    engine::LogCapture log;
    // With one page only index 0 is valid; 1 and -1 test both sides of the range.
    EXPECT_EQ(pages.Outline(1), nullptr);
    EXPECT_EQ(pages.Outline(-1), nullptr);
    EXPECT_EQ(
        log.Messages(engine::LogLevel::Warning),
        (std::vector<std::string>{"No colouring page 1 among 1", "No colouring page -1 among 1"}));
}

}  // namespace
