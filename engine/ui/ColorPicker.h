#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

// The colour chooser: a panel over the screen on which the user picks a
// colour from a hue/saturation area, red/green/blue (and optionally alpha)
// sliders or a hexadecimal text. The caller hears every intermediate colour
// through the change callback; OK reports the final colour to both callbacks,
// Cancel reports the starting colour to both. One picker per scene (made by
// BuildColorPicker); Open reaches it through `instance`.
class ColorPicker final : public ComponentOf<ColorPicker> {
public:
    using ColorCallback = std::function<void(Color)>;

    static inline Ref<ColorPicker> instance;

    // Shows the panel. Returns false without opening when the scene has no
    // picker, and when one is already open: that one is then confirmed (as
    // if OK were pressed) and closed, so a second press of the opening
    // button closes the panel.
    static bool Open(Color original, const std::string& title, ColorCallback onColorChanged,
                     ColorCallback onColorSelected, bool useAlpha);
    // Open for a component's own change and confirm handlers, which are
    // skipped once the component is destroyed.
    template <class Owner>
    static bool OpenFor(Owner& owner, Color original, const std::string& title,
                        void (Owner::*onColorChanged)(Color), void (Owner::*onColorSelected)(Color),
                        bool useAlpha) {
        const Ref<Owner> self = &owner;
        return Open(
            original, title,
            [self, onColorChanged](Color c) {
                if (self) (self.get()->*onColorChanged)(c);
            },
            [self, onColorSelected](Color c) {
                if (self) (self.get()->*onColorSelected)(c);
            },
            useAlpha);
    }

    bool isOpen() const { return open_; }
    Color color() const { return color_; }
    bool useAlpha() const { return useAlpha_; }
    // The hexadecimal text last typed could not be read.
    bool hexInvalid() const { return hexInvalid_; }

    // An intermediate colour: shown on every control and reported to the
    // change callback. Channels are clamped to 0..1; without alpha editing
    // the alpha stays the starting one.
    void SetColor(Color c);
    void SetChannel(int channel, float value);  // 0 red .. 3 alpha
    // A point of the hue/saturation area (hue across, saturation upwards) at full value.
    void SetHueSaturation(float hue, float saturation);
    // Applies a typed hexadecimal text. A bad text marks the field invalid and
    // keeps the colour; returns whether it was applied.
    bool SubmitHex(const std::string& text);

    void Confirm();
    void Cancel();

    // The panel's parts, filled in by BuildColorPicker.
    Ref<SceneObject> panel;
    Ref<Text> title;
    Ref<Slider> sliders[4];
    Ref<SceneObject> alphaRow;
    Ref<InputField> hexField;
    Ref<Image> hexFrame;
    Ref<Image> preview;
    Ref<SceneObject> areaMarker;

    void VisitRefs(RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Show();
    void Close(ColorCallback& changed, ColorCallback& selected);
    void Finish(Color final);

    bool open_ = false;
    bool useAlpha_ = false;
    bool hexInvalid_ = false;
    Color original_, color_;
    ColorCallback onChanged_, onSelected_;
};

}  // namespace engine
