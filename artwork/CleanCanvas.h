#pragma once

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// Keeps one picture of an empty canvas (the blank-canvas image) in the store:
// Clear puts it back on the canvas, and the gallery recognises stored artwork
// equal to it as blank.
class CleanCanvas : public engine::ComponentOf<CleanCanvas> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell;  // from PaintManager on start

    // Empties the canvas (to the blank-canvas image when one is stored) and
    // removes every sticker. The stored artwork stays as it is until a save.
    void Clear();
    // Captures the current canvas as the blank-canvas image.
    void Clean();
    // The capture routine: writes the canvas at the end of the frame.
    engine::Routine Save();

protected:
    void OnStart() override;
};
