#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

// One colouring page of the gallery. The full-size outline is decoded only
// when the page is opened and freed when no screen holds it any more, so the
// menu needs just the small thumbnails and a visited page costs nothing after.
struct ColoringPage {
    std::string name;                 // the page's artwork key
    engine::TextureHandle thumbnail;  // carries `name` too
    std::function<engine::TextureHandle()> loadOutline;
    engine::TextureHandle outline;            // kept for good: a page that has no loadOutline
    std::weak_ptr<engine::Texture2D> loaded;  // what loadOutline gave, while someone holds it
};

// The page list and the gallery layout settings. The first instance stays for
// the whole process; a copy that a menu scene brings again removes itself.
class TextureColoring final : public engine::ComponentOf<TextureColoring> {
public:
    enum class GridMode { Box = 0, LandScape = 1 };

    static inline engine::Ref<TextureColoring> instance;

    int gridCount = 4;
    GridMode gridMode = GridMode::Box;
    // In gallery order: the position is the page index.
    std::vector<ColoringPage> textureColoring;
    // Fills the list when this becomes the live instance and it is still empty.
    std::function<std::vector<ColoringPage>()> pageSource;

    int PageCount() const { return int(textureColoring.size()); }
    // Page `index`'s full-size outline, decoded when no one holds it yet;
    // nullptr (and a warning) for an index outside the list or an outline that
    // cannot load.
    engine::TextureHandle Outline(int index);

    // A page whose thumbnail is the outline itself.
    static ColoringPage PageOf(engine::TextureHandle outline);

protected:
    void OnCreate() override;
};
