#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderMath.h"

namespace engine {

// A value between minValue and maxValue chosen along the slider's own
// rectangle: a press on the track jumps to the value under the pointer and a
// drag follows it (also outside the rectangle, stopping at the ends).
// fillRect is stretched from the start to the value, handleRect is anchored
// at the value.
class Slider final : public ComponentOf<Slider, Selectable>,
                     public IBeginDragHandler,
                     public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<SceneObject> fillRect;
    Ref<SceneObject> handleRect;
    Event<float> onValueChanged;

    // Always inside the range (and whole when asked).
    float value() const;
    // Reports a change of the kept value through onValueChanged.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    void VisitRefs(RefVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    SliderRange Range() const { return {minValue, maxValue, wholeNumbers}; }
    void Set(float value, bool notify);
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();

    float value_ = 0;
};

}  // namespace engine
