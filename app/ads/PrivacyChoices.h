#pragma once

class GrownUpsCorner;

namespace app {

// The grown-ups' corner's "Privacy choices": where consent is asked for
// (GdprButton hides it elsewhere), it opens the consent form again with the
// stored answers (ads::OpenPrivacyChoices), so a parent can change or
// withdraw consent, and the change reaches every network at once.
void AddPrivacyChoices(GrownUpsCorner& corner);

}  // namespace app
