#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/host/Host.h"
#include "engine/render/Color32.h"

namespace engine {

class TextureUploader;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// The largest side a texture may have: what every renderer the app runs on
// takes. A larger size is refused with a warning, never allocated.
inline constexpr int kMaxTextureSide = 8192;

// An RGBA32 image in main memory with a lazily created copy in the Host.
//
// Layout: width * height * 4 bytes, red, green, blue, alpha; row 0 is the BOTTOM
// row of the picture, byte index (y * width + x) * 4. Texture coordinate (0, 0)
// is pixel (0, 0). The canvas buffer has the same layout, so it is loaded
// without conversion.
//
// Ownership: textures are shared (materials, sprites, UI images and their
// creators hold a TextureHandle); the last holder frees the memory and the Host
// copy. A texture is neither copyable nor movable: the uploader keeps its address.
//
// Host copy: the renderer creates it at the first draw and uploads the bytes.
// After that, changes reach the screen only through Apply(), which costs exactly
// one upload at the next draw however often it is called in between.
class Texture2D {
public:
    Texture2D(int width, int height, std::string name = {});
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    static std::shared_ptr<Texture2D> Create(int width, int height, std::string name = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter);
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap) { wrap_ = wrap; }

    // A texture that is not readable refuses CPU reads (logs an error and reads
    // as empty / transparent black); writes and uploads still work.
    bool IsReadable() const { return readable_; }
    void SetReadable(bool readable) { readable_ = readable; }

    // Pixel (x, y); coordinates outside the image follow the wrap mode. Channels
    // are byte / 255. An empty texture reads as transparent black.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Bilinear sample at texture coordinate (u, v): pixel centres sit at
    // ((x + 0.5) / width, (y + 0.5) / height); neighbours follow the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    // Rounded to bytes (ChannelToByte); coordinates outside are ignored.
    void SetPixel(int x, int y, Color color);

    // All pixels in buffer order (row 0 at the bottom).
    std::vector<Color32> GetPixels32() const;
    // Needs exactly width * height colours; otherwise logs an error and changes nothing.
    void SetPixels32(std::span<const Color32> colors);

    // The bytes for a CPU read without a copy: empty (and the unreadable error
    // logged) when the texture is not readable, like GetPixels32.
    std::span<const uint8_t> ReadableData() const;
    // The raw bytes, width * height * 4.
    std::span<const uint8_t> RawData() const { return bytes_; }
    // Writing takes back a host-only texture's bytes (see KeepPixelsOnlyOnHost).
    std::span<uint8_t> MutableRawData();
    // Needs exactly width * height * 4 bytes; otherwise logs an error and changes nothing.
    void LoadRawTextureData(const uint8_t* data, std::size_t size);
    void LoadRawTextureData(std::span<const uint8_t> data) {
        LoadRawTextureData(data.data(), data.size());
    }

    // Schedules one upload of the current bytes at the next draw.
    void Apply() { contentDirty_ = true; }

    // For pictures that are only drawn (stickers, buttons): the texture drops
    // its own bytes now, `reload` (e.g. decoding the picture file again) gives
    // them for each upload, and they are dropped again once the host has
    // them. The texture becomes unreadable: CPU reads are refused. Writing to
    // it takes the bytes back for good.
    using PixelSource = std::function<std::vector<uint8_t>()>;
    void KeepPixelsOnlyOnHost(PixelSource reload);
    // The same for pixels just made (drawn text): the bytes the texture holds
    // go to the host at the next draw and are dropped then, so they are made
    // once; `reload` gives them only when the host needs them again.
    void HandPixelsToHost(PixelSource reload);
    // A copy of the pixels for a one-off CPU use, also of a host-only
    // texture (its source is read once more, and nothing is kept): width *
    // height * 4 bytes, or empty when there are none.
    std::vector<uint8_t> CopyOfPixels() const;

    // New size; the pixels become transparent black and the Host copy is remade.
    // Negative sizes log an error, sizes past kMaxTextureSide a warning, and
    // neither changes anything.
    void Reinitialize(int width, int height);

    // New size and these pixels (width * height * 4 bytes, row 0 at the
    // bottom), taken as they are, without a copy: for a picture decoded
    // elsewhere. Sizes as for Reinitialize; a wrong byte count logs an error;
    // both change nothing.
    void Adopt(int width, int height, std::vector<uint8_t> bytes);

    // For the renderer and tests: whether the next draw uploads.
    bool NeedsUpload() const { return contentDirty_; }
    TextureId HostId() const { return hostId_; }

private:
    friend class TextureUploader;
    std::size_t ByteIndex(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               4;
    }
    bool CheckReadable() const;
    void TakeBackPixels();

    std::string name_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> bytes_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Repeat;
    bool readable_ = true;
    PixelSource reload_;  // set: the bytes live on the host only

    // Host copy, managed by TextureUploader.
    TextureUploader* uploader_ = nullptr;
    TextureId hostId_ = 0;
    bool contentDirty_ = true;  // bytes changed since the last upload
    bool layoutDirty_ = true;   // size changed: the Host copy must be remade
    bool filterDirty_ = false;  // filter changed: the Host copy keeps its bytes
};

using TextureHandle = std::shared_ptr<Texture2D>;

// Bilinear scale of `source` to width x height, as when drawing it stretched
// onto a target of that size. Target pixel (x, y) samples the source at
// ((x + 0.5) * sw / width - 0.5, (y + 0.5) * sh / height - 0.5) in source pixel
// units, with neighbours clamped to the edge (whatever the wrap mode); each
// channel is the weighted sum of the four bytes, computed in double and rounded
// half up. The source is not changed; the result is a new readable texture with
// the source's name, filter and wrap mode. A non-readable or empty source gives
// a transparent texture of the asked size (with the unreadable error logged).
TextureHandle Resampled(const Texture2D& source, int width, int height);

}  // namespace engine
