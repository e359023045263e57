#pragma once

#include <string>
#include <vector>

namespace app {

// The extra picture stickers a child earns by watching a rewarded ad: a row
// of the sticker panel, locked until then and unlocked for good (stored).
struct BonusStickers {
    static constexpr const char* kUnlockedKey = "Bonus Stickers Unlocked";

    static bool Unlocked();
    // Stores the unlock; true the first time only.
    static bool Unlock();
    // The pictures' names, in button order (content/stickers/bonus.txt).
    static std::vector<std::string> Names();
};

}  // namespace app
