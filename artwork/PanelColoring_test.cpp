/*
 * Builds a page list and a gallery panel in a test scene and checks the containers and thumbnails
 * that the panel makes from the list. The fixture fills both objects while they are inactive and
 * remembers the containers' parent, which the checks then walk child by child. A test that wants
 * thumbnails has to create the page list before the gallery, since the panel is checked right
 * after it is built. The click test follows a thumbnail's place through its button into
 * ColoringOption and on to the scene load.
 */
#include "artwork/PanelColoring.h"

#include <gtest/gtest.h>

#include "artwork/ArtworkTestScene_test.h"
#include "artwork/TextureColoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using engine::SceneObject;

class PageGallery : public artwork_testing::ArtworkScene {
protected:
    // A page list of `count` outlines named page0, page1, ...
    TextureColoring& Pages(int count, int gridCount, TextureColoring::GridMode mode) {
        SceneObject& object = engine::Engine::CreateObject("Page List");
        // The object stays inactive until the list and settings are in place, so nothing that runs
        // on activation finds it half filled.
        object.SetActive(false);
        auto& pages = object.AddComponent<TextureColoring>();
        pages.gridCount = gridCount;
        pages.gridMode = mode;
        // The outlines are fully transparent, since the checks go by texture name alone.
        for (int i = 0; i < count; ++i)
            pages.textureColoring.push_back(TextureColoring::PageOf(
                Texture(Solid(4, 3, {0, 0, 0, 0}), "page" + std::to_string(i))));
        object.SetActive(true);
        return pages;
    }
    SceneObject& Template(const char* name, bool withButton) {
        SceneObject& t = engine.scenes().activeScene().CreateTemplate(name, canvasObject);
        // The picture goes on a child and the button on the template itself; Shown and the click
        // test look for them in just those places.
        if (withButton) {
            SceneObject& picture = engine::Engine::CreateObject("Picture", &t);
            picture.AddComponent<engine::Image>();
            t.AddComponent<engine::Button>();
        }
        return t;
    }
    PanelColoring& Gallery() {
        SceneObject& object = engine::Engine::CreateObject("Gallery", canvasObject);
        object.SetActive(false);
        auto& panel = object.AddComponent<PanelColoring>();
        // Set only here, so Shown and the walks over the containers need a call to Gallery first.
        parent = &engine::Engine::CreateObject("Containers", &object);
        panel.containerParent = parent;
        panel.boxContainer = &Template("Box Container", false);
        panel.landscapeContainer = &Template("Landscape Container", false);
        panel.boxThumbnail = &Template("Box Thumb", true);
        panel.landscapeThumbnail = &Template("Landscape Thumb", true);
        object.SetActive(true);
        // The tests inspect the containers as soon as this returns, so a frame has to pass first.
        Frame();
        return panel;
    }
    // The page names shown in each container, as "page0 page1|page2".
    std::string Shown() const {
        std::string out;
        for (size_t c = 0; c < parent->childCount(); ++c) {
            if (c) out += "|";
            const SceneObject& container = parent->child(c);
            for (size_t t = 0; t < container.childCount(); ++t) {
                auto* image = container.child(t).GetComponentInChildren<engine::Image>();
                // A missing image or texture shows as "?", so it fails the comparison instead of
                // being dereferenced.
                out += (t ? " " : "") + (image && image->texture ? image->texture->Name() : "?");
            }
        }
        return out;
    }
    SceneObject* parent = nullptr;
};

TEST_F(PageGallery, ContainersHoldGridCountThumbnailsInPageOrder) {
    // Nine pages at four a box need three containers, the last with one thumbnail. Four pages at
    // two a box need exactly two, with no empty third.
    const struct {
        const char* name;
        int pages, gridCount;
        TextureColoring::GridMode mode;
        const char* container;
        const char* thumb;
        std::string shown;
    } cases[] = {
        {"nine pages, four a box", 9, 4, TextureColoring::GridMode::Box, "Box Container(Clone)",
         "Box Thumb(Clone)", "page0 page1 page2 page3|page4 page5 page6 page7|page8"},
        {"landscape, three a block", 7, 3, TextureColoring::GridMode::LandScape,
         "Landscape Container(Clone)", "Landscape Thumb(Clone)",
         "page0 page1 page2|page3 page4 page5|page6"},
        {"exactly full", 4, 2, TextureColoring::GridMode::Box, "Box Container(Clone)",
         "Box Thumb(Clone)", "page0 page1|page2 page3"},
        {"no pages", 0, 4, TextureColoring::GridMode::Box, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first live list wins: with the previous case's list still there, the new one would
        // destroy itself in OnCreate and the old pages would be shown.
        if (TextureColoring::instance)
            engine::Engine::Destroy(&TextureColoring::instance->gameObject());
        Frame();
        Pages(c.pages, c.gridCount, c.mode);
        PanelColoring& panel = Gallery();
        EXPECT_EQ(panel.gridCount, c.gridCount);
        EXPECT_EQ(Shown(), c.shown);
        // Without pages this loop does not run, so the empty names of that case are not compared.
        for (size_t k = 0; k < parent->childCount(); ++k) {
            EXPECT_EQ(parent->child(k).name(), c.container);
            EXPECT_EQ(parent->child(k).child(0).name(), c.thumb);
        }
        engine::Engine::Destroy(&panel.gameObject());
    }
}

TEST_F(PageGallery, ClickingAThumbnailChoosesItsPageAndOpensThePaintingScene) {
    Pages(9, 4, TextureColoring::GridMode::Box);
    Gallery();
    ColoringOption::option = Option::Drawing;
    ColoringOption::level = Level::Medium;
    auto click = [&](size_t container, size_t place) {
        parent->child(container).child(place).GetComponent<engine::Button>()->onClick.Invoke();
    };
    // With four a box, container 2 and place 0 give 2 * 4 + 0 = 8, counted from zero.
    click(2, 0);  // the ninth thumbnail
    EXPECT_EQ(ColoringOption::index, 8);
    // Here 1 * 4 + 1 = 5, which also shows that a later click replaces the earlier choice.
    click(1, 1);
    EXPECT_EQ(ColoringOption::index, 5);
    EXPECT_EQ(loads, (std::vector<int>{1, 1}));
    // Only the page changes; mode and level stay as they were chosen.
    EXPECT_EQ(ColoringOption::option, Option::Drawing);
    EXPECT_EQ(ColoringOption::level, Level::Medium);
}

TEST_F(PageGallery, WithoutAPageListNothingIsBuilt) {
    PanelColoring& panel = Gallery();
    EXPECT_EQ(parent->childCount(), 0u);
    // There is no list to take a value from, so the panel still has its own 4.
    EXPECT_EQ(panel.gridCount, 4);
}

}  // namespace
