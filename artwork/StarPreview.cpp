/*
 * Runs the rating prompt: OnCreate hides the panel, OnStart decides whether to time its return,
 * and the buttons colour the stars and close it. A stored preference ends the prompt for good,
 * while two static flags carry state between scenes of one run.
 */
#include "artwork/StarPreview.h"

#include <algorithm>

#include "artwork/ExportPlatform.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"

void StarPreview::OnCreate() {
    Hide();
}

void StarPreview::OnStart() {
    if (engine::Prefs::GetInt(kStarPreviewDoneKey) != 0) return;
    if (!Preview && Show) StartRoutine(ShowAfterDelay());
}

// The first start in a run finds Show false and stays quiet; this sets it for the next.
void StarPreview::OnDisable() {
    Show = true;
}

engine::Routine StarPreview::ShowAfterDelay() {
    co_await engine::WaitForSeconds{timeShow};
    ShowBG();
}

void StarPreview::ShowBG() {
    if (!background) return;
    if (showPanel)
        showPanel(*background);
    else
        background->SetActive(true);
}

void StarPreview::Hide() {
    if (background) background->SetActive(false);
}

void StarPreview::StarButton(int indexStar) {
    star = indexStar;
    for (auto& s : stars)
        if (s) s->color = nopeStar;
    // Clamped for colouring only: with five stars, 7 lights all five and -1 none, while `star`
    // keeps the raw value.
    const int selected = std::min<int>(std::max(indexStar, 0), int(stars.size()));
    for (int i = 0; i < selected; ++i)
        if (stars[size_t(i)]) stars[size_t(i)]->color = selectStar;
}

void StarPreview::SendButton() {
    if (star < limitStarSend) {
        engine::Prefs::SetInt(kStarPreviewDoneKey, 1);
        Hide();
        return;
    }
    Hide();
    // Stored before leaving the app, so the prompt stays away even if the user does not return.
    engine::Prefs::SetInt(kStarPreviewDoneKey, 1);
    artwork::OpenOutsideApp(artwork::StorePageUrl(artwork::ExportPlatform::Current().packageId));
}

void StarPreview::LaterButton() {
    Hide();
    Preview = true;
}

void RateUs::OnCreate() {
    PakageName = artwork::ExportPlatform::Current().packageId;
}

void RateUs::RateUS() {
    artwork::OpenOutsideApp(artwork::StorePageUrl(PakageName));
}
