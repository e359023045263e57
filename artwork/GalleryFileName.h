#pragma once

#include <ctime>
#include <string>

namespace artwork {

inline constexpr const char* kGalleryAlbum = "MyPictures";

// "<product name> yyyy-MM-dd_HH-mm-ss.png" for the local time `when` (or with
// another extension: ".pdf" for a page saved as a PDF beside them). Only
// letters, digits, spaces, '-', '_' and '.' of the product name reach the file
// system; anything else (slashes, control bytes, other scripts) becomes '_',
// and a name with nothing left, or one made only of dots, becomes "Picture".
std::string GalleryFileName(const std::string& productName, const std::tm& when,
                            const std::string& extension = ".png");

}  // namespace artwork
