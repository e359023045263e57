/*
 * Keeps the text and picture stickers of a page as separate entries in a settings store and builds
 * them back from there. Saving writes the fields of each sticker under a name made from its
 * position in the list, then the count, then the units entry. Loading goes the other way through
 * one shared template: the count decides which names are tried, and callbacks read the fields that
 * differ between text and pictures. Both layers of an artwork key share one units entry, so a page
 * still in screen units has to have both layers loaded before either is saved.
 */
#include "stickers/StickerLayerStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "stickers/StickerKeys.h"
#include "stickers/StickerNaming.h"
#include "stickers/StickerNumbers.h"
#include "stickers/StickerText.h"

namespace stickers {

namespace {

// Handed to GetInt as its default, so that one call tells a usable int from an entry that is none.
// The price is that a stored value equal to the lowest int also counts as unreadable.
constexpr int kNoInt = std::numeric_limits<int>::min();

// Reads the entries of one stored sticker and says what was wrong with them.
class StoredSticker {
public:
    // Keeps a reference and views, no copies: the store, the name and the key must outlive this
    // object. LoadLayer meets this by building it inside the loop, after the name it points to.
    StoredSticker(const engine::SettingsStore& store, std::string_view word, std::string_view name,
                  std::string_view artworkKey)
        : store_(store), word_(word), name_(name), artworkKey_(artworkKey) {}

    std::string Key(std::string_view field) const { return StickerKey(field, name_, artworkKey_); }

    // The numbers under `field`, or nullopt (logged) when missing or unreadable.
    std::optional<std::vector<float>> Numbers(std::string_view field, size_t count) const {
        const std::string key = Key(field);
        if (!store_.HasKey(key)) {
            Missing(field);
            return std::nullopt;
        }
        const std::string text = store_.GetString(key);
        // The expected count matters to the parser because a comma may be a separator or a decimal
        // mark: "12,5,-3,25" read as two numbers gives 12.5 and -3.25.
        auto numbers = ParseNumbers(text, count);
        if (!numbers) Unreadable(field, text);
        return numbers;
    }

    // A float entry; missing reads as `fallback` silently, as the store's default.
    float Float(std::string_view field, float fallback) const {
        const std::string key = Key(field);
        if (!store_.HasKey(key)) return fallback;
        // HasKey has already ruled out a missing entry, so an empty result here means that
        // something is stored but is not a finite number, which is worth a warning.
        if (const std::optional<float> value = Stored<float>(key)) return *value;
        Unreadable(field, StoredText(key));
        return fallback;
    }

    // An int entry in [low, high]; missing reads as `fallback` silently.
    int Int(std::string_view field, int low, int high, int fallback) const {
        const std::string key = Key(field);
        if (!store_.HasKey(key)) return fallback;
        // With the lower bound of 0 that the callers pass, kNoInt fails the range test below just
        // as a real number outside it does. A count of 0 makes high -1, so no index passes and the
        // fallback is returned.
        const int value = store_.GetInt(key, kNoInt);
        if (value >= low && value <= high) return value;
        // An entry that is no int is quoted as its stored text, while an int outside the range is
        // quoted as the number, such as "4" for a list of four fonts.
        Unreadable(field, value == kNoInt ? store_.GetString(key) : std::to_string(value));
        return fallback;
    }

    // An int or float entry brought into [low, high] (logged when it was
    // outside); missing or unreadable reads as `fallback`.
    template <class Number>
    Number Clamped(std::string_view field, Number low, Number high, Number fallback) const {
        const std::string key = Key(field);
        if (!store_.HasKey(key)) return fallback;
        const std::optional<Number> value = Stored<Number>(key);
        if (!value) {
            Unreadable(field, StoredText(key));
            return fallback;
        }
        // std::clamp needs low to be no greater than high, which the caller has to ensure. A size
        // of 1000 in 16..400 becomes 400, and a size of 3 becomes 16.
        const Number clamped = std::clamp(*value, low, high);
        // Comparing floats exactly is right here, because clamp hands back an inside value
        // unchanged.
        if (clamped != *value)
            engine::Log::Warning(Who() + ": " + std::string(field) + " " + NumberText(*value) +
                                 " is outside " + NumberText(low) + ".." + NumberText(high) +
                                 "; it is " + NumberText(clamped));
        return clamped;
    }

    // Stored text that needs cleaning still comes back, without the characters that were removed:
    // "a\nb" is returned as "ab". The fallback is for a missing entry.
    std::string Text(std::string_view field, std::string_view fallback) const {
        const std::string key = Key(field);
        if (!store_.HasKey(key)) return std::string(fallback);
        const std::string text = store_.GetString(key);
        std::string clean = CleanStickerText(text);
        if (clean != text) Unreadable(field, text);
        return clean;
    }

