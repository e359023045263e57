#include "app/ads/PrivacyChoices.h"

#include "ads/GdprButton.h"
#include "ads/PrivacyChoices.h"
#include "app/shared/DebugShow.h"
#include "app/shared/GrownUpsCorner.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"

namespace app {

void AddPrivacyChoices(GrownUpsCorner& corner) {
    engine::Button& line =
        corner.AddEntry("grownups.privacy", "Privacy choices", engine::icon::Shield, [] {
            // GdprButton opens the form once consent was given or refused
            // (ads::OpenPrivacyChoices); before that the grown-up must hear
            // why nothing opens.
            if (!ads::PrivacyChoicesAvailable())
                DebugShow::Message("Privacy choices can't be opened yet. Try again later.");
        });
    line.gameObject().AddComponent<Plenko::CMP::GdprButton>();
}

}  // namespace app
