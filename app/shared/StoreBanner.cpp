#include "app/shared/StoreBanner.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"

std::string StoreBanner::Message(engine::StoreProblem problem) {
    return std::string("Drawings can't be saved: ") + engine::StoreProblemText(problem);
}

void StoreBanner::Refresh() {
    const engine::StoreProblem problem = engine::Prefs::Current().Problem();
    if (shown_ == problem) return;
    shown_ = problem;
    if (line && problem != engine::StoreProblem::None) line->text = Message(problem);
    if (banner) banner->SetActive(problem != engine::StoreProblem::None);
}
