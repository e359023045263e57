/*
 * Keeps a table from stored key to a weakly held texture. Get adds an empty texture, Decode reads
 * the stored text and starts a background decode, and Poll moves finished pixels into the texture
 * and hands them on to the renderer. Callers own the textures, so an entry that no caller holds is
 * erased at the next Poll.
 */
#include "ads/PromotionPictures.h"

#include <future>
#include <map>
#include <memory>

#include "ads/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"

namespace {

using Decoded = std::optional<engine::RgbaImage>;

struct Entry {
    std::weak_ptr<engine::Texture2D> picture;
    engine::PngLimits limits;
    std::shared_ptr<std::future<Decoded>> decode;  // while it runs
    // Stays true after the decode ends, so a picture that failed is not tried again on every call.
    bool asked = false;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

// Runs on a background thread too, so it works from its arguments alone.
Decoded DecodeStored(const std::string& text, const engine::PngLimits& limits) {
    const auto bytes = engine::DecodeBase64(text);
    if (!bytes) return std::nullopt;
    auto image = engine::DecodePngQuietly(*bytes, engine::RowOrder::BottomFirst, limits);
    if (!image) return std::nullopt;
    return std::move(*image);
}

// The texture's name is its key, but after Forget an old texture can share it with a newer one.
// Comparing the handles keeps the old one from starting or reporting the newer one's decode.
Entry* Find(const engine::TextureHandle& picture) {
    if (!picture) return nullptr;
    auto it = Entries().find(picture->Name());
    if (it == Entries().end() || it->second.picture.lock() != picture) return nullptr;
    return &it->second;
}

}  // namespace

engine::TextureHandle PromotionPictures::Get(const StoredImage& entry) {
    auto& entries = Entries();
    if (auto it = entries.find(entry.key); it != entries.end())
        if (engine::TextureHandle picture = it->second.picture.lock()) return picture;
    if (!entry.IsStored()) return nullptr;
    auto picture = engine::Texture2D::Create(0, 0, entry.key);
    entries[entry.key] = Entry{picture, entry.limits, nullptr, false};
    return picture;
}

void PromotionPictures::Decode(const engine::TextureHandle& picture) {
    Entry* entry = Find(picture);
    if (!entry || entry->asked) return;
    entry->asked = true;
    // The store is read here (it is the main thread's); the decode is not.
    entry->decode =
        InBackground<Decoded>([text = engine::Prefs::GetString(picture->Name()),
                               limits = entry->limits] { return DecodeStored(text, limits); });
}

bool PromotionPictures::Decoding(const engine::TextureHandle& picture) {
    const Entry* entry = Find(picture);
    return entry && entry->decode;
}

void PromotionPictures::Poll() {
    auto& entries = Entries();
    // The step is at the loop's end because erase already returns the next entry.
    for (auto it = entries.begin(); it != entries.end();) {
        Entry& entry = it->second;
        engine::TextureHandle picture = entry.picture.lock();
        if (!picture) {
            it = entries.erase(it);  // no one shows it: a decode still running is not waited for
            continue;
        }
        // A wait of zero only asks whether the decode has ended, so the frame does not block.
        if (entry.decode &&
            entry.decode->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Decoded image = entry.decode->get();
            // A future gives its result once, and Decoding reads this pointer, so it is dropped
            // right away.
            entry.decode.reset();
            if (!image) {
                engine::Log::Warning("The stored image \"" + it->first +
                                     "\" is not a picture within its limits");
            } else {
                picture->Adopt(image->width, image->height, std::move(image->pixels));
                // Key and limits are copied, since the entry may be erased before the renderer
                // asks.
                picture->HandPixelsToHost([key = it->first, limits = entry.limits] {
                    // Only should the renderer lose its copy; what is stored then,
                    // where a picture of another size reads as see-through.
                    Decoded again = DecodeStored(engine::Prefs::GetString(key), limits);
                    return again ? std::move(again->pixels) : std::vector<uint8_t>{};
                });
            }
        }
        ++it;
    }
}

// Only the table lets go: whoever shows the old texture keeps it, and a decode still running for
// it never reaches it.
void PromotionPictures::Forget(const std::string& key) {
    Entries().erase(key);
}
