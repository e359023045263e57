#include "app/menu/MenuModeView.h"

#include "artwork/ColoringOption.h"

namespace app {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MenuModeView::Refresh() {
    const bool coloring = ColoringOption::option == Option::Coloring;
    SetActive(pagesView, coloring);
    SetActive(difficulty, coloring);
    SetActive(slotsView, !coloring);
    SetActive(coloringMark, coloring);
    SetActive(drawingMark, !coloring);
    if (!heading) return;
    heading->text = coloring ? "Pick a page to colour" : "Pick a sheet to draw on";
    // It shrinks to its box beside the grown-ups' button, on two lines if
    // need be.
    heading->resizeTextForBestFit = true;
    heading->wrap = true;
}

}  // namespace app
