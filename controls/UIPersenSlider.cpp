/*
 * Makes whole-percent text from a slider value: 0.756 gives 75.
 */
#include "controls/UIPersenSlider.h"

#include <string>

std::string UIPersenSlider::Format(float value) const {
    return std::to_string(int(value * 100.0f));
}
