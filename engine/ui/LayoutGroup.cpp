/*
 * Connects the group components to the pure layout functions. Arrange and Measure each copy the
 * component's public fields into a plain settings struct through Settings and pass it on. Nothing
 * is cached, so a changed field takes effect at the next call.
 */
#include "engine/ui/LayoutGroup.h"

namespace engine {

LinearLayout LinearLayoutGroup::Settings() const {
    LinearLayout s;
    s.vertical = vertical_;
    s.padding = padding;
    s.spacing = spacing;
    s.childAlignment = childAlignment;
    s.controlChildWidth = childControlWidth;
    s.controlChildHeight = childControlHeight;
    s.forceExpandWidth = childForceExpandWidth;
    s.forceExpandHeight = childForceExpandHeight;
    return s;
}

std::vector<LayoutBox> LinearLayoutGroup::Arrange(Vector2 size,
                                                  std::span<const LayoutNeeds> children) const {
    return LayOutLinear(Settings(), size, children);
}

// The size is unnamed because a row or column is measured from its children and settings alone.
LayoutSize LinearLayoutGroup::Measure(Vector2, std::span<const LayoutNeeds> children) const {
    return LinearLayoutSize(Settings(), children);
}

GridLayout GridLayoutGroup::Settings() const {
    GridLayout g;
    g.padding = padding;
    g.cellSize = cellSize;
    g.spacing = spacing;
    g.startCorner = startCorner;
    g.startAxis = startAxis;
    g.childAlignment = childAlignment;
    g.constraint = constraint;
    g.constraintCount = constraintCount;
    return g;
}

std::vector<LayoutBox> GridLayoutGroup::Arrange(Vector2 size,
                                                std::span<const LayoutNeeds> children) const {
    // Only the number of children matters, as the cells take cellSize whatever a child asks for.
    return LayOutGrid(Settings(), size, int(children.size()));
}

// The current size is passed on because a flexible grid needs its width to count rows.
LayoutSize GridLayoutGroup::Measure(Vector2 size, std::span<const LayoutNeeds> children) const {
    return GridLayoutSize(Settings(), size, int(children.size()));
}

}  // namespace engine
