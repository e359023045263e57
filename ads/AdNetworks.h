#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/AdNetwork.h"
#include "engine/core/SceneObject.h"

namespace PlenkoGames::AdsManager {

// The ad networks the app knows, in the order they are attached to the ads
// root and asked for banners and interstitials; the app fills it once where
// it is wired (InstallAdsSeams). The name is the one the configuration
// document uses, the title the one people know (on the test creatives).
class AdNetworks {
public:
    struct Entry {
        std::string name, title;
        std::function<AdNetwork*()> live;  // the adapter's instance, or null
        std::function<void(engine::SceneObject& root)> attach;
    };

    // An adapter component with a static `instance`.
    template <typename Adapter>
    static Entry Of(std::string name, std::string title) {
        return {std::move(name), std::move(title),
                [] { return static_cast<AdNetwork*>(Adapter::instance.get()); },
                [](engine::SceneObject& root) { root.AddComponent<Adapter>(); }};
    }

    // hook: AdNetworks::Install
    static void Install(std::vector<Entry> entries) { Table() = std::move(entries); }
    static const std::vector<Entry>& All() { return Table(); }
    // The live adapter of that name, or null (not attached, or no such name).
    static AdNetwork* Find(const std::string& name);
    // Its title; the name itself for one not listed.
    static std::string TitleOf(const std::string& name);
    // Every live adapter, in order.
    static void ForEach(const std::function<void(AdNetwork&)>& ask);
    // Attaches each network that has no adapter yet.
    static void AttachMissing(engine::SceneObject& root);

private:
    static std::vector<Entry>& Table() {
        static std::vector<Entry> entries;
        return entries;
    }
};

}  // namespace PlenkoGames::AdsManager
