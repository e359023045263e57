#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Png.h"
#include "printing/PageLayout.h"

namespace printing {

// Makes one-page PDFs of pictures.
class PdfMaker {
public:
    virtual ~PdfMaker() = default;
    // `picture` (rows from the top; opaque, its alpha is not read) on a page
    // as `layout` places it, titled `title`. nullopt, with the reason in
    // `error`, when the document cannot be made.
    virtual std::optional<std::vector<uint8_t>> Make(const engine::RgbaImage& picture,
                                                     const PageLayout& layout,
                                                     const std::string& title,
                                                     std::string& error) = 0;
};

}  // namespace printing
