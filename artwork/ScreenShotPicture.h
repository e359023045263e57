#pragma once

#include <memory>

#include "artwork/ExportPlatform.h"
#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The save-to-gallery button's component: asks the gallery saver for
// permission, captures the screen at the end of the frame and saves it into
// the album, with a message for every answer.
class ScreenShotPicture final : public engine::ComponentOf<ScreenShotPicture> {
public:
    engine::Ref<engine::SceneObject> backgroundShot;  // template: the effect after a save
    engine::Ref<engine::SceneObject> deniedPanel;     // asks to allow access in the settings
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell;
    int valueDenied = 0;  // refusals in a row since the settings panel last showed

    void takeScrenShot();
    engine::Routine ScreenShot();
    void CallBack(bool success, const std::string& path);
    void OpenSettings();

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(backgroundShot);
        visit(deniedPanel);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    // Exists while enabled; the saver holds it weakly, so a completion that
    // arrives while the component is disabled or gone is dropped.
    std::shared_ptr<artwork::SaveCompletion> callback_;
};
