#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Places the controls that float beside the sheet, each group a line of
// equal buttons: the picture tools, the save, share and print buttons and the
// zoom buttons. Held wide they stand in columns: the picture tools at the
// left, save, share and print at the right under the top bar, and the zoom
// buttons under those where the window is tall enough, else beside them. Held
// upright they stand in rows: the picture tools and save, share and print
// under the top bar, the zoom buttons over the palette. The sheet keeps its
// drawing clear of all of them (SheetFit), so no part of a page lies under a
// button. A notice over the sheet (the store's banner, on a canvas of its own
// that scales as the screen's) goes under the top bar clear of every group:
// held wide between the columns, upright under the rows.
class FloatingControls final : public engine::ComponentOf<FloatingControls> {
public:
    struct Group {
        engine::Ref<engine::SceneObject> object;
        float button = 96, gap = 12;  // its buttons' size and the gap between them
    };

    engine::Ref<engine::SceneObject> topBar, palette;
    Group pictureTools, exportButtons, zoomButtons;
    engine::Ref<engine::SceneObject> notice;
    float noticeWidth = 820, noticeHeight = 72;  // at most; narrower where room is short
    static constexpr float kMargin = 16;         // from the window's sides, the bars and each other

    // The groups placed, for SheetFit to keep clear of.
    std::vector<engine::SceneObject*> Placed() const;

    void VisitRefs(engine::RefVisitor& visit) override;

protected:
    void OnStart() override { OnUpdate(); }
    // After the bars have their rows for the window (PaintingLayout), before
    // the sheet is fitted (SheetFit, late).
    void OnUpdate() override;

private:
    // Lays the group's buttons out in a row or a column; its size follows.
    static void Line(const Group& group, bool row);
    static float Length(const Group& group);
    // Centred on the screen at `y` from the top, within [left, right].
    void PlaceNotice(float y, float left, float right, float screenWidth);
};
