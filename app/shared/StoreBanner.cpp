#include "app/shared/StoreBanner.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"

std::string StoreBanner::Message(engine::StoreProblem problem) {
    return std::string("Drawings can't be saved: ") + engine::StoreProblemText(problem);
}

std::string StoreBanner::DamagedStoreMessage(const std::filesystem::path& keptAs) {
    return "Your drawings were in a damaged file; it was kept as " + keptAs.filename().string();
}

void StoreBanner::OnStart() {
    // Said once: on the first screen that tells it, for as long as it is open.
    const std::filesystem::path& aside = engine::Prefs::Current().MovedAside();
    if (tellsDamagedStore && !damagedStoreTold_ && !aside.empty()) {
        damagedStoreTold_ = true;
        damagedStore_ = DamagedStoreMessage(aside);
    }
    Refresh();
}

void StoreBanner::Refresh() {
    const engine::StoreProblem problem = engine::Prefs::Current().Problem();
    if (shown_ == problem) return;
    shown_ = problem;
    // A store that can't keep drawings matters more than one that was mended.
    const bool failing = problem != engine::StoreProblem::None;
    if (line && failing) line->text = Message(problem);
    if (line && !failing && !damagedStore_.empty()) line->text = damagedStore_;
    if (banner) banner->SetActive(failing || !damagedStore_.empty());
}
