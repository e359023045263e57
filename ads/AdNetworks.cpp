/*
 * Searches and walks the installed table of networks, asking `live` afresh on each call, so
 * adapters that come or go need no change to the table.
 */
#include "ads/AdNetworks.h"

namespace PlenkoGames::AdsManager {

AdNetwork* AdNetworks::Find(const std::string& name) {
    for (const Entry& e : All())
        if (e.name == name) return e.live();
    return nullptr;
}

std::string AdNetworks::TitleOf(const std::string& name) {
    for (const Entry& e : All())
        if (e.name == name) return e.title;
    return name;
}

void AdNetworks::ForEach(const std::function<void(AdNetwork&)>& ask) {
    for (const Entry& e : All())
        if (AdNetwork* network = e.live()) ask(*network);
}

void AdNetworks::AttachMissing(engine::SceneObject& root) {
    // Networks already live are skipped, so those get no second adapter.
    for (const Entry& e : All())
        if (!e.live()) e.attach(root);
}

}  // namespace PlenkoGames::AdsManager
