/*
 * Bounds captions, addresses and counts, each in its own way: a caption is cut, an address is
 * dropped whole, since a part of it would lead elsewhere, and a count is clamped.
 */
#include "ads/OutsideLimits.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

std::string CappedCaption(std::string text, std::string_view what) {
    size_t points = 0, end = 0;
    // DecodeUtf8At moves end past one whole character, so the cut never splits one: 400 accents of
    // two bytes stop at end = 600 of 800.
    while (end < text.size() && points < kMaxPromotionText) {
        engine::DecodeUtf8At(text, end);
        ++points;
    }
    if (end >= text.size()) return engine::SanitizeUtf8(text);
    engine::Log::Warning(std::string(what) + " of " + std::to_string(text.size()) +
                         " bytes is cut to " + std::to_string(kMaxPromotionText) + " characters");
    return engine::SanitizeUtf8(std::string_view(text).substr(0, end));
}

std::string CappedAddress(std::string address, std::string_view what) {
    if (address.size() <= kMaxOutsideAddress) return address;
    engine::Log::Warning(std::string(what) + " of " + std::to_string(address.size()) +
                         " bytes is longer than " + std::to_string(kMaxOutsideAddress) +
                         " and is left out");
    return {};
}

int CappedPromotionCount(long long count, std::string_view what) {
    // A negative count becomes 0 without a warning.
    if (count <= kMaxPromotions) return int(std::max(0LL, count));
    engine::Log::Warning(std::string(what) + " = " + std::to_string(count) + " is more than " +
                         std::to_string(kMaxPromotions) + "; only the first " +
                         std::to_string(kMaxPromotions) + " are used");
    return kMaxPromotions;
}
