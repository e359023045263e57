#pragma once

#include <string>
#include <string_view>

#include "engine/io/Png.h"

// Texts and counts that come from the ad document or the store are bounded
// where they are read: a pop-up's caption cannot grow without end, nor a list.

// Longest caption or message a promotion shows, in code points.
inline constexpr size_t kMaxPromotionText = 300;
// Longest address or identifier taken from outside, in bytes; a longer one is
// no address a store or network would give.
inline constexpr size_t kMaxOutsideAddress = 2048;
// Most image promotions taken from a document or restored from the store.
inline constexpr int kMaxPromotions = 24;

// Promotion pictures a few times the size they are shown at (an icon of some
// 136 units square, a banner of some 820 x 300): a larger one is refused
// when it downloads and when it is read back.
inline constexpr engine::PngLimits kPromotionIconLimits{512, 512, size_t(512) * 512 * 4};
inline constexpr engine::PngLimits kPromotionBannerLimits{2048, 1024, size_t(2048) * 1024 * 4};

// `text` cut to kMaxPromotionText code points (malformed UTF-8 made whole),
// with one warning naming `what` when it was cut.
std::string CappedCaption(std::string text, std::string_view what);
// `address`, or "" with one warning naming `what` when it is longer than
// kMaxOutsideAddress.
std::string CappedAddress(std::string address, std::string_view what);
// A stored or sent count in 0..kMaxPromotions, with one warning naming `what`
// when it was larger.
int CappedPromotionCount(long long count, std::string_view what);
