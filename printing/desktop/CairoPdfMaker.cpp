/*
 * Turns an RGBA picture into a one-page PDF held in memory. Make checks the pixel buffer, opens a
 * PDF surface that streams into a byte vector through Append, copies the picture into a cairo
 * image with OpaqueImage and paints it where the layout says. Cairo keeps errors in its objects,
 * so Make reads the status once, after the drawing and the finishing, and returns either the whole
 * document or nothing.
 */
#include "printing/desktop/CairoPdfMaker.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstring>
#include <memory>

namespace printing {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo calls this with each piece of the PDF, in order; closure is the vector Make passed in,
// which must outlive the surface.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// The picture as cairo's 24-bit surface: one 32-bit word a pixel, 0xXXRRGGBB
// in the machine's byte order.
Surface OpaqueImage(const engine::RgbaImage& picture) {
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height),
                  cairo_surface_destroy);
    // A surface in error has no pixels to write. It is returned as it is: setting it as the source
    // puts the error on the context, where Make finds it.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return image;
    // Cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards.
    cairo_surface_flush(image.get());
    unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* from = &picture.pixels[size_t(y) * size_t(picture.width) * 4];
        // Rows are stepped by cairo's stride, which may be more than width * 4. A pixel 0x12,
        // 0x34, 0x56 is stored as 0xff123456.
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < picture.width; ++x, from += 4)
            row[x] = 0xff000000u | uint32_t(from[0]) << 16 | uint32_t(from[1]) << 8 | from[2];
    }
    cairo_surface_mark_dirty(image.get());
    return image;
}

}  // namespace

std::optional<std::vector<uint8_t>> CairoPdfMaker::Make(const engine::RgbaImage& picture,
                                                        const PageLayout& layout,
                                                        const std::string& title,
                                                        std::string& error) {
    // OpaqueImage reads width * height * 4 bytes unchecked, so a buffer of another size must stop
    // here. The product is taken in size_t, as int could overflow on a large picture.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != size_t(picture.width) * size_t(picture.height) * 4) {
        error = "the picture is empty";
        return std::nullopt;
    }
    std::vector<uint8_t> document;
    {
        // The inner scope destroys the surface before document is returned, as the surface writes
        // to it by address.
        Surface pdf(cairo_pdf_surface_create_for_stream(Append, &document, layout.pageWidth,
                                                        layout.pageHeight),
                    cairo_surface_destroy);
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_CREATOR, "Tintwell Paint");
        Surface image = OpaqueImage(picture);
        Context page(cairo_create(pdf.get()), cairo_destroy);
        // Moving before scaling keeps x and y in points. The scale is points a pixel: a layout 720
        // wide for 1440 pixels gives 0.5.
        cairo_translate(page.get(), layout.x, layout.y);
        cairo_scale(page.get(), layout.width / picture.width, layout.height / picture.height);
        cairo_set_source_surface(page.get(), image.get(), 0, 0);
        // Smooth when the printer enlarges it, as the screen shows it.
        cairo_pattern_set_filter(cairo_get_source(page.get()), CAIRO_FILTER_GOOD);
        cairo_paint(page.get());
        cairo_show_page(page.get());
        const cairo_status_t drawn = cairo_status(page.get());
        page.reset();
        // Finishing writes what remains of the PDF, so the surface's status counts only after it.
        // A drawing error is preferred, being the earlier one.
        cairo_surface_finish(pdf.get());
        const cairo_status_t finished = cairo_surface_status(pdf.get());
        const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : finished;
        if (status != CAIRO_STATUS_SUCCESS) {
            error = cairo_status_to_string(status);
            return std::nullopt;
        }
    }
    return document;
}

}  // namespace printing
