#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// Layout groups as pure functions. Positions here are measured from the
// group's TOP-LEFT corner with y pointing DOWN, because groups fill from the
// top; the components turn them into anchored rectangles.

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Where the children sit when they do not fill the group.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What a child asks for along each axis (x = width, y = height).
struct LayoutNeeds {
    Vector2 min;
    Vector2 preferred;
    Vector2 flexible;  // share of the space left after preferred sizes
    Vector2 current;   // the size it has now, kept when the group does not control it
};

struct LayoutBox {
    float x = 0, y = 0, width = 0, height = 0;  // from the group's top-left, y down
    bool operator==(const LayoutBox&) const = default;
};

// What a group asks for itself (for a content size fitter or an outer group).
struct LayoutSize {
    Vector2 min, preferred, flexible;
};

struct LinearLayout {
    bool vertical = false;
    Padding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool controlChildWidth = false, controlChildHeight = false;
    bool forceExpandWidth = true, forceExpandHeight = true;
};

// Along the main axis children get min..preferred sizes as the space allows,
// then their flexible share of what is left; across it, the inner size within
// their min..preferred (or more when flexible). Children the group does not
// size keep their size and are aligned within their slot.
std::vector<LayoutBox> LayOutLinear(const LinearLayout& group, Vector2 groupSize,
                                    std::span<const LayoutNeeds> children);
LayoutSize LinearLayoutSize(const LinearLayout& group, std::span<const LayoutNeeds> children);

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };  // which way cells fill first
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridLayout {
    Padding padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

// Every cell has cellSize; a flexible grid fits as many columns as the width
// allows (at least one).
std::vector<LayoutBox> LayOutGrid(const GridLayout& grid, Vector2 groupSize, int childCount);
// The width need assumes about a square grid when flexible; the height need
// uses the current width to count the rows.
LayoutSize GridLayoutSize(const GridLayout& grid, Vector2 groupSize, int childCount);

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// The size a content size fitter gives one axis.
float FitAxis(FitMode mode, float current, float minSize, float preferredSize);

}  // namespace engine
