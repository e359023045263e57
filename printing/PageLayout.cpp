/*
 * Fits a picture onto paper by turning the page to suit its shape, scaling it to the room inside
 * the margins and centring it.
 */
#include "printing/PageLayout.h"

#include <algorithm>

namespace printing {

PageLayout LayOutPicture(int pictureWidth, int pictureHeight, const Paper& paper, double margin) {
    PageLayout page;
    const bool landscape = pictureWidth > pictureHeight;
    page.pageWidth = landscape ? paper.height : paper.width;
    page.pageHeight = landscape ? paper.width : paper.height;
    // Returns the page size with an empty picture, avoiding a division by zero below.
    if (pictureWidth <= 0 || pictureHeight <= 0) return page;
    const double roomW = std::max(0.0, page.pageWidth - 2 * margin);
    const double roomH = std::max(0.0, page.pageHeight - 2 * margin);
    // 2048 x 1280 in 720 x 540: min(0.3516, 0.4219) gives 720 x 450.
    const double scale = std::min(roomW / pictureWidth, roomH / pictureHeight);
    page.width = pictureWidth * scale;
    page.height = pictureHeight * scale;
    page.x = (page.pageWidth - page.width) / 2;
    page.y = (page.pageHeight - page.height) / 2;
    return page;
}

}  // namespace printing
