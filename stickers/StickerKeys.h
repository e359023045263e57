#pragma once

#include <string>
#include <string_view>

namespace stickers {

inline constexpr std::string_view kTextWord = "Text";
inline constexpr std::string_view kImageWord = "Image";

// Field words of the stored values; the letters belong to the stored format.
inline constexpr std::string_view kPositionField = "Posisition";
inline constexpr std::string_view kColorField = "Color";
inline constexpr std::string_view kRotationField = "Rotation";
inline constexpr std::string_view kTextField = "Text";
inline constexpr std::string_view kSizeField = "SizeText";
inline constexpr std::string_view kImageSizeField = "SizeImage";
inline constexpr std::string_view kFontField = "Font Index";
inline constexpr std::string_view kImageIndexField = "Image Index";

// field + sticker name + artwork key, no separators ("PosisitionText1page3").
inline std::string StickerKey(std::string_view field, std::string_view name,
                              std::string_view artworkKey) {
    return std::string(field).append(name).append(artworkKey);
}

// "Sticker Units" + artwork key: "Picture" once the page's stickers are stored
// in the picture's own units; stickers of a page without it were stored in
// the units of the reference screen.
inline constexpr std::string_view kUnitsWord = "Sticker Units";
inline constexpr std::string_view kPictureUnits = "Picture";
inline std::string UnitsKey(std::string_view artworkKey) {
    return std::string(kUnitsWord).append(artworkKey);
}

// "Child Count Text" / "Child Count Image" + artwork key.
inline std::string CountKey(std::string_view word, std::string_view artworkKey) {
    return std::string("Child Count ").append(word).append(artworkKey);
}

}  // namespace stickers
