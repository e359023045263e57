#pragma once

#include <string>
#include <vector>

#include "canvas/Tintwell.h"
#include "controls/ChoiceRows.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// Shared by the six panels that choose a brush image or a pattern: a row of
// buttons, one per image of the panel's family, copied from `buttonTemplate`
// on start; a click puts that image into the panel's canvas slot. The
// template's child "Picture" (or else its first image view) shows the
// choice, and its child "Ring", hidden but on the current choice, rings it.
//
// Rows that share a card share `rows`: only the row chosen from last rings
// its choice and puts it back into the canvas when the card reopens.
//
// Re-reading an image into the canvas costs a copy of it, so `Cek` and
// `CekLastLoop` let only the first of the selections made while the row is
// built re-read it; after building, every selection does.
class ImageChoicePanel : public engine::Component {
public:
    static constexpr const char* kPictureName = "Picture";
    static constexpr const char* kRingName = "Ring";

    engine::Ref<engine::Button> buttonTemplate;
    engine::Ref<engine::Image> current;             // preview of the current choice
    engine::Ref<engine::SceneObject> buttonParent;  // where the buttons go; this object if unset
    engine::Ref<ChoiceRows> rows;                   // the card's rows, when it has several
    std::string controlIds;  // the buttons' ids are this, a dot and their number
    bool Cek = false, CekLastLoop = false;

    // The buttons made, in the family's order.
    const std::vector<engine::Ref<engine::Button>>& buttons() const { return buttons_; }
    // The button whose ring shows, or -1.
    int RingedButton() const;
    // Whether the canvas paints with this row's choice (the card's row chosen
    // from last; always for a row of its own).
    bool Paints() const { return !rows || rows->Painting() == this; }
    // Rings the current choice while the row paints, none otherwise.
    void ShowRing();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    ImageChoicePanel() = default;
    ImageChoicePanel(const ImageChoicePanel&) = default;

    // Builds the row (two panels do it through a call of their own name).
    void OnStart() override { BuildButtons(); }
    void OnEnable() override;

    // Makes the row of buttons (see the class comment).
    void BuildButtons();
    // Puts entry `index` into the canvas, shows it and remembers it; false
    // when the entry is refused.
    bool Select(int index);
    // A child's choice (a click, or the panel's own operation): the row
    // paints from now on.
    void Choose(int index);

    // The family's size and the picture shown for an entry.
    virtual size_t Count() const = 0;
    virtual engine::TextureHandle Shown(size_t index) const = 0;
    // Writes entry `index` into the canvas slot and points the canvas at it;
    // false when the entry is refused (the canvas then keeps what it had).
    virtual bool Install(gravlin_Tintwell::Tintwell& canvas, size_t index) = 0;
    virtual void Reread(gravlin_Tintwell::Tintwell& canvas) = 0;
    // The current choice's field (named per panel).
    virtual int& CurrentChoice() = 0;
    // The choice the building selects.
    virtual int FirstChoice() { return CurrentChoice(); }
    // Runs with every entry put into the canvas (the brush panels' colour override).
    virtual void ApplySettings(gravlin_Tintwell::Tintwell&) {}

    gravlin_Tintwell::Tintwell* canvas() const { return tintwell_.get(); }

private:
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell_;
    std::vector<engine::Ref<engine::Button>> buttons_;
    std::vector<engine::Ref<engine::SceneObject>> rings_;
};
