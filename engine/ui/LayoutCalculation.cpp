/*
 * Computes child boxes and group sizes for linear and grid layouts from plain values, keeping no
 * state between calls. Axis 0 is horizontal and axis 1 vertical, and positions run from the
 * group's left and top edges. A linear layout treats the two axes separately: ChildNeeds settles
 * what one child asks for, GroupNeeds combines the children, and LayOutAxis shares out the space.
 * Boxes come back in the order of the children.
 */
#include "engine/ui/LayoutCalculation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Relies on the alignments being numbered row by row, three to a row. Index 5 is column 2 of row
// 1, which gives 1 horizontally and 0.5 vertically.
float AlignmentOnAxis(ChildAlignment alignment, int axis) {
    const int index = int(alignment);
    return 0.5f * float(axis == 0 ? index % 3 : index / 3);
}

float PaddingStart(const Padding& p, int axis) {
    return axis == 0 ? p.left : p.top;
}
float PaddingTotal(const Padding& p, int axis) {
    return axis == 0 ? p.Horizontal() : p.Vertical();
}

// The offset from the group's start edge that aligns content of `required`
// size (without padding) inside the group.
float StartOffset(const Padding& padding, ChildAlignment alignment, Vector2 groupSize, int axis,
                  float required) {
    // With a group of 200, padding of 10 on both sides and content of 100, the surplus is 80, so
    // centred content starts at 10 + 40 = 50. A negative surplus makes centred content stick out
    // equally past both padded edges.
    const float surplus = Axis(groupSize, axis) - (required + PaddingTotal(padding, axis));
    return PaddingStart(padding, axis) + surplus * AlignmentOnAxis(alignment, axis);
}

struct AxisNeeds {
    float min, preferred, flexible;
};

// A child whose size the group doesn't control asks for exactly its current size. Force expand
// still gives it a flexible weight of at least 1, so its slot can grow while the child itself
// keeps its size.
AxisNeeds ChildNeeds(const LinearLayout& g, const LayoutNeeds& child, int axis) {
    const bool control = axis == 0 ? g.controlChildWidth : g.controlChildHeight;
    const bool expand = axis == 0 ? g.forceExpandWidth : g.forceExpandHeight;
    AxisNeeds n{Axis(child.current, axis), Axis(child.current, axis), 0};
    if (control) {
        n.min = Axis(child.min, axis);
        n.preferred = std::max(n.min, Axis(child.preferred, axis));
        n.flexible = Axis(child.flexible, axis);
    }
    if (expand) n.flexible = std::max(n.flexible, 1.0f);
    return n;
}

