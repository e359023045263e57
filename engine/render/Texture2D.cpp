/*
 * Holds a texture's RGBA bytes in memory, bottom row first, and offers reading, writing, sampling
 * and resizing on them. A texture can also give up its bytes and keep a reload source instead; the
 * writing methods go through TakeBackPixels, which brings the bytes back and drops the source.
 * Nothing is uploaded here: changes of size, content or filter set dirty flags that mark the Host
 * copy as outdated. Sizes pass SizeAllowed before they are stored, and a size of zero is a valid
 * empty texture.
 */
#include "engine/render/Texture2D.h"

#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/TextureUploader.h"

namespace engine {
namespace {

// The size must be above zero. In C++ the remainder keeps the sign of the value, so under Repeat
// -1 % 4 gives -1 and is moved up to 3. Other modes clamp: for size 4, -1 becomes 0 and 4 becomes
// 3.
int WrapCoordinate(int value, int size, WrapMode wrap) {
    if (wrap == WrapMode::Repeat) {
        int m = value % size;
        return m < 0 ? m + size : m;
    }
    return value < 0 ? 0 : (value >= size ? size - 1 : value);
}

// Bytes of one pixel; the image must not be empty.
const uint8_t* Fetch(std::span<const uint8_t> bytes, int width, int height, int x, int y,
                     WrapMode wrap) {
    // The cast comes before the multiplication so that the index is computed in size_t rather than
    // int.
    std::size_t index = (static_cast<std::size_t>(WrapCoordinate(y, height, wrap)) * width +
                         static_cast<std::size_t>(WrapCoordinate(x, width, wrap))) *
                        4;
    return &bytes[index];
}

// Weighted sum of the four pixels around (x, y), in source pixel units where
// pixel centres sit on whole numbers; channels 0..255.
std::array<double, 4> SampleBilinear(std::span<const uint8_t> bytes, int width, int height,
                                     double x, double y, WrapMode wrap) {
    // floor, unlike a cast to int, rounds down below zero too: x = -0.5 gives pixel -1 with weight
    // 0.5, not pixel 0 with a negative weight.
    double fx = std::floor(x), fy = std::floor(y);
    double tx = x - fx, ty = y - fy;
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const uint8_t* p00 = Fetch(bytes, width, height, x0, y0, wrap);
    const uint8_t* p10 = Fetch(bytes, width, height, x0 + 1, y0, wrap);
    const uint8_t* p01 = Fetch(bytes, width, height, x0, y0 + 1, wrap);
    const uint8_t* p11 = Fetch(bytes, width, height, x0 + 1, y0 + 1, wrap);
    std::array<double, 4> out{};
    // Blends along x in both rows, then between the rows along y. Values 0 and 200 with tx 0.25
    // give 50.
    for (int c = 0; c < 4; ++c) {
        double bottom = p00[c] + (p10[c] - p00[c]) * tx;
        double top = p01[c] + (p11[c] - p01[c]) * tx;
        out[c] = bottom + (top - bottom) * ty;
    }
    return out;
}

// Sample positions far outside the image are meaningless and would overflow int.
bool FiniteAndSane(double x, double y) {
    // The limit lies below the largest int, about 2.1e9, and leaves room for the x0 + 1 and y0 + 1
    // of SampleBilinear.
    constexpr double kLimit = 1e9;
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < kLimit && std::fabs(y) < kLimit;
}

bool ValidSize(int width, int height) {
    return width >= 0 && height >= 0;
}

bool WithinLimit(int width, int height) {
    return width <= kMaxTextureSide && height <= kMaxTextureSide;
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string TooLarge(const std::string& name, int width, int height) {
    return "Texture '" + name + "': " + SizeText(width, height) +
           " is larger than the renderer's limit of " + std::to_string(kMaxTextureSide) +
           " pixels a side; it is left empty";
}

// Whether a texture may have this size; logs why not.
bool SizeAllowed(const std::string& name, int width, int height) {
    // Negative sizes are an error, while sizes beyond the limit only earn a warning. Zero passes
    // both checks.
    if (!ValidSize(width, height)) {
        Log::Error("Texture '" + name + "': invalid size " + SizeText(width, height));
        return false;
    }
    if (!WithinLimit(width, height)) {
        Log::Warning(TooLarge(name, width, height));
        return false;
    }
    return true;
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name) : name_(std::move(name)) {
    // A refused size turns into 0 x 0, so the object stays usable as an empty texture. The message
    // takes name_ because name has already been moved from.
    if (!SizeAllowed(name_, width, height)) width = height = 0;
    width_ = width;
    height_ = height;
    bytes_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

Texture2D::~Texture2D() {
    if (uploader_) uploader_->Release(*this);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::string name) {
    return std::make_shared<Texture2D>(width, height, std::move(name));
}

void Texture2D::SetFilter(FilterMode filter) {
    if (filter == filter_) return;
    filter_ = filter;
    // Only the sampling changes: remaking the Host copy would upload every
    // byte again, a stall each time a zoom crosses the filter's threshold.
    filterDirty_ = true;
}

bool Texture2D::CheckReadable() const {
    if (!readable_) Log::Error("Texture '" + name_ + "' is not readable");
    return readable_;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Coordinates outside the image follow the wrap mode here, whereas SetPixel ignores them. An
    // empty image must return early because Fetch needs at least one pixel.
    if (!CheckReadable() || bytes_.empty()) return {};
    const uint8_t* p = Fetch(bytes_, width_, height_, x, y, wrap_);
    return {p[0], p[1], p[2], p[3]};
}

Color Texture2D::GetPixel(int x, int y) const {
    return ToColor(GetPixel32(x, y));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable() || bytes_.empty()) return {0, 0, 0, 0};
    // Subtracting 0.5 puts pixel centres on whole numbers, as SampleBilinear expects. At width 4,
    // u = 0.125 gives exactly 0, the centre of the first pixel, and u = 0 gives -0.5, halfway to
    // its neighbour under the wrap mode.
    double x = static_cast<double>(u) * width_ - 0.5;
    double y = static_cast<double>(v) * height_ - 0.5;
    if (!FiniteAndSane(x, y)) return {0, 0, 0, 0};
    std::array<double, 4> s = SampleBilinear(bytes_, width_, height_, x, y, wrap_);
    return {static_cast<float>(s[0] / 255.0), static_cast<float>(s[1] / 255.0),
            static_cast<float>(s[2] / 255.0), static_cast<float>(s[3] / 255.0)};
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Tested before TakeBackPixels, so a write outside the image does not trigger a reload.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    TakeBackPixels();
    Color32 c = ToColor32(color);
    uint8_t* p = &bytes_[ByteIndex(x, y)];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Texture2D::KeepPixelsOnlyOnHost(PixelSource reload) {
    reload_ = std::move(reload);
    readable_ = false;
    // Not even until the first draw: a picture never shown costs no memory.
    bytes_.clear();
    // clear() keeps the capacity, so this is the step that asks for the memory to be given back.
    bytes_.shrink_to_fit();
    contentDirty_ = true;
}

// Unlike KeepPixelsOnlyOnHost this leaves the bytes in place; while they are there, CopyOfPixels
// and TakeBackPixels use them without calling the source.
void Texture2D::HandPixelsToHost(PixelSource reload) {
    reload_ = std::move(reload);
    readable_ = false;
    contentDirty_ = true;
}

// Works on unreadable textures too. It prefers complete bytes in memory, then asks the reload
// source, and returns an empty vector when neither yields width * height * 4 bytes. The source is
// kept, so the texture's state does not change.
std::vector<uint8_t> Texture2D::CopyOfPixels() const {
    const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
    std::vector<uint8_t> pixels = bytes_.size() == size ? bytes_
                                  : reload_             ? reload_()
                                                        : std::vector<uint8_t>{};
    if (pixels.size() != size) pixels.clear();
    return pixels;
}

// The span points into bytes_, so Reinitialize, Adopt and KeepPixelsOnlyOnHost invalidate it.
std::span<uint8_t> Texture2D::MutableRawData() {
    TakeBackPixels();
    return bytes_;
}

// Must run before a write touches bytes_, which may be empty while a source is set. Bytes still in
// memory win over a reload. If the source returns the wrong size, the texture becomes all zeros,
// so that writes find the full width * height * 4 bytes.
void Texture2D::TakeBackPixels() {
    if (!reload_) return;
    const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
    if (bytes_.size() != size) bytes_ = reload_();
    if (bytes_.size() != size) bytes_.assign(size, 0);
    reload_ = {};  // written to: the bytes are the texture's own again
}

std::span<const uint8_t> Texture2D::ReadableData() const {
    if (!CheckReadable()) return {};
    return bytes_;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!CheckReadable()) return {};
    std::vector<Color32> colors(static_cast<std::size_t>(width_) * height_);
    static_assert(sizeof(Color32) == 4);
    // One block copy suffices because Color32 is four bytes, as asserted above.
    if (!colors.empty()) std::memcpy(colors.data(), bytes_.data(), bytes_.size());
    return colors;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    TakeBackPixels();
    std::size_t expected = static_cast<std::size_t>(width_) * height_;
    // The count must match exactly, 16 colours for a 4 x 4 texture; otherwise no pixel is
    // overwritten.
    if (colors.size() != expected) {
        Log::Error("SetPixels32: texture '" + name_ + "' needs " + std::to_string(expected) +
                   " colours, got " + std::to_string(colors.size()));
        return;
    }
    if (!colors.empty()) std::memcpy(bytes_.data(), colors.data(), bytes_.size());
}

void Texture2D::LoadRawTextureData(const uint8_t* data, std::size_t size) {
    // Has to come before the size check: after KeepPixelsOnlyOnHost bytes_ is empty, and a correct
    // size would be refused.
    TakeBackPixels();
    if (size != bytes_.size() || (size > 0 && data == nullptr)) {
        Log::Error("LoadRawTextureData: texture '" + name_ + "' needs " +
                   std::to_string(bytes_.size()) + " bytes, got " + std::to_string(size));
        return;
    }
    if (size > 0) std::memcpy(bytes_.data(), data, size);
}

// A refused size leaves the old size and pixels in place. Otherwise the content becomes zeros, and
// the reload source is dropped because it describes the old picture.
void Texture2D::Reinitialize(int width, int height) {
    if (!SizeAllowed(name_, width, height)) return;
    width_ = width;
    height_ = height;
    reload_ = {};
    bytes_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    layoutDirty_ = true;
    contentDirty_ = true;
}

void Texture2D::Adopt(int width, int height, std::vector<uint8_t> bytes) {
    if (!SizeAllowed(name_, width, height)) return;
    // Checked before a member changes, so a mismatch keeps the old picture. Matching bytes are
    // moved in rather than copied.
    if (bytes.size() != static_cast<std::size_t>(width) * height * 4) {
        Log::Error("Adopt: texture '" + name_ + "' of " + SizeText(width, height) + " needs " +
                   std::to_string(static_cast<std::size_t>(width) * height * 4) + " bytes, got " +
                   std::to_string(bytes.size()));
        return;
    }
    width_ = width;
    height_ = height;
    reload_ = {};
    bytes_ = std::move(bytes);
    layoutDirty_ = true;
    contentDirty_ = true;
}

TextureHandle Resampled(const Texture2D& source, int width, int height) {
    TextureHandle target = Texture2D::Create(width, height, source.Name());
    target->SetFilter(source.Filter());
    target->SetWrap(source.Wrap());
    if (!source.IsReadable()) {
        Log::Error("Texture '" + source.Name() + "' is not readable");
        return target;
    }
    int sw = source.Width(), sh = source.Height();
    // Create may have refused the size, so the loops use what the target really has; at 0 x 0 they
    // do not run.
    width = target->Width();
    height = target->Height();
    if (sw == 0 || sh == 0) return target;
    std::span<const uint8_t> in = source.RawData();
    std::span<uint8_t> out = target->MutableRawData();
    // Maps target pixel centres onto the source. Going from 4 pixels to 2 the scale is 2: target 0
    // samples at 0.5, the mean of pixels 0 and 1, and target 1 at 2.5, the mean of 2 and 3.
    double scaleX = static_cast<double>(sw) / width, scaleY = static_cast<double>(sh) / height;
    for (int y = 0; y < height; ++y) {
        double sy = (y + 0.5) * scaleY - 0.5;
        for (int x = 0; x < width; ++x) {
            double sx = (x + 0.5) * scaleX - 0.5;
            // Clamp is used whatever the source's wrap mode, so opposite edges do not mix.
            // Enlarging 2 pixels to 4 samples first at -0.25, which then reads pixel 0 twice.
            std::array<double, 4> s = SampleBilinear(in, sw, sh, sx, sy, WrapMode::Clamp);
            uint8_t* p = &out[(static_cast<std::size_t>(y) * width + x) * 4];
            // Rounds to nearest. A blend of bytes stays within 0..255, so the result fits a byte.
            for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>(std::floor(s[c] + 0.5));
        }
    }
    return target;
}

}  // namespace engine
