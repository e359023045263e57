#pragma once

#include "app/shared/PrintablePage.h"

namespace app {

// The page on the canvas now, for the print dialog: the picture with its
// stickers as they lie, or the page's outlines alone; never the screen's
// controls.
PrintablePage CanvasPrintPage();

}  // namespace app
