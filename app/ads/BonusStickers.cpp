/*
 * Keeps the unlock as one stored flag that the code here only ever turns on, and reads the picture
 * names from the content folder afresh on each call.
 */
#include "app/ads/BonusStickers.h"

#include <fstream>

#include "app/shared/AppContent.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace app {

bool BonusStickers::Unlocked() {
    return engine::Prefs::GetBool(kUnlockedKey);
}

bool BonusStickers::Unlock() {
    if (Unlocked()) return false;
    engine::Prefs::SetBool(kUnlockedKey, true);
    engine::Log::Info("Bonus stickers unlocked");
    return true;
}

// A list that can't be opened gives no names; blank lines are skipped.
std::vector<std::string> BonusStickers::Names() {
    std::vector<std::string> names;
    std::ifstream list(ContentDir() / "stickers" / "bonus.txt");
    for (std::string name; std::getline(list, name);)
        if (!name.empty()) names.push_back(name);
    return names;
}

}  // namespace app
