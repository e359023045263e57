#pragma once

#include "printing/Paper.h"

namespace printing {

// Paper kept free all round, in points: 12 mm, more than any home printer
// needs, so nothing of the picture is cut.
inline constexpr double kMarginPoints = 12 * 72 / 25.4;

// Where a picture lies on its page, in points from the page's top-left corner.
struct PageLayout {
    double pageWidth = 0, pageHeight = 0;  // the paper, turned as the picture needs
    double x = 0, y = 0, width = 0, height = 0;
    bool landscape() const { return pageWidth > pageHeight; }
};

// A picture of pictureWidth x pictureHeight pixels on `paper`: landscape when
// the picture is wider than tall, else upright; as large as fits inside the
// margin, keeping its shape, in the middle of the page.
PageLayout LayOutPicture(int pictureWidth, int pictureHeight, const Paper& paper,
                         double margin = kMarginPoints);

}  // namespace printing
