#pragma once

#include "printing/PdfMaker.h"

namespace printing {

// PDFs through cairo's PDF surface: the picture embedded once, losslessly,
// at its own resolution, scaled onto the page.
class CairoPdfMaker final : public PdfMaker {
public:
    std::optional<std::vector<uint8_t>> Make(const engine::RgbaImage& picture,
                                             const PageLayout& layout, const std::string& title,
                                             std::string& error) override;
};

}  // namespace printing
