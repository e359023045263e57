#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutCalculation.h"

namespace engine {

// Places the active children of its object (those with a rectangle and not
// ignoring layout) inside its rectangle. Groups run each frame before the UI
// is hit-tested and before it is drawn; a placed child is anchored to the
// group's top-left corner.
class LayoutGroup : public Component {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    virtual std::vector<LayoutBox> Arrange(Vector2 size,
                                           std::span<const LayoutNeeds> children) const = 0;
    virtual LayoutSize Measure(Vector2 size, std::span<const LayoutNeeds> children) const = 0;
};

// Children in a row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    std::vector<LayoutBox> Arrange(Vector2 size,
                                   std::span<const LayoutNeeds> children) const override;
    LayoutSize Measure(Vector2 size, std::span<const LayoutNeeds> children) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LinearLayout Settings() const;
    bool vertical_;
};

class HorizontalLayoutGroup final : public ComponentOf<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    HorizontalLayoutGroup() : ComponentOf(false) {}
};

class VerticalLayoutGroup final : public ComponentOf<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup() : ComponentOf(true) {}
};

// Children in cells of one size.
class GridLayoutGroup final : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    std::vector<LayoutBox> Arrange(Vector2 size,
                                   std::span<const LayoutNeeds> children) const override;
    LayoutSize Measure(Vector2 size, std::span<const LayoutNeeds> children) const override;

private:
    GridLayout Settings() const;
};

}  // namespace engine
