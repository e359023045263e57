#pragma once

class GrownUpsCorner;

namespace app {

// The grown-ups' corner's "Privacy choices": where consent is asked for
// (GdprButton hides it elsewhere), it opens the consent form again through
// Gdpr::ShowPrivacyOptionsForm, so a parent can change or withdraw consent.
void AddPrivacyChoices(GrownUpsCorner& corner);

}  // namespace app