    // Logs and changes nothing; the caller keeps the template's value by not assigning the field.
    void OutsideRange(std::string_view field, std::string_view range) const {
        engine::Log::Warning(Who() + ": " + std::string(field) + " is outside " +
                             std::string(range) + "; it keeps the template's value");
    }

private:
    template <class Number>
    std::optional<Number> Stored(const std::string& key) const {
        // The two kinds need different markers for "no value": an int has no NaN, so the lowest
        // int stands in for it.
        if constexpr (std::is_same_v<Number, int>) {
            const int value = store_.GetInt(key, kNoInt);
            return value == kNoInt ? std::nullopt : std::optional<int>(value);
        } else {
            // NaN as the default folds three cases into one test: an entry that is no number, a
            // stored NaN and a stored infinity all fail isfinite.
            const float value = store_.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
            return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
        }
    }
    // What a key holds, as text for a log line: a float that is no number
    // ("nan", "inf") reads as such, not as an empty string.
    std::string StoredText(const std::string& key) const {
        // An entry that is plain text gives the default 0 here, passes both tests and is then
        // quoted as the store holds it.
        const float value = store_.GetFloat(key, 0);
        if (std::isnan(value)) return "nan";
        if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
        return store_.GetString(key);
    }
    static std::string NumberText(int value) { return std::to_string(value); }
    static std::string NumberText(float value) { return FormatNumber(value); }

    std::string Who() const {
        return "Stored " + std::string(word_ == kTextWord ? "text" : "picture") + " sticker " +
               std::string(name_) + " of " + std::string(artworkKey_);
    }
    void Missing(std::string_view field) const {
        engine::Log::Warning(Who() + " has no " + std::string(field) +
                             "; it keeps the template's value");
    }
    // The value is cleaned before it is logged, so control characters from the store don't reach
    // the log: "NaN,\x01zz" is shown as "NaN,zz".
    void Unreadable(std::string_view field, std::string_view value) const {
        engine::Log::Warning(Who() + ": " + std::string(field) + " \"" + CleanStickerText(value) +
                             "\" is not readable; it keeps the template's value");
    }

