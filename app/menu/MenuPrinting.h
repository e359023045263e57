#pragma once

class GrownUpsCorner;

namespace engine {
class Scene;
}

namespace app {

// The grown-ups' corner's "Print" and "Save as PDF" lines: the print dialog
// on every colouring page and drawing slot as the store keeps them, starting
// at the one last opened in the mode the menu shows. A build without
// printing (the web's) has neither line.
void AddMenuPrinting(engine::Scene& scene, GrownUpsCorner& corner, int drawingSlots);

}  // namespace app
