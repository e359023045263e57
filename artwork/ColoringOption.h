#pragma once

#include "engine/core/Component.h"

enum class Option { Coloring = 0, Drawing = 1 };
enum class Level { Easy = 0, Medium = 1 };

// The mode, difficulty and page chosen in the menu and read by the painting
// scene. The choice lives in statics so that it outlasts the menu scene; it is
// reset only when the process starts again.
class ColoringOption final : public engine::ComponentOf<ColoringOption> {
public:
    static inline Level level = Level::Easy;
    static inline Option option = Option::Coloring;
    static inline int index = 0;

    // Click handlers of the menu's mode and difficulty controls.
    void OnColoring() { option = Option::Coloring; }
    void OnDrawing() { option = Option::Drawing; }
    void OnEasy() { level = Level::Easy; }
    void OnMedium() { level = Level::Medium; }
};
