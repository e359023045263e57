/*
 * Puts ids on UI objects and reports where those objects can be seen, in pixels from the window's
 * top left. ControlsOnScreen walks the boxes that CollectUiBoxes gathers and keeps their order,
 * bottom first. FindControlOnScreen and ControlListJson both lean on that order: a later entry
 * with the same id replaces the earlier one, so a list must not be reordered before it is passed
 * on.
 */
#include "engine/ui/ControlId.h"

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// "paint.swatch.2" before "paint.swatch.10": runs of digits compare as numbers.
struct NaturalLess {
    // Digit runs compare by length and then as text, so no number is parsed and a long run cannot
    // overflow: of swatch.2 and swatch.10, the one-digit run sorts first. Leading zeros count as
    // length, so 07 sorts after 9, and only identical ids are equal as map keys.
    bool operator()(const std::string& a, const std::string& b) const {
        size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            if (std::isdigit(static_cast<unsigned char>(a[i])) &&
                std::isdigit(static_cast<unsigned char>(b[j]))) {
                const size_t ei = a.find_first_not_of("0123456789", i);
                const size_t ej = b.find_first_not_of("0123456789", j);
                // A run that reaches the end leaves ei as npos; substr cuts the oversized length
                // to what is left.
                const std::string_view na = std::string_view(a).substr(i, ei - i);
                const std::string_view nb = std::string_view(b).substr(j, ej - j);
                if (na.size() != nb.size()) return na.size() < nb.size();
                if (na != nb) return na < nb;
                i = ei == std::string::npos ? a.size() : ei;
                j = ej == std::string::npos ? b.size() : ej;
                continue;
            }
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
        }
        return a.size() - i < b.size() - j;
    }
};

}  // namespace

SceneObject& WithId(SceneObject& object, std::string id) {
    ControlId* control = object.GetComponent<ControlId>();
    if (!control) control = &object.AddComponent<ControlId>();
    control->id = std::move(id);
    return object;
}

std::vector<ShownControl> ControlsOnScreen(float screenWidth, float screenHeight) {
    std::vector<UiBox> boxes;
    CollectUiBoxes(screenWidth, screenHeight, boxes);
    std::vector<ShownControl> shown;
    const Rect window{0, 0, screenWidth, screenHeight};
    for (const UiBox& box : boxes) {
        const ControlId* control = box.object->GetComponent<ControlId>();
        if (!control || !control->enabled() || control->id.empty()) continue;
        Rect seen = Intersection(box.screen, window);
        if (box.clip) seen = Intersection(seen, *box.clip);
        // A box that only touches an edge has no area left and is dropped.
        if (seen.width <= 0 || seen.height <= 0) continue;
        // Screen pixels count from the bottom; the scripts' from the top.
        shown.push_back(
            {control->id, {seen.x, screenHeight - seen.y - seen.height, seen.width, seen.height}});
    }
    return shown;
}

std::optional<ShownControl> FindControlOnScreen(const std::string& id, float screenWidth,
                                                float screenHeight) {
    std::optional<ShownControl> topmost;
    for (ShownControl& control : ControlsOnScreen(screenWidth, screenHeight))
        if (control.id == id) topmost = std::move(control);
    return topmost;
}

std::string ControlListJson(const std::vector<ShownControl>& controls) {
    std::map<std::string, Rect, NaturalLess> topmost;
    for (const ShownControl& control : controls) topmost[control.id] = control.window;
    std::string out = "[";
    for (const auto& [id, r] : topmost) {
        // ordered_json keeps the keys in the order written here; plain json would sort them by
        // name.
        const nlohmann::ordered_json entry = {
            {"id", id}, {"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
        out += (out.size() > 1 ? ",\n " : "\n ") + entry.dump();
    }
    return out + "\n]\n";
}

}  // namespace engine
