#pragma once

#include <string>

#include "engine/ui/Utf8.h"

namespace engine {

// The icon font and the code points of the icons the app shows on its buttons
// (the font ships as a Debian package). Draw an icon as a text label in
// kIconFamily whose text is IconText(icon).
inline constexpr const char* kIconFamily = "FontAwesome";

namespace icon {
inline constexpr char32_t Brush = 0xF1FC;
inline constexpr char32_t Eraser = 0xF12D;
inline constexpr char32_t Fill = 0xF043;  // a drop of paint: bucket fill
inline constexpr char32_t Line = 0xF068;  // a dash: straight lines
inline constexpr char32_t Undo = 0xF0E2;
inline constexpr char32_t Redo = 0xF01E;     // the undo arrow turned the other way
inline constexpr char32_t Back = 0xF060;     // arrow pointing left
inline constexpr char32_t Palette = 0xF042;  // half-filled circle: more colours
inline constexpr char32_t Eyedropper = 0xF1FB;
inline constexpr char32_t Save = 0xF0C7;
inline constexpr char32_t Trash = 0xF1F8;
inline constexpr char32_t Home = 0xF015;
inline constexpr char32_t Star = 0xF005;
inline constexpr char32_t StarOutline = 0xF006;
inline constexpr char32_t Check = 0xF00C;
inline constexpr char32_t Close = 0xF00D;
inline constexpr char32_t Plus = 0xF067;
inline constexpr char32_t Pencil = 0xF040;
inline constexpr char32_t NewPage = 0xF016;  // an empty sheet: start again
inline constexpr char32_t Font = 0xF031;     // text stickers
inline constexpr char32_t Picture = 0xF03E;  // image stickers
inline constexpr char32_t Share = 0xF1E0;
inline constexpr char32_t ZoomIn = 0xF00E;
inline constexpr char32_t ZoomOut = 0xF010;
inline constexpr char32_t Move = 0xF047;       // four arrows: zoom and move the picture
inline constexpr char32_t WholePage = 0xF066;  // arrows pointing in: the whole picture again
inline constexpr char32_t Magic = 0xF0D0;      // glitter
inline constexpr char32_t Lock = 0xF023;
inline constexpr char32_t Shield = 0xF132;  // privacy choices
inline constexpr char32_t VolumeUp = 0xF028;
inline constexpr char32_t VolumeOff = 0xF026;
inline constexpr char32_t Music = 0xF001;
inline constexpr char32_t Gift = 0xF06B;      // rewarded offers
inline constexpr char32_t Sliders = 0xF1DE;   // brush settings drawer
inline constexpr char32_t Blend = 0xF24D;     // two overlapping squares: blended paint
inline constexpr char32_t Print = 0xF02F;     // a printer
inline constexpr char32_t Pdf = 0xF1C1;       // a page marked PDF: save as PDF
inline constexpr char32_t Previous = 0xF053;  // chevrons: the page before, the page after
inline constexpr char32_t Next = 0xF054;

// Every icon above, for checks that the font really has them.
inline constexpr char32_t kAll[] = {
    Brush,   Eraser,  Fill,  Line,        Undo,     Redo,      Back,  Palette,  Eyedropper, Save,
    Trash,   Home,    Star,  StarOutline, Check,    Close,     Plus,  Pencil,   Font,       Picture,
    Share,   ZoomIn,  Magic, Lock,        VolumeUp, VolumeOff, Music, Gift,     Sliders,    Blend,
    NewPage, ZoomOut, Move,  WholePage,   Shield,   Print,     Pdf,   Previous, Next};
}  // namespace icon

inline std::string IconText(char32_t icon) {
    std::string text;
    AppendUtf8(text, icon);
    return text;
}

}  // namespace engine
