#pragma once

#include <array>
#include <string>

#include "engine/base/Math.h"

namespace engine {

// The look of every screen in one place: bright colours, round corners, big
// touch targets and rounded, readable fonts. Screens read Theme::Current()
// instead of spelling out their own values.
struct Theme {
    // Colours (0..1 floats, as image views and labels carry them).
    Color background{1.00f, 0.97f, 0.88f, 1};  // warm cream
    Color panel{1.00f, 1.00f, 1.00f, 0.92f};   // white cards and drawers
    Color field{0.93f, 0.93f, 0.96f, 1};       // wells on cards: fields, tracks, boxes
    Color primary{0.20f, 0.60f, 1.00f, 1};     // sky blue buttons
    Color secondary{1.00f, 0.45f, 0.60f, 1};   // pink
    Color accent{1.00f, 0.80f, 0.10f, 1};      // sunflower: selection, stars
    Color success{0.30f, 0.80f, 0.35f, 1};
    Color danger{1.00f, 0.35f, 0.30f, 1};
    Color text{0.20f, 0.16f, 0.30f, 1};  // deep plum, softer than black
    Color textOnPrimary{1, 1, 1, 1};
    Color shadow{0, 0, 0, 0.18f};
    Color desk{0.76f, 0.84f, 0.92f, 1};  // soft blue round a sheet of paper: not paper, not a bar

    // Tints a button multiplies its image with in each state.
    Color normalTint{1, 1, 1, 1};
    Color highlightedTint{0.96f, 0.96f, 0.96f, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // The swatches of the colour palette: sixteen bright colours, then white,
    // two greys and black (byte values over 255, so a swatch paints exact bytes).
    std::array<Color, 20> swatches{{
        {230 / 255.0f, 25 / 255.0f, 45 / 255.0f, 1},    // red
        {255 / 255.0f, 90 / 255.0f, 30 / 255.0f, 1},    // tomato
        {255 / 255.0f, 150 / 255.0f, 0 / 255.0f, 1},    // orange
        {255 / 255.0f, 215 / 255.0f, 0 / 255.0f, 1},    // yellow
        {190 / 255.0f, 225 / 255.0f, 30 / 255.0f, 1},   // lime
        {60 / 255.0f, 180 / 255.0f, 75 / 255.0f, 1},    // green
        {0 / 255.0f, 130 / 255.0f, 70 / 255.0f, 1},     // forest
        {0 / 255.0f, 170 / 255.0f, 160 / 255.0f, 1},    // teal
        {40 / 255.0f, 190 / 255.0f, 240 / 255.0f, 1},   // sky
        {30 / 255.0f, 100 / 255.0f, 230 / 255.0f, 1},   // blue
        {60 / 255.0f, 50 / 255.0f, 170 / 255.0f, 1},    // indigo
        {140 / 255.0f, 60 / 255.0f, 200 / 255.0f, 1},   // purple
        {220 / 255.0f, 50 / 255.0f, 180 / 255.0f, 1},   // magenta
        {255 / 255.0f, 120 / 255.0f, 170 / 255.0f, 1},  // pink
        {255 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1},  // peach
        {140 / 255.0f, 80 / 255.0f, 40 / 255.0f, 1},    // brown
        {1, 1, 1, 1},                                   // white
        {190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1},  // light grey
        {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1},  // dark grey
        {0, 0, 0, 1},                                   // black
    }};

    // Shapes, in canvas units of the 1280 x 800 reference screen.
    float cornerRadius = 24;       // buttons and cards
    float smallCornerRadius = 12;  // text fields, chips
    float borderWidth = 4;
    float minTouchSize = 64;  // nothing a finger must hit is smaller
    float buttonSize = 96;    // a tool button
    float spacing = 16;
    float padding = 24;

    // Fonts: family names found through fontconfig.
    std::string bodyFont = "Comic Neue";
    std::string titleFont = "Andika";
    std::string iconFont = "FontAwesome";
    int bodySize = 32;
    int smallSize = 24;
    int titleSize = 56;
    int iconSize = 48;

    // The theme every screen uses; tests may change it.
    static Theme& Current();
};

}  // namespace engine
