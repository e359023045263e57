#pragma once

#include "artwork/TextureColoring.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The page gallery of the menu: containers of up to gridCount thumbnails under
// containerParent, page i in container i / gridCount at place i % gridCount.
// Each thumbnail template holds an image view (it gets the page's thumbnail)
// and a button; a click opens that page.
class PanelColoring final : public engine::ComponentOf<PanelColoring> {
public:
    engine::Ref<engine::SceneObject> boxContainer, landscapeContainer;
    engine::Ref<engine::SceneObject> boxThumbnail, landscapeThumbnail;
    engine::Ref<engine::SceneObject> containerParent;
    engine::Ref<TextureColoring> texture;
    int grid = 0;
    int gridCount = 4;

    // Chooses page `index` and opens the painting scene.
    void SetColoring(int index);
    // Puts the thumbnails into the containers made on start.
    void OnLoad();

    void VisitRefs(engine::RefVisitor& v) override {
        v(boxContainer);
        v(landscapeContainer);
        v(boxThumbnail);
        v(landscapeThumbnail);
        v(containerParent);
        v(texture);
    }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool Landscape() const;
};
