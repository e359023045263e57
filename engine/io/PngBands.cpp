/*
 * Writes and reads RGBA pictures as PNGs cut into row bands that can be worked on side by side.
 * Encode filters and deflates the bands into one IDAT chunk apiece, joins them in order and adds
 * the combined Adler-32 in a last small IDAT. TryDecode checks chunks and header, inflates the
 * bands into separate buffers, compares the checksum, and only then undoes the filter into the
 * shared picture. Both take the band borders from CutIntoBands, so writer and reader have to
 * change together. Inside ForEachBand a callback writes to its own band's slots or rows; joining
 * happens afterwards.
 */
#include "engine/io/PngBands.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>

#include "engine/io/Background.h"

namespace engine::png_bands {
namespace {

// With another value here TryDecode would return nothing for taller files already written, because
// it compares their band count with this layout.
constexpr int kBands = 16;
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kFilterNone = 0, kFilterSub = 1;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Appends a whole chunk: length, type, data, CRC of type and data.
void AppendChunk(std::vector<uint8_t>& out, const char* type, std::span<const uint8_t> data) {
    PutU32(out, uint32_t(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, uint32_t(crc32(0, out.data() + typeAt, uInt(data.size() + 4))));
}

// Bands side by side, one thread per core; the bytes do not depend on which
// thread did a band.
void ForEachBand(int bands, const std::function<void(int)>& fn) {
    // The qualified name is needed: the local function hides the shared one of the same name.
    engine::ForEachBand(bands, int(std::thread::hardware_concurrency()), fn);
}

struct Band {
    // Counted in PNG rows, top first, whatever the order of the pixel buffer.
    int firstRow = 0, rows = 0;
    std::vector<uint8_t> chunk;  // the finished IDAT chunk
    // Checksum of this band's filtered bytes alone; 1 is the Adler-32 of no data.
    uLong adler = 1;
    // adler32_combine needs this length to append the band's checksum to the one before it.
    size_t filteredBytes = 0;
    bool ok = true;
};

// Spreads the rows evenly, with no empty band since there are never more bands than rows. For
// height 40 the borders fall at 0, 2, 5, 7 and so on, giving bands of 2 and 3 rows in turn. The
// 64-bit product keeps height * b from overflowing.
std::vector<Band> CutIntoBands(int height) {
    const int bands = std::min(kBands, height);
    std::vector<Band> out(bands);
    for (int b = 0; b < bands; ++b) {
        out[b].firstRow = int(int64_t(height) * b / bands);
        out[b].rows = int(int64_t(height) * (b + 1) / bands) - out[b].firstRow;
    }
    return out;
}

// Filters the band's rows into one buffer, then deflates that buffer in a single call. Only the
// first band carries the zlib header and only the last one ends the stream, so the chunks' data
// joined in order reads as one zlib stream.
void EncodeBand(Band& band, bool first, bool last, std::span<const uint8_t> rgba, int width,
                int height, RowOrder order) {
    const size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> filtered(band.rows * (rowBytes + 1));
    for (int r = 0; r < band.rows; ++r) {
        const int y = band.firstRow + r;  // PNG row, top first
        const size_t source = order == RowOrder::TopFirst ? y : height - 1 - y;
        const uint8_t* in = rgba.data() + source * rowBytes;
        uint8_t* out = filtered.data() + r * (rowBytes + 1);
        out[0] = kFilterSub;
        // The first pixel has no left neighbour, so Sub leaves it unchanged.
        std::memcpy(out + 1, in, 4);
        // Differences wrap at 256: 3 after 250 is stored as 9, and 250 + 9 wraps back to 3 on
        // decoding.
        for (size_t i = 4; i < rowBytes; ++i) out[1 + i] = uint8_t(in[i] - in[i - 4]);
    }
    band.filteredBytes = filtered.size();
    band.adler = adler32(1, filtered.data(), uInt(filtered.size()));

    z_stream z{};
    // Negative window bits mean raw deflate, without a zlib header or trailer that would break the
    // joined stream in the middle.
    deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> data;
    if (first) data = {0x78, 0x01};  // zlib header: deflate, 32K window, fastest
    const size_t header = data.size();
    // The extra 16 bytes leave room for the empty block that a full flush appends.
    data.resize(header + deflateBound(&z, filtered.size()) + 16);
    z.next_in = filtered.data();
    z.avail_in = uInt(filtered.size());
    z.next_out = data.data() + header;
    z.avail_out = uInt(data.size() - header);
    // A full flush ends on a byte border and forgets the history, so the next band never refers
    // back into this one and can be inflated alone.
    band.ok = deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH) == (last ? Z_STREAM_END : Z_OK) &&
              z.avail_in == 0;
    // total_out counts what deflate wrote and not the two header bytes in front.
    data.resize(header + z.total_out);
    deflateEnd(&z);
    band.chunk.reserve(data.size() + 12);
    AppendChunk(band.chunk, "IDAT", data);
}

// Points into the file's bytes, so it is valid only while they are.
struct Chunk {
    std::string_view type;
    const uint8_t* data;
    uint32_t size;
};

// Splits the file into chunks and checks every CRC; nothing on any fault.
std::optional<std::vector<Chunk>> ReadChunks(std::span<const uint8_t> file) {
    if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) return std::nullopt;
    std::vector<Chunk> chunks;
    size_t at = 8;
    while (at + 12 <= file.size()) {
        const uint32_t size = GetU32(&file[at]);
        // The loop condition keeps the subtraction from going below zero, and comparing this way
        // round avoids adding an untested length to the offset.
        if (size > file.size() - at - 12) return std::nullopt;
        const uint8_t* typeAndData = &file[at + 4];
        if (crc32(0, typeAndData, uInt(size + 4)) != GetU32(typeAndData + 4 + size)) {
            return std::nullopt;
        }
        chunks.push_back({std::string_view(reinterpret_cast<const char*>(typeAndData), 4),
                          typeAndData + 4, size});
        at += size + 12;
        if (chunks.back().type == "IEND") break;
    }
    // Bytes after IEND refuse the file too.
    if (chunks.empty() || chunks.back().type != "IEND" || at != file.size()) return std::nullopt;
    return chunks;
}

}  // namespace

