/*
 * Brings downloaded pictures into one stored format: the request is awaited, the bytes are decoded
 * and re-encoded in the background, and the text is written only after both have succeeded.
 */
#include "ads/DownloadedImage.h"

#include <span>

#include "ads/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Jpeg.h"
#include "engine/io/Png.h"

using engine::Log;

engine::Result<std::string> StoredImageText(const std::string& bytes,
                                            const engine::PngLimits& limits) {
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()),
                                        bytes.size());
    // The format is recognised from the bytes, not from the address; whatever is not a JPEG goes
    // to the PNG decoder. Decoding and encoding must use the same row order, or the stored picture
    // would be upside down.
    engine::Result<engine::RgbaImage> image =
        engine::LooksLikeJpeg(data)
            ? engine::DecodeJpeg(data, engine::RowOrder::BottomFirst, limits)
            : engine::DecodePngQuietly(data, engine::RowOrder::BottomFirst, limits);
    if (!image) return engine::Error{image.error()};
    engine::Result<std::vector<uint8_t>> png =
        engine::EncodePng(image->pixels, image->width, image->height, engine::RowOrder::BottomFirst,
                          engine::PngSpeed::Fast);
    if (!png) return engine::Error{png.error()};
    return engine::EncodeBase64(*png);
}

// The strings are taken by value because the routine outlives the call that started it. The client
// is only a reference and must stay alive until the routine ends.
engine::Routine FetchStoredPicture(engine::HttpClient& client, std::string url,
                                   engine::HttpOptions options, StoredImage target,
                                   std::string failed, std::string loaded,
                                   std::function<void(bool stored)> done) {
    std::shared_ptr<engine::HttpRequest> request = client.Get(std::move(url), options);
    co_await request->completion;
    if (!request->response().ok) {
        Log::Info(failed);
        if (done) done(false);
        co_return;
    }
    // The worker gets its own copies of the bytes and limits, so the request can be released while
    // it runs.
    auto prepared = InBackground<engine::Result<std::string>>(
        [bytes = request->response().body, limits = target.limits] {
            return StoredImageText(bytes, limits);
        });
    request.reset();
    const engine::WaitUntil decoded = Finished(prepared);
    co_await decoded;
    // The wait above has ended, so this does not block the frame.
    engine::Result<std::string> text = prepared->get();
    if (!text) {
        Log::Info(failed);
        Log::Warning(std::string("The picture \"") + target.key +
                     "\" was not stored: " + text.error());
        if (done) done(false);
        co_return;
    }
    target.SetText(std::move(*text));
    if (!loaded.empty()) Log::Info(loaded);
    if (done) done(true);
}