    const engine::SettingsStore& store_;
    std::string_view word_, name_, artworkKey_;
};

// Scales before it shifts, since the offsets are already in picture units. With scale 1.6 and no
// offset, (-340, 100) becomes (-544, 160).
void MoveOntoPicture(const LegacyFrame& legacy, float& x, float& y) {
    x = x * legacy.scale + legacy.offsetX;
    y = y * legacy.scale + legacy.offsetY;
}

// Both ends count as inside. NaN fails either comparison and is therefore refused.
bool IsColorPart(float value) {
    return value >= 0 && value <= 1;
}

// How many stickers the layer's count names, at most kMaxStoredStickers; 0
// when none or the count is not usable. `capped` says that it was more.
int StoredCount(const engine::SettingsStore& store, std::string_view word,
                std::string_view artworkKey, bool* capped = nullptr) {
    const int count = store.GetInt(CountKey(word, artworkKey), 0);
    // Taken from the raw count, because after the clamp a count of exactly the maximum and a
    // larger one look the same.
    if (capped) *capped = count > kMaxStoredStickers;
    return std::clamp(count, 0, kMaxStoredStickers);
}

// Writes the count and removes the entries of stickers past it.
void WriteCount(engine::SettingsStore& store, std::string_view word, std::string_view artworkKey,
                size_t count, std::initializer_list<std::string_view> fields) {
    // The old count has to be read before the new one replaces it, or the loop would not know
    // which names to clear. Going from 3 stickers to 2 clears index 2; a layer that grew or kept
    // its length clears nothing. StoredCount also bounds the loop when the old count is huge.
    const int before = StoredCount(store, word, artworkKey);
    for (size_t i = count; i < size_t(before); ++i) {
        const std::string name = SequenceName(word, i);
        for (std::string_view field : fields) store.DeleteKey(StickerKey(field, name, artworkKey));
    }
    store.SetInt(CountKey(word, artworkKey), int(count));
}

// A value other than "Picture", like a missing entry, means screen units.
bool StoredInPictureUnits(const engine::SettingsStore& store, std::string_view artworkKey) {
    return store.GetString(UnitsKey(artworkKey)) == kPictureUnits;
}

// Whether anything at all is stored for the sticker `name`.
bool AnythingStored(const engine::SettingsStore& store, std::string_view name,
                    std::string_view artworkKey, std::initializer_list<std::string_view> fields) {
    // One field is enough: a sticker with just a position stored is still loaded, and its other
    // fields get their defaults.
    return std::any_of(fields.begin(), fields.end(), [&](std::string_view field) {
        return store.HasKey(StickerKey(field, name, artworkKey));
    });
}

// The stored layer in sequence: each sticker starts as the template, takes
// its stored position, then the fields `readRest` reads; `toPicture` moves a
// sticker stored in the reference screen's units onto the picture.
template <class Values, class ReadRest, class ToPicture>
std::optional<std::vector<Values>> LoadLayer(const engine::SettingsStore& store,
                                             std::string_view word, std::string_view artworkKey,
                                             std::initializer_list<std::string_view> fields,
                                             const Values& templ, ReadRest&& readRest,
                                             ToPicture&& toPicture) {
    // Some ten reads a sticker: one snapshot of the store, not one lock a key.
    const engine::SettingsStore::ReadTogether together(store);
    bool capped = false;
    const int count = StoredCount(store, word, artworkKey, &capped);
    // Leaves before the units are looked at, so a page without stickers doesn't log that it was
    // placed on the picture.
    if (count == 0) return std::nullopt;
    const bool legacy = !StoredInPictureUnits(store, artworkKey);
    if (legacy)
        engine::Log::Info("Stickers " + CountKey(word, artworkKey) +
                          " were stored in screen units; they are placed on the picture");
    std::vector<Values> layer;
    int unstored = 0;
    for (int i = 0; i < count; ++i) {
        const std::string name = SequenceName(word, size_t(i));
        if (!AnythingStored(store, name, artworkKey, fields)) {
            ++unstored;
            continue;
        }
        const StoredSticker stored(store, word, name, artworkKey);
        // Starting from a copy of the template means that a field which can't be read needs no
        // further handling: it is simply not assigned.
        Values s = templ;
        if (auto position = stored.Numbers(kPositionField, 2)) {
            s.x = (*position)[0];
            s.y = (*position)[1];
        }
        readRest(stored, s);
        // Comes after readRest because the stored size is first checked against a range in the
        // stored units and only then scaled.
        if (legacy) toPicture(s);
        layer.push_back(std::move(s));
    }
    // The count is read again from the store since the local one is already clamped; the warning
    // should show 2000000000, not 1000.
    const std::string countText = CountKey(word, artworkKey) + " = " +
                                  std::to_string(store.GetInt(CountKey(word, artworkKey), 0));
    if (capped)
        engine::Log::Warning(
            "Stored sticker count " + countText + " is more than " +
            std::to_string(kMaxStoredStickers) + "; " + std::to_string(layer.size()) +
            (layer.size() == 1 ? " stored sticker comes" : " stored stickers come") + " back");
    else if (unstored > 0)
        engine::Log::Warning("Stored sticker count " + countText + " names " +
                             std::to_string(unstored) +
                             " stickers with nothing stored; they are left out");
    // A count that names stickers of which none is stored gives the same result as no count, after
    // the warning above.
    if (layer.empty()) return std::nullopt;
    return layer;
}

// Each list is used twice: to tell whether a sticker has anything stored, and to remove the
// entries of dropped stickers. A field that is saved but not listed here would stay in the store
// after its sticker is gone.
constexpr std::initializer_list<std::string_view> kTextFields = {
    kPositionField, kColorField, kRotationField, kTextField, kSizeField, kFontField};
constexpr std::initializer_list<std::string_view> kImageFields = {
    kPositionField, kRotationField, kImageIndexField, kImageSizeField};

}  // namespace

void SaveTextLayer(engine::SettingsStore& store, std::string_view artworkKey,
                   std::span<const TextStickerValues> stickers) {
    for (size_t i = 0; i < stickers.size(); ++i) {
        const TextStickerValues& s = stickers[i];
        const std::string name = SequenceName(kTextWord, i);
        store.SetString(StickerKey(kPositionField, name, artworkKey), JoinNumbers({s.x, s.y}));
        store.SetString(StickerKey(kColorField, name, artworkKey),
                        JoinNumbers({s.red, s.green, s.blue}));
        store.SetFloat(StickerKey(kRotationField, name, artworkKey), s.rotation);
        // Cleaned on the way in so that Text() finds nothing to remove, and nothing to warn about,
        // on the way back.
        store.SetString(StickerKey(kTextField, name, artworkKey), CleanStickerText(s.text));
        store.SetInt(StickerKey(kSizeField, name, artworkKey), s.size);
        store.SetInt(StickerKey(kFontField, name, artworkKey), s.fontIndex);
    }
    WriteCount(store, kTextWord, artworkKey, stickers.size(), kTextFields);
    // This marks the whole page, pictures included. From here on LoadImageLayer no longer applies
    // the legacy frame for this key.
    store.SetString(UnitsKey(artworkKey), std::string(kPictureUnits));
}

void SaveImageLayer(engine::SettingsStore& store, std::string_view artworkKey,
                    std::span<const ImageStickerValues> stickers) {
    for (size_t i = 0; i < stickers.size(); ++i) {
        const ImageStickerValues& s = stickers[i];
        const std::string name = SequenceName(kImageWord, i);
        store.SetString(StickerKey(kPositionField, name, artworkKey), JoinNumbers({s.x, s.y}));
        store.SetFloat(StickerKey(kRotationField, name, artworkKey), s.rotation);
        store.SetInt(StickerKey(kImageIndexField, name, artworkKey), s.imageIndex);
        store.SetFloat(StickerKey(kImageSizeField, name, artworkKey), s.size);
    }
    WriteCount(store, kImageWord, artworkKey, stickers.size(), kImageFields);
    store.SetString(UnitsKey(artworkKey), std::string(kPictureUnits));
}

std::optional<std::vector<TextStickerValues>> LoadTextLayer(const engine::SettingsStore& store,
                                                            std::string_view artworkKey,
                                                            const TextStickerValues& templ,
                                                            int fontCount,
                                                            const LegacyFrame& legacy) {
    // A size beyond the slider's range comes back at its end; stored in
    // screen units, the range is the slider's before scaling onto the picture.
    const float toPicture = StoredInPictureUnits(store, artworkKey) ? 1 : legacy.scale;
    // Rounding up here and down below keeps the scaled size inside the slider's range: scale 1.6
    // turns 16..400 into 10..250. The scale is a divisor, so it must be above 0.
    const int lowest = int(std::ceil(float(kMinTextSize) / toPicture));
    // The max keeps the range valid for std::clamp under a very large scale: at 1000 the upper end
    // would be 0 while the lower is 1.
    const int highest = std::max(lowest, int(float(kMaxTextSize) / toPicture));
    return LoadLayer(
        store, kTextWord, artworkKey, kTextFields, templ,
        [&](const StoredSticker& stored, TextStickerValues& s) {
            // The colour is taken whole or not at all, so one part out of range never mixes stored
            // and template parts.
            if (auto color = stored.Numbers(kColorField, 3)) {
                const auto& c = *color;
                if (IsColorPart(c[0]) && IsColorPart(c[1]) && IsColorPart(c[2]))
                    s.red = c[0], s.green = c[1], s.blue = c[2];
                else
                    stored.OutsideRange(kColorField, "0..1");
            }
            s.rotation = stored.Float(kRotationField, 0);
            s.text = stored.Text(kTextField, "New Text");
            s.size = stored.Clamped(kSizeField, lowest, highest, templ.size);
            s.fontIndex = stored.Int(kFontField, 0, fontCount - 1, 0);
        },
        [&](TextStickerValues& s) {
            MoveOntoPicture(legacy, s.x, s.y);
            // Rounds to the nearest whole size, so 50 at scale 1.6 becomes 80. The clamp holds the
            // result to the slider's range after rounding.
            s.size = std::clamp(int(std::lround(float(s.size) * legacy.scale)), kMinTextSize,
                                kMaxTextSize);
        });
}

std::optional<std::vector<ImageStickerValues>> LoadImageLayer(const engine::SettingsStore& store,
                                                              std::string_view artworkKey,
                                                              const ImageStickerValues& templ,
                                                              int imageCount,
                                                              const LegacyFrame& legacy) {
    // For a page in screen units just the position is moved. The size is left as read, so a
    // template size of 256 is still 256 under a scale of 1.6.
    return LoadLayer(
        store, kImageWord, artworkKey, kImageFields, templ,
        [&](const StoredSticker& stored, ImageStickerValues& s) {
            s.rotation = stored.Float(kRotationField, 0);
            s.imageIndex = stored.Int(kImageIndexField, 0, imageCount - 1, 0);
            // Stores older than the size have none: the template's, as before.
            s.size = stored.Clamped(kImageSizeField, kMinPictureSize, kMaxStickerSize, templ.size);
        },
        [&](ImageStickerValues& s) { MoveOntoPicture(legacy, s.x, s.y); });
}

}  // namespace stickers