// Expects a positive size and a buffer of width * height * 4 bytes, which it doesn't check. An
// empty result means that a band failed to compress.
std::vector<uint8_t> Encode(std::span<const uint8_t> rgba, int width, int height, RowOrder order) {
    std::vector<Band> bands = CutIntoBands(height);
    const int count = int(bands.size());
    ForEachBand(count, [&](int b) {
        EncodeBand(bands[b], b == 0, b == count - 1, rgba, width, height, order);
    });

    std::vector<uint8_t> out(kSignature, kSignature + 8);
    std::vector<uint8_t> ihdr;
    PutU32(ihdr, uint32_t(width));
    PutU32(ihdr, uint32_t(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive, progressive
    AppendChunk(out, "IHDR", ihdr);
    uLong adler = 1;
    // Room for the trailer chunk (12 bytes of framing and 4 of checksum) and the empty IEND (12).
    size_t total = out.size() + 12 + 4 + 12;
    for (const Band& band : bands) {
        if (!band.ok) return {};
        total += band.chunk.size();
    }
    out.reserve(total);
    for (const Band& band : bands) {
        // Must run in file order, as the combined checksum depends on which bytes come first.
        adler = adler32_combine(adler, band.adler, z_off_t(band.filteredBytes));
        out.insert(out.end(), band.chunk.begin(), band.chunk.end());
    }
    std::vector<uint8_t> trailer;
    PutU32(trailer, uint32_t(adler));
    AppendChunk(out, "IDAT", trailer);
    AppendChunk(out, "IEND", {});
    return out;
}

std::optional<RgbaImage> TryDecode(std::span<const uint8_t> data, RowOrder order,
                                   const PngLimits& limits) {
    auto chunks = ReadChunks(data);
    if (!chunks || chunks->front().type != "IHDR" || chunks->front().size != 13)
        return std::nullopt;
    const uint8_t* ihdr = chunks->front().data;
    const uint32_t width = GetU32(ihdr), height = GetU32(ihdr + 4);
    if (ihdr[8] != 8 || ihdr[9] != 6 || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] != 0) {
        return std::nullopt;
    }
    if (width == 0 || height == 0 || width > uint32_t(limits.maxWidth) ||
        height > uint32_t(limits.maxHeight) ||
        size_t(width) * height * 4 > limits.maxDecodedBytes) {
        return std::nullopt;  // the full decoder reports it
    }
    std::vector<Chunk> idats;
    for (size_t i = 1; i < chunks->size(); ++i) {
        const Chunk& chunk = (*chunks)[i];
        // In PNG an upper-case first letter marks a chunk that decoders must understand: PLTE is
        // refused here, while tEXt before the pixels is skipped.
        const bool critical = chunk.type[0] >= 'A' && chunk.type[0] <= 'Z';
        if (chunk.type == "IDAT") {
            idats.push_back(chunk);
        } else if (!idats.empty() && chunk.type != "IEND") {
            return std::nullopt;  // anything between or after the pixels: leave it to libpng
        } else if (critical && chunk.type != "IEND") {
            // A second header, a palette or a chunk no decoder may skip: libpng
            // decides, so that this path never takes a file libpng refuses.
            return std::nullopt;
        }
    }
    // Pixel bands, then the 4-byte Adler-32 trailer chunk.
    if (idats.size() < 2 || idats.back().size != 4 || idats.front().size < 2) return std::nullopt;
    // Only the exact band layout Encode writes, so no band can inflate to more
    // than its share of the picture.
    const std::vector<Band> layout = CutIntoBands(int(height));
    const size_t bandCount = idats.size() - 1;
    if (bandCount != layout.size()) return std::nullopt;
    const size_t rowBytes = size_t(width) * 4, filteredRow = rowBytes + 1;

    RgbaImage image;
    image.width = int(width);
    image.height = int(height);
    // Sized before any thread starts, so that bands can fill separate rows of it without a lock.
    image.pixels.resize(rowBytes * height);
    std::vector<uLong> adlers(bandCount, 1);
    std::vector<size_t> rowsOf(bandCount, 0);
    std::vector<std::vector<uint8_t>> filtered(bandCount);
    // Chars and not bools: vector<bool> packs flags into shared bytes, which threads could not set
    // independently.
    std::vector<char> ok(bandCount, 0);

    ForEachBand(int(bandCount), [&](int b) {
        const Chunk& chunk = idats[b];
        const uint8_t* in = chunk.data;
        uInt size = chunk.size;
        if (b == 0) {
            // Deflate method, header divisible by 31, no preset dictionary. Encode's 0x78 0x01
            // passes: 0x7801 is 30721, or 31 * 991.
            if ((in[0] & 0x0F) != 8 || (uint32_t(in[0]) << 8 | in[1]) % 31 != 0 || (in[1] & 0x20)) {
                return;
            }
            in += 2;
            size -= 2;
        }
        z_stream z{};
        if (inflateInit2(&z, -15) != Z_OK) return;
        const size_t expected = size_t(layout[b].rows) * filteredRow;
        std::vector<uint8_t>& out = filtered[b];
        out.resize(expected + 1);  // one spare byte shows a band that holds too much
        z.next_in = const_cast<uint8_t*>(in);
        z.avail_in = size;
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        const int rc = inflate(&z, Z_SYNC_FLUSH);
        const bool last = size_t(b) == bandCount - 1;
        // Only the last band holds a final block. The others just run out of input, which inflate
        // reports as Z_OK or Z_BUF_ERROR.
        const bool ended = last ? rc == Z_STREAM_END : (rc == Z_OK || rc == Z_BUF_ERROR);
        const size_t produced = z.total_out;
        inflateEnd(&z);
        if (!ended || z.avail_in != 0 || produced != expected) return;
        out.resize(produced);
        adlers[b] = adler32(1, out.data(), uInt(produced));
        rowsOf[b] = produced / filteredRow;
        ok[b] = 1;
    });
    size_t rows = 0;
    uLong adler = 1;
    for (size_t b = 0; b < bandCount; ++b) {
        if (!ok[b]) return std::nullopt;
        rows += rowsOf[b];
        adler = adler32_combine(adler, adlers[b], z_off_t(filtered[b].size()));
    }
    if (rows != height || adler != GetU32(idats.back().data)) return std::nullopt;

    std::vector<size_t> firstRow(bandCount, 0);
    // Running sum of the rows before each band: 2, 3, 2 rows start at 0, 2, 5.
    for (size_t b = 1; b < bandCount; ++b) firstRow[b] = firstRow[b - 1] + rowsOf[b - 1];
    // Sub looks only to the left within a row, so the bands can be restored independently.
    ForEachBand(int(bandCount), [&](int b) {
        for (size_t r = 0; r < rowsOf[b]; ++r) {
            const uint8_t* in = filtered[b].data() + r * filteredRow;
            const size_t y = firstRow[b] + r;
            uint8_t* out =
                image.pixels.data() + (order == RowOrder::TopFirst ? y : height - 1 - y) * rowBytes;
            if (in[0] == kFilterNone) {
                std::memcpy(out, in + 1, rowBytes);
            } else if (in[0] == kFilterSub) {
                std::memcpy(out, in + 1, 4);
                // Adds to the restored pixel on the left, so the bytes must be done from left to
                // right.
                for (size_t i = 4; i < rowBytes; ++i) out[i] = uint8_t(in[1 + i] + out[i - 4]);
            } else {
                ok[b] = 0;  // filters that need the row above: the full decoder does them
                return;
            }
        }
    });
    // One refused band discards the whole picture, including rows already restored.
    if (std::find(ok.begin(), ok.end(), 0) != ok.end()) return std::nullopt;
    return image;
}

}  // namespace engine::png_bands
