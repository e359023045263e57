/*
 * Turns PNG files into RGBA8 pixels and back, using libpng and, where an entry point allows it,
 * png_bands first. A library decode starts with CheckedPngReader, which checks signature, header,
 * size and chunks before pixels are inflated; the rows then go into one image or, one at a time,
 * to a sink. When libpng fails, OnError stores the message in PngState and jumps back to the
 * setjmp of the helper that called it; the helper returns false and its caller builds an Error
 * from the message. PngState therefore has to outlive the PngHandle that points to it. Whole-image
 * library decodes also share one process-wide memory budget.
 */
#include "engine/io/Png.h"

#include <png.h>
#include <zlib.h>

#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/PngBands.h"

namespace engine {
namespace {

// Ancillary chunks are never needed to show a picture: text, profiles and
// unknown chunks are skipped unread (not inflated), and what libpng still
// keeps of the rest is bounded in count and size.
constexpr size_t kMaxChunkBytes = size_t(1) << 20;
constexpr png_uint_32 kMaxKeptChunks = 32;
// libpng expects each name as four letters and a NUL, five bytes apiece, and reads as many as the
// count below says. Change both together.
const png_byte kSkippedChunks[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf\0";
constexpr int kSkippedChunkCount = 6;

// Compressed pixel data a file may carry for its size: its filtered rows twice
// over and a little, far more than any encoder writes. More is refused before
// anything is inflated, so a small file cannot keep the decoder busy for long.
constexpr size_t kCompressedSlack = size_t(64) << 10;

// Everything the libpng callbacks touch. Plain data only: libpng reports errors
// by longjmp, which must not skip C++ destructors.
struct PngState {
    const uint8_t* input = nullptr;
    size_t inputSize = 0;
    // Never passes inputSize, because ReadFromMemory checks before it advances; the subtraction
    // there relies on this.
    size_t inputPos = 0;
    std::vector<uint8_t>* output = nullptr;
    // OnError cuts longer messages to 199 characters and a NUL. It stays empty until libpng
    // reports an error.
    char error[200] = {};
};

// libpng does not expect an error handler to return, so this one leaves by the jump. The message
// is copied first, since the caller reads it after the jump.
void OnError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    std::snprintf(state->error, sizeof state->error, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // recoverable; the image is still sound

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    // Comparing with what is left, rather than adding length to inputPos, cannot overflow.
    if (state->inputSize - state->inputPos < length) png_error(png, "data ends early (truncated)");
    std::memcpy(out, state->input + state->inputPos, length);
    state->inputPos += length;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    // png_error leaves by longjmp, which must not happen inside the catch block while the
    // exception is still being handled. The flag carries the failure out first.
    bool failed = false;
    try {
        state->output->insert(state->output->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    if (failed) png_error(png, "out of memory");
}

// Without a flush function libpng would use its default, which takes the io pointer for a FILE*.
void FlushNothing(png_structp) {}

// Owns the libpng read or write structures.
class PngHandle {
public:
    PngHandle(bool writing, PngState* state) : writing_(writing) {
        png_ = writing ? png_create_write_struct(PNG_LIBPNG_VER_STRING, state, OnError, OnWarning)
                       : png_create_read_struct(PNG_LIBPNG_VER_STRING, state, OnError, OnWarning);
        if (png_) info_ = png_create_info_struct(png_);
    }
    // The destroy functions accept null structures, so this also cleans up a handle whose creation
    // stopped halfway.
    ~PngHandle() {
        if (writing_) {
            png_destroy_write_struct(&png_, &info_);
        } else {
            png_destroy_read_struct(&png_, &info_, nullptr);
        }
    }
    // A copy would destroy the same libpng structures twice.
    PngHandle(const PngHandle&) = delete;
    PngHandle& operator=(const PngHandle&) = delete;

    bool ok() const { return png_ && info_; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    bool writing_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// Reads the header and sets up the conversion to RGBA8. Returns false on error.
bool ReadHeader(png_structp png, png_infop info, const PngLimits& limits, png_uint_32* width,
                png_uint_32* height, size_t* rowBytes) {
    // A jump target is valid only while the function that called setjmp is running, so every
    // helper that calls libpng sets its own. The helpers keep no locals with destructors, which a
    // jump would skip.
    if (setjmp(png_jmpbuf(png))) return false;
    // The error pointer and the io pointer are the same PngState.
    png_set_read_fn(png, png_get_error_ptr(png), ReadFromMemory);
    // Has to come before png_read_info, which then refuses a header over these limits.
    png_set_user_limits(png, png_uint_32(limits.maxWidth), png_uint_32(limits.maxHeight));
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_set_chunk_cache_max(png, kMaxKeptChunks);
    // A count of zero sets the default for chunks libpng does not know; the next call names those
    // it does know and would otherwise read.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks, kSkippedChunkCount);
    png_read_info(png, info);

    int bitDepth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, width, height, &bitDepth, &colorType, &interlace, nullptr, nullptr);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha only where the picture has none of its own after the expansion.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the transforms to info, so the row size read next is that of the output: a 16-bit
    // grey row of 100 pixels takes 200 bytes in the file and 400 here.
    png_read_update_info(png, info);
    *rowBytes = png_get_rowbytes(png, info);
    return true;
}

// Only for files without interlacing. All rows share one buffer, so a sink must use or copy the
// bytes before Row returns.
bool ReadRows(png_structp png, png_uint_32 height, png_bytep row, PngRowSink* sink) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        sink->Row(int(y), row);
    }
    // Done once the rows are: the chunks after them were checked beforehand
    // (CheckChunks), and data after the last row is never inflated.
    return true;
}

// Runs all passes of an interlaced file. The pointer array belongs to the caller, so a jump back
// here skips no destructor.
bool ReadPixels(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);  // the chunks after the pixels: see ReadRows
    return true;
}

bool WritePng(png_structp png, png_infop info, png_bytepp rows, png_uint_32 width,
              png_uint_32 height, PngSpeed* speed, bool dropAlpha) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, png_get_error_ptr(png), WriteToMemory, FlushNothing);
    // With dropAlpha the header says RGB while the rows passed in still hold four bytes a pixel;
    // the filler setting further down bridges the two.
    png_set_IHDR(png, info, width, height, 8, dropAlpha ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (speed && *speed == PngSpeed::Small) {
        png_set_compression_buffer_size(png, 256 * 1024);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
        // Set explicitly because libpng otherwise picks zlib's filtered strategy when row filters
        // are on.
        png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
        png_set_compression_level(png, 9);
    } else if (speed) {
        // EncodePng hands Fast to png_bands, so Fast gets here through EncodePngRgb. One fixed
        // filter spares the per-row choice among all of them.
        png_set_compression_buffer_size(png, 256 * 1024);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_level(png, 1);
    }
    png_write_info(png, info);
    // The fourth byte of every pixel is skipped, not written.
    if (dropAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Flips the picture by ordering pointers, without moving pixels. With three rows and an order
// other than TopFirst, picture row 0 points at buffer row 2 and row 2 at buffer row 0.
std::vector<png_bytep> RowPointers(uint8_t* pixels, png_uint_32 height, size_t rowBytes,
                                   RowOrder order) {
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        const size_t bufferRow = order == RowOrder::TopFirst ? y : height - 1 - y;
        rows[y] = pixels + bufferRow * rowBytes;
    }
    return rows;
}

Error DecodeFailure(const std::string& reason) {
    return Error{"Could not decode PNG image: " + reason};
}

// DecodePng and DecodePngWithLibrary pass their results through here; DecodePngQuietly and
// DecodePngRows do not.
Result<RgbaImage> Logged(Result<RgbaImage> result) {
    if (!result) Log::Error(result.error());
    return result;
}

std::optional<Error> CheckEncodeInput(std::span<const uint8_t> rgba, int width, int height) {
    // Checked before the casts below, where a negative size would become a huge one.
    if (width <= 0 || height <= 0 || width > PNG_USER_WIDTH_MAX || height > PNG_USER_HEIGHT_MAX) {
        return Error{"cannot encode a PNG image of " + std::to_string(width) + "x" +
                     std::to_string(height) + " pixels"};
    }
    // Rows are packed without padding, so 10x5 pixels need exactly 200 bytes; a larger buffer is
    // refused too.
    const size_t expected = size_t(width) * 4 * size_t(height);
    if (rgba.size() != expected) {
        return Error{"pixel buffer holds " + std::to_string(rgba.size()) + " bytes, expected " +
                     std::to_string(expected)};
    }
    return std::nullopt;
}

Result<std::vector<uint8_t>> Encode(std::span<const uint8_t> rgba, int width, int height,
                                    RowOrder order, PngSpeed* speed, bool dropAlpha = false) {
    if (auto invalid = CheckEncodeInput(rgba, width, height)) return std::move(*invalid);
    const size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> out;
    // Only a first guess, which WriteToMemory outgrows if needed: 512x512 pixels are 1048576 bytes
    // and reserve 132096.
    out.reserve(rgba.size() / 8 + 1024);
    PngState state;
    state.output = &out;
    // Declared after out and state, so it is destroyed before the memory it points to.
    PngHandle handle(true, &state);
    if (!handle.ok()) return Error{"out of memory"};
    // libpng takes non-const row pointers but does not write through them.
    auto rows =
        RowPointers(const_cast<uint8_t*>(rgba.data()), png_uint_32(height), rowBytes, order);
    if (!WritePng(handle.png(), handle.info(), rows.data(), png_uint_32(width), png_uint_32(height),
                  speed, dropAlpha)) {
        return Error{std::string("could not encode PNG image: ") + state.error};
    }
    return out;
}

uint32_t BigEndian32(const uint8_t* p) {
    // Each byte is widened to unsigned first; shifted as an int, a top byte of 0x80 or more would
    // reach the sign bit.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The file's chunks up to IEND, whole and with sound checksums, and no more
// compressed pixel data than the header's size allows; the reason otherwise.
std::optional<Error> CheckChunks(std::span<const uint8_t> data) {
    // The smallest start of a file: 8 bytes of signature, 12 of length, type and checksum around a
    // chunk, and 13 of header data.
    if (data.size() < 8 + 12 + 13) return DecodeFailure("data ends early (truncated)");
    // The header data follows the signature (8), the chunk length (4) and the chunk type (4).
    const uint8_t* ihdr = data.data() + 16;
    const uint64_t width = BigEndian32(ihdr), height = BigEndian32(ihdr + 4);
    // Indexed by the PNG colour type; 1 and 5 are not valid types. A palette picture stores one
    // index per pixel, hence one channel.
    static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    const int colorType = ihdr[9];
    const uint64_t channels = colorType >= 0 && colorType <= 6 ? uint64_t(kChannels[colorType]) : 4;
    // Rounds up to whole bytes: 10 pixels of 1 bit give 17 / 8 = 2.
    const uint64_t rowBytes = (width * channels * ihdr[8] + 7) / 8;
    // The extra byte per row is its filter type. An 8-bit RGBA picture of 100x100 has rows of 400
    // bytes, so it may carry 2 * 100 * 401 + 65536 = 145736 bytes.
    const uint64_t budget = 2 * height * (rowBytes + 1) + kCompressedSlack;
    uint64_t compressed = 0;
    for (size_t at = 8;;) {
        if (data.size() - at < 12) return DecodeFailure("data ends early (truncated)");
        const uint32_t size = BigEndian32(&data[at]);
        // Once this holds, the whole chunk lies inside data, so the reads below stay in bounds and
        // the next position is at most data.size().
        if (size > data.size() - at - 12) return DecodeFailure("data ends early (truncated)");
        const uint8_t* typeAndData = &data[at + 4];
        // The checksum covers type and data but not the length, and is stored right after the
        // data.
        if (crc32(0, typeAndData, uInt(size) + 4) != BigEndian32(typeAndData + 4 + size))
            return DecodeFailure("CRC error");
        const std::string_view type(reinterpret_cast<const char*>(typeAndData), 4);
        // The sum grows only for IDAT chunks, as && skips the addition for others, and it runs
        // over all of them, so splitting the data does not avoid the limit.
        if (type == "IDAT" && (compressed += size) > budget)
            return DecodeFailure("more compressed pixel data than a " + std::to_string(width) +
                                 "x" + std::to_string(height) + " picture needs");
        // The only successful way out; bytes after IEND are not looked at.
        if (type == "IEND") return std::nullopt;
        at += size + 12;
    }
}

// A libpng reader past the header checks that every decode shares: signature,
// header, 8-bit RGBA rows after transforms, size limits.
class CheckedPngReader {
public:
    // Stops at the first failure and keeps it in failure_, so callers must look at failure()
    // before they use anything else. The reader points into data, which has to outlive it.
    CheckedPngReader(std::span<const uint8_t> data, const PngLimits& limits)
        : handle_(false, &state_) {
        static const png_byte kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (data.size() < sizeof kSignature || std::memcmp(data.data(), kSignature, 8) != 0) {
            failure_ = DecodeFailure("not a PNG file");
            return;
        }
        state_.input = data.data();
        state_.inputSize = data.size();
        if (!handle_.ok()) {
            failure_ = DecodeFailure("out of memory");
            return;
        }
        if (!ReadHeader(handle_.png(), handle_.info(), limits, &width_, &height_, &rowBytes_)) {
            failure_ = DecodeFailure(state_.error);
            return;
        }
        // Everything after this counts on four bytes per pixel, and the division below needs
        // rowBytes_ to be non-zero.
        if (width_ == 0 || height_ == 0 || rowBytes_ != size_t(width_) * 4) {
            failure_ = DecodeFailure("unsupported image layout");
            return;
        }
        const size_t decodedBytes = rowBytes_ * height_;
        // The division reveals a product that wrapped. With a 32-bit size_t, 65536x65536 pixels
        // give 262144 * 65536, which wraps to 0, and 0 / 262144 is not 65536.
        if (decodedBytes / rowBytes_ != height_ || decodedBytes > limits.maxDecodedBytes) {
            failure_ = DecodeFailure("image of " + std::to_string(width_) + "x" +
                                     std::to_string(height_) + " pixels is too large");
            return;
        }
        // Last because it runs a checksum over the file, while the tests above need only the
        // header. It leaves failure_ empty when the chunks are sound.
        failure_ = CheckChunks(data);
    }

    const std::optional<Error>& failure() const { return failure_; }
    png_structp png() { return handle_.png(); }
    png_infop info() { return handle_.info(); }
    png_uint_32 width() const { return width_; }
    png_uint_32 height() const { return height_; }
    size_t rowBytes() const { return rowBytes_; }
    // Useful only after ReadPixels or ReadRows returned false; before that the message is empty.
    Error ReadFailure() const { return DecodeFailure(state_.error); }

private:
    // Must stay above handle_: members are built in this order and destroyed in reverse, and
    // libpng holds the address of state_.
    PngState state_;
    PngHandle handle_;
    png_uint_32 width_ = 0, height_ = 0;
    size_t rowBytes_ = 0;
    std::optional<Error> failure_;
};

// Pictures decoded whole at the same time (a gallery's interlaced thumbnails,
// each on a thread of its own) wait for each other's memory instead of adding
// up: together they hold at most kWholeDecodeBudget, unless one alone needs more.
constexpr size_t kWholeDecodeBudget = size_t(48) << 20;

class WholeDecodeMemory {
public:
    explicit WholeDecodeMemory(size_t bytes) : bytes_(bytes) {
        std::unique_lock lock(mutex_);
        // Two 3000x3000 pictures need 36000000 bytes each, over the budget of 50331648 together,
        // so the second waits. One of 4000x4000 exceeds it alone and runs once nothing else is in
        // use; without the first condition it would wait forever.
        freed_.wait(lock, [&] { return inUse_ == 0 || inUse_ + bytes_ <= kWholeDecodeBudget; });
        inUse_ += bytes_;
    }
    ~WholeDecodeMemory() {
        {
            std::lock_guard lock(mutex_);
            inUse_ -= bytes_;
        }
        // Waiters need different amounts, so all are woken and each tests again whether it fits.
        freed_.notify_all();
    }
    WholeDecodeMemory(const WholeDecodeMemory&) = delete;
    WholeDecodeMemory& operator=(const WholeDecodeMemory&) = delete;

private:
    size_t bytes_;
    static inline std::mutex mutex_;
    static inline std::condition_variable freed_;
    // Shared by all instances and read or changed only under mutex_.
    static inline size_t inUse_ = 0;
};

// `budgeted`: false when the caller already holds the picture's WholeDecodeMemory.
Result<RgbaImage> DecodeWithLibrary(std::span<const uint8_t> data, RowOrder order,
                                    const PngLimits& limits, bool budgeted = true) {
    CheckedPngReader reader(data, limits);
    if (reader.failure()) return *reader.failure();
    // Reserved after the checks, so a refused file never waits, and given back on return: the
    // budget covers the decoding, not the finished image the caller keeps.
    std::optional<WholeDecodeMemory> memory;
    if (budgeted) memory.emplace(reader.rowBytes() * reader.height());
    RgbaImage image;
    image.width = int(reader.width());
    image.height = int(reader.height());
    try {
        image.pixels.resize(reader.rowBytes() * reader.height());
    } catch (const std::bad_alloc&) {
        return DecodeFailure("out of memory");
    }
    auto rows = RowPointers(image.pixels.data(), reader.height(), reader.rowBytes(), order);
    if (!ReadPixels(reader.png(), rows.data())) return reader.ReadFailure();
    return image;
}

std::optional<Error> DecodeRows(std::span<const uint8_t> data, PngRowSink& sink,
                                const PngLimits& limits) {
    CheckedPngReader reader(data, limits);
    if (reader.failure()) return reader.failure();
    if (png_get_interlace_type(reader.png(), reader.info()) != PNG_INTERLACE_NONE) {
        // Rows of an interlaced file are complete only after the last pass.
        const WholeDecodeMemory memory(reader.rowBytes() * reader.height());
        // Starts over with a reader of its own. It must not reserve again: this thread would wait
        // for the bytes it holds itself.
        auto image = DecodeWithLibrary(data, RowOrder::TopFirst, limits, false);
        if (!image) return Error{image.error()};
        // A sink that declines in Begin is not an error, so this counts as success without any
        // rows.
        if (!sink.Begin(image->width, image->height)) return std::nullopt;
        for (int y = 0; y < image->height; ++y)
            sink.Row(y, &image->pixels[size_t(y) * reader.rowBytes()]);
        return std::nullopt;
    }
    if (!sink.Begin(int(reader.width()), int(reader.height()))) return std::nullopt;
    std::vector<uint8_t> row(reader.rowBytes());
    // The sink may already have received rows when this fails, and they are not taken back.
    if (!ReadRows(reader.png(), reader.height(), row.data(), &sink)) return reader.ReadFailure();
    return std::nullopt;
}

}  // namespace

bool DecodePngRows(std::span<const uint8_t> data, PngRowSink& sink, const PngLimits& limits) {
    // A sink that names a row order takes the picture in one piece through Whole; the rest, and
    // files TryDecode gives no image for, get rows from DecodeRows.
    if (const std::optional<RowOrder> order = sink.WholeImageOrder()) {
        if (auto image = png_bands::TryDecode(data, *order, limits)) {
            // Begin reads the size before the image is moved away. The result is true even if the
            // sink declines.
            if (sink.Begin(image->width, image->height)) sink.Whole(std::move(*image));
            return true;
        }
    }
    // The reason for a failure is dropped here; the caller learns only that it failed.
    return !DecodeRows(data, sink, limits).has_value();
}

Result<RgbaImage> DecodePngWithLibrary(std::span<const uint8_t> data, RowOrder order,
                                       const PngLimits& limits) {
    return Logged(DecodeWithLibrary(data, order, limits));
}

Result<RgbaImage> DecodePngQuietly(std::span<const uint8_t> data, RowOrder order,
                                   const PngLimits& limits) {
    try {
        // No image here is not yet a failure: the library decodes the file again from the start
        // and supplies the error if there is one.
        if (auto image = png_bands::TryDecode(data, order, limits)) return std::move(*image);
    } catch (const std::bad_alloc&) {  // the library path needs less and says why it fails
    }
    return DecodeWithLibrary(data, order, limits);
}

Result<RgbaImage> DecodePng(std::span<const uint8_t> data, RowOrder order,
                            const PngLimits& limits) {
    return Logged(DecodePngQuietly(data, order, limits));
}

Result<std::vector<uint8_t>> EncodePng(std::span<const uint8_t> rgba, int width, int height,
                                       RowOrder order, PngSpeed speed) {
    if (speed == PngSpeed::Fast) {
        // This path does not go through Encode, so it makes the same check itself before png_bands
        // sees the buffer.
        if (auto invalid = CheckEncodeInput(rgba, width, height)) return std::move(*invalid);
        std::vector<uint8_t> png;
        try {
            png = png_bands::Encode(rgba, width, height, order);
        } catch (const std::bad_alloc&) {
            return Error{"could not encode PNG image: out of memory"};
        }
        // A PNG file is never empty, so an empty result can stand for failure.
        if (png.empty()) return Error{"could not encode PNG image: compression failed"};
        return png;
    }
    return Encode(rgba, width, height, order, &speed);
}

Result<std::vector<uint8_t>> EncodePngRgb(std::span<const uint8_t> rgba, int width, int height,
                                          RowOrder order, PngSpeed speed) {
    // The input still has four bytes a pixel and the alpha is discarded. Every speed goes through
    // libpng here.
    return Encode(rgba, width, height, order, &speed, true);
}

Result<std::vector<uint8_t>> EncodePngWithLibraryDefaults(std::span<const uint8_t> rgba, int width,
                                                          int height, RowOrder order) {
    // A null speed makes WritePng leave libpng's own filter and compression settings alone.
    return Encode(rgba, width, height, order, nullptr);
}

}  // namespace engine
