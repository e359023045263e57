/*
 * Builds the gallery from the shared TextureColoring and turns a click into a chosen page. OnStart
 * first makes the empty containers and then calls OnLoad, which finds them again by counting
 * containerParent's children, so the containers must exist before it runs. A thumbnail's button
 * passes its page index to SetColoring, which leaves it in ColoringOption::index before the
 * painting scene is loaded.
 */
#include "artwork/PanelColoring.h"

#include <string>
#include <string_view>

#include "artwork/ColoringOption.h"
#include "artwork/LoadTexturePanel.h"
#include "artwork/PaintingSceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Image.h"

namespace {

// "page_cat" is "cat".
std::string PageId(const std::string& name) {
    constexpr std::string_view kPrefix = "page_";
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

}  // namespace

void PanelColoring::OnCreate() {
    texture = TextureColoring::instance;
    if (texture) gridCount = texture->gridCount;
}

bool PanelColoring::Landscape() const {
    return texture && texture->gridMode == TextureColoring::GridMode::LandScape;
}

void PanelColoring::OnStart() {
    // A gridCount of 0 would keep the loop below from ever advancing.
    if (!texture || !containerParent || gridCount <= 0) return;
    engine::SceneObject* container = Landscape() ? landscapeContainer.get() : boxContainer.get();
    if (!container) return;
    // The count rounds up: 10 pages with gridCount 4 give k = 0, 4 and 8, so three containers, the
    // last for two pages.
    for (int k = 0; k < texture->PageCount(); k += gridCount)
        engine::Engine::Instantiate(*container, containerParent.get());
    OnLoad();
}

void PanelColoring::OnLoad() {
    if (!texture || !containerParent || gridCount <= 0) return;
    engine::SceneObject* thumbnail = Landscape() ? landscapeThumbnail.get() : boxThumbnail.get();
    if (!thumbnail) return;
    // The image view the thumbnail's artwork loader reads, else its first image.
    engine::Image* picture = nullptr;
    if (auto* loader = thumbnail->GetComponentInChildren<LoadTexturePanel>(true))
        picture = loader->coloring.get();
    if (!picture) picture = thumbnail->GetComponentInChildren<engine::Image>(true);
    const size_t containers = containerParent->childCount();
    for (size_t c = 0; c < containers; ++c) {
        const int first = grid;
        grid += gridCount;
        for (int i = first; i < grid && i < texture->PageCount(); ++i) {
            // The template gets the picture before it is copied, so the new thumbnail has it from
            // the start.
            if (picture) picture->texture = texture->textureColoring[size_t(i)].thumbnail;
            engine::SceneObject& made =
                engine::Engine::Instantiate(*thumbnail, &containerParent->child(c));
            engine::WithId(made, "menu.page." + PageId(texture->textureColoring[size_t(i)].name));
            if (auto* button = made.GetComponentInChildren<engine::Button>(true))
                button->onClick.Add([panel = engine::Ref<PanelColoring>(this), i] {
                    // Tested at the click, since the button may still be there when the panel is
                    // gone.
                    if (panel) panel->SetColoring(i);
                });
        }
    }
}

void PanelColoring::SetColoring(int index) {
    ColoringOption::index = index;
    artwork::LoadPaintingScene();
}