AxisNeeds GroupNeeds(const LinearLayout& g, std::span<const LayoutNeeds> children, int axis) {
    const float padding = PaddingTotal(g.padding, axis);
    // True when this axis is not the one the children are lined up on. Across it the largest child
    // decides the need, and along it the needs add up.
    const bool across = g.vertical != (axis == 1);
    // Starting from the padding means that an empty group still asks for its padding.
    AxisNeeds total{padding, padding, 0};
    for (const LayoutNeeds& child : children) {
        const AxisNeeds n = ChildNeeds(g, child, axis);
        if (across) {
            total.min = std::max(total.min, n.min + padding);
            total.preferred = std::max(total.preferred, n.preferred + padding);
            total.flexible = std::max(total.flexible, n.flexible);
        } else {
            total.min += n.min + g.spacing;
            total.preferred += n.preferred + g.spacing;
            total.flexible += n.flexible;
        }
    }
    // The loop added a gap after each child, one too many. Three children of 50 with spacing 10
    // add up to 180, and 170 is right. An empty group added none.
    if (!across && !children.empty()) {
        total.min -= g.spacing;
        total.preferred -= g.spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void Place(LayoutBox& box, int axis, float pos, float size) {
    if (axis == 0) {
        box.x = pos, box.width = size;
    } else {
        box.y = pos, box.height = size;
    }
}

void LayOutAxis(const LinearLayout& g, Vector2 groupSize, std::span<const LayoutNeeds> children,
                int axis, std::vector<LayoutBox>& boxes) {
    const bool control = axis == 0 ? g.controlChildWidth : g.controlChildHeight;
    const float alignment = AlignmentOnAxis(g.childAlignment, axis);
    const float size = Axis(groupSize, axis);
    if (g.vertical != (axis == 1)) {  // across the main axis
        const float inner = size - PaddingTotal(g.padding, axis);
        for (size_t i = 0; i < children.size(); ++i) {
            const AxisNeeds n = ChildNeeds(g, children[i], axis);
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its minimum. With an inner size of 80, a child with minimum 20 and
            // preferred 50 gets 50, or 80 if flexible. The inner max keeps the upper bound from
            // falling below the lower one, which std::clamp requires.
            const float space =
                std::clamp(inner, n.min, n.flexible > 0 ? std::max(n.min, size) : n.preferred);
            const float start = StartOffset(g.padding, g.childAlignment, groupSize, axis, space);
            const float own = Axis(children[i].current, axis);
            if (control) {
                Place(boxes[i], axis, start, space);
            } else {
                // The child keeps its own size and is aligned within its space. The two differ
                // only under force expand.
                Place(boxes[i], axis, start + (space - own) * alignment, own);
            }
        }
        return;
    }
    const AxisNeeds total = GroupNeeds(g, children, axis);
    float pos = PaddingStart(g.padding, axis);
    float flexibleMultiplier = 0;
    // Room beyond the preferred total goes to the flexible children by weight: a surplus of 90
    // over weights 1 and 2 gives 30 and 60. If none is flexible, the whole run of children is
    // shifted by the alignment instead.
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            // The total includes padding, which StartOffset adds itself, so it is taken out here.
            pos = StartOffset(g.padding, g.childAlignment, groupSize, axis,
                              total.preferred - PaddingTotal(g.padding, axis));
        } else {
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minToPreferred = 0;
    // Below the preferred total, children shrink towards their minimum by the same fraction: a
    // size of 150 between totals of 100 and 200 puts each halfway. Under the minimum total the
    // fraction stays 0 and the children run past the end. The test avoids dividing by zero.
    if (total.min != total.preferred) {
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const AxisNeeds n = ChildNeeds(g, children[i], axis);
        const float slot =
            std::lerp(n.min, n.preferred, minToPreferred) + n.flexible * flexibleMultiplier;
        const float own = Axis(children[i].current, axis);
        if (control) {
            Place(boxes[i], axis, pos, slot);
        } else {
            Place(boxes[i], axis, pos + (slot - own) * alignment, own);
        }
        pos += slot + g.spacing;
    }
}

}  // namespace

std::vector<LayoutBox> LayOutLinear(const LinearLayout& group, Vector2 groupSize,
                                    std::span<const LayoutNeeds> children) {
    // Each pass fills only its own axis of a box, so the boxes must exist before the first pass.
    std::vector<LayoutBox> boxes(children.size());
    LayOutAxis(group, groupSize, children, 0, boxes);
    LayOutAxis(group, groupSize, children, 1, boxes);
    return boxes;
}

LayoutSize LinearLayoutSize(const LinearLayout& group, std::span<const LayoutNeeds> children) {
    const AxisNeeds w = GroupNeeds(group, children, 0), h = GroupNeeds(group, children, 1);
    return {{w.min, h.min}, {w.preferred, h.preferred}, {w.flexible, h.flexible}};
}

namespace {

// Rounds up, so 7 children in 3 columns need 3 rows.
int CeilDiv(int n, int d) {
    return d > 0 ? (n + d - 1) / d : n;
}

int FittingCells(float available, float cell, float spacing) {
    const float step = cell + spacing;
    if (step <= 0) return 1;
    // The last cell needs no gap after it, hence the added spacing: 320 with cells of 100 and gaps
    // of 10 gives 330 / 110 = 3. The small extra stops rounding from losing a cell that just fits.
    // At least one cell is returned, so callers can divide by the result.
    return std::max(1, int(std::floor((available + spacing + 0.001f) / step)));
}

}  // namespace

std::vector<LayoutBox> LayOutGrid(const GridLayout& g, Vector2 groupSize, int childCount) {
    std::vector<LayoutBox> boxes;
    // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more.
    if (childCount <= 0) return boxes;
    const int count = std::max(1, g.constraintCount);
    int columns, rows;
    if (g.constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = CeilDiv(childCount, columns);
    } else if (g.constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = CeilDiv(childCount, rows);
    } else {
        columns = FittingCells(groupSize.x - g.padding.Horizontal(), g.cellSize.x, g.spacing.x);
        rows = FittingCells(groupSize.y - g.padding.Vertical(), g.cellSize.y, g.spacing.y);
    }
    const bool horizontal = g.startAxis == GridAxis::Horizontal;
    const int perLine = horizontal ? columns : rows;
    // Counts the columns that get children, so that alignment works on the visible block: two
    // children in a grid of five columns are centred as two.
    const int usedColumns = horizontal ? std::clamp(columns, 1, childCount)
                                       : std::clamp(columns, 1, CeilDiv(childCount, perLine));
    const int usedRows = horizontal ? std::clamp(rows, 1, CeilDiv(childCount, perLine))
                                    : std::clamp(rows, 1, childCount);
    const Vector2 required{float(usedColumns) * g.cellSize.x + float(usedColumns - 1) * g.spacing.x,
                           float(usedRows) * g.cellSize.y + float(usedRows - 1) * g.spacing.y};
    const Vector2 start{StartOffset(g.padding, g.childAlignment, groupSize, 0, required.x),
                        StartOffset(g.padding, g.childAlignment, groupSize, 1, required.y)};
    const bool fromRight =
        g.startCorner == GridCorner::UpperRight || g.startCorner == GridCorner::LowerRight;
    const bool fromBottom =
        g.startCorner == GridCorner::LowerLeft || g.startCorner == GridCorner::LowerRight;
    for (int i = 0; i < childCount; ++i) {
        // With three to a line along the horizontal axis, child 5 lands in column 2 of row 1.
        // Starting from the right mirrors that to column 0.
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        boxes.push_back({start.x + float(column) * (g.cellSize.x + g.spacing.x),
                         start.y + float(row) * (g.cellSize.y + g.spacing.y), g.cellSize.x,
                         g.cellSize.y});
    }
    return boxes;
}

// Without a fixed count, the minimum is one column and the preferred width aims at a square: 10
// children ask for 4 columns. The height comes from the columns that fit the current group width,
// so the width must be settled before the height can be relied on.
LayoutSize GridLayoutSize(const GridLayout& g, Vector2 groupSize, int childCount) {
    const int count = std::max(1, g.constraintCount);
    int minColumns = 1, preferredColumns;
    int rows;
    if (g.constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
        rows = CeilDiv(childCount, count);
    } else if (g.constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(childCount, count);
        rows = count;
    } else {
        preferredColumns = int(std::ceil(std::sqrt(float(childCount))));
        rows = CeilDiv(childCount, FittingCells(groupSize.x - g.padding.Horizontal(), g.cellSize.x,
                                                g.spacing.x));
    }
    const auto width = [&](int columns) {
        return g.padding.Horizontal() + (g.cellSize.x + g.spacing.x) * float(columns) - g.spacing.x;
    };
    const float height =
        g.padding.Vertical() + (g.cellSize.y + g.spacing.y) * float(rows) - g.spacing.y;
    return {{width(minColumns), height}, {width(preferredColumns), height}, {0, 0}};
}

// The preferred size is raised to the minimum if it is smaller, and an unconstrained axis keeps
// its current size.
float FitAxis(FitMode mode, float current, float minSize, float preferredSize) {
    switch (mode) {
        case FitMode::MinSize:
            return minSize;
        case FitMode::PreferredSize:
            return std::max(minSize, preferredSize);
        case FitMode::Unconstrained:
            break;
    }
    return current;
}

}  // namespace engine
