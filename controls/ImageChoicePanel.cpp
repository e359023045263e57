/*
 * Builds a row of picture buttons and carries each selection to the canvas. A click enters through
 * Choose, which calls Select and then tells the card's rows; reopening calls Select alone, and
 * only for the row that paints. Select writes the canvas first and updates the preview, the index
 * and the ring only if the entry was accepted.
 */
#include "controls/ImageChoicePanel.h"

#include <string>

#include "canvas/PaintManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/ControlId.h"

namespace {

// Searches depth first, so a match nested in an earlier child wins over a later direct child; the
// root itself is not tested.
engine::SceneObject* ChildNamed(engine::SceneObject& root, const std::string& name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (engine::SceneObject* found = ChildNamed(*child, name)) return found;
    }
    return nullptr;
}

engine::Image* PictureOf(engine::SceneObject& button) {
    if (engine::SceneObject* picture = ChildNamed(button, ImageChoicePanel::kPictureName))
        if (auto* image = picture->GetComponent<engine::Image>()) return image;
    return button.GetComponentInChildren<engine::Image>(true);
}

}  // namespace

void ImageChoicePanel::OnEnable() {
    // The first enabling comes before start: the canvas is not known yet.
    // A row the card does not paint with leaves the canvas to the one it does.
    if (!tintwell_ || !Paints()) return;
    Select(CurrentChoice());
}

void ImageChoicePanel::BuildButtons() {
    tintwell_ = gravlin_Tintwell::PaintManager::tintwell;
    if (!tintwell_) engine::Log::Error("No Tintwell assigned at " + name());
    if (!buttonTemplate) {
        engine::Log::Error("No buttonTemplate assigned at " + name());
        return;
    }
    engine::SceneObject& parent = buttonParent ? *buttonParent : gameObject();
    engine::Ref<ImageChoicePanel> self = this;
    for (size_t i = 0; i < Count(); ++i) {
        engine::SceneObject& made =
            engine::Engine::Instantiate(buttonTemplate->gameObject(), &parent, true);
        if (engine::Image* picture = PictureOf(made)) picture->texture = Shown(i);
        if (!controlIds.empty()) engine::WithId(made, controlIds + "." + std::to_string(i));
        engine::SceneObject* ring = ChildNamed(made, kRingName);
        if (ring) ring->SetActive(false);
        // Pushed even when null, so that positions in both lists stay equal to the entry's index.
        buttons_.push_back(made.GetComponent<engine::Button>());
        rings_.push_back(ring);
        // Runs once per button, but only the first pass re-reads: it finds Cek false and sets it
        // to true, so the following passes skip Reread.
        Select(FirstChoice());
        if (engine::Button* button = buttons_.back().get())
            button->onClick.Add([self, i] {
                if (self) self->Choose(int(i));
            });
    }
    // With Cek false and CekLastLoop true, Select sets Cek to false again after each Reread, so
    // later selections all re-read.
    Cek = false;
    CekLastLoop = true;
    if (tintwell_) ApplySettings(*tintwell_);
    // Joining makes this row the painting one, so among the rows of a card the last to finish
    // building wins.
    if (rows) rows->Join(*this);
}

bool ImageChoicePanel::Select(int index) {
    if (index < 0 || size_t(index) >= Count()) {
        if (Count() > 0)
            engine::Log::Warning("No entry " + std::to_string(index) + " at " + name() +
                                 ": the choice is kept");
        return false;
    }
    if (tintwell_) {
        if (!Install(*tintwell_, size_t(index))) return false;
        if (!Cek) {
            Reread(*tintwell_);
            Cek = !CekLastLoop;
        }
        ApplySettings(*tintwell_);
    }
    if (current) current->texture = Shown(size_t(index));
    CurrentChoice() = index;
    // In a card where another row still paints, this hides the rings here; Choose then moves the
    // mark and rings the new choice.
    ShowRing();
    return true;
}

void ImageChoicePanel::Choose(int index) {
    // A refused entry leaves the canvas as it was, and the card's ring with it.
    if (Select(index) && rows) rows->Choose(*this);
}

void ImageChoicePanel::ShowRing() {
    // No button has index -1, so a row that does not paint hides all its rings.
    const int ringed = Paints() ? CurrentChoice() : -1;
    for (size_t i = 0; i < rings_.size(); ++i)
        if (rings_[i]) rings_[i]->SetActive(int(i) == ringed);
}

int ImageChoicePanel::RingedButton() const {
    for (size_t i = 0; i < rings_.size(); ++i)
        if (rings_[i] && rings_[i]->activeSelf()) return int(i);
    return -1;
}

void ImageChoicePanel::VisitRefs(engine::RefVisitor& v) {
    v(buttonTemplate);
    v(current);
    v(buttonParent);
    v(rows);
    v(tintwell_);
    v(buttons_);
    v(rings_);
}
