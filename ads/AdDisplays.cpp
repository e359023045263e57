#include "ads/AdDisplays.h"

#include "ads/AdNetworks.h"
#include "ads/CMPDataAccess.h"

#include "standins/adnetworks/CreativePresenter.h"
#include "standins/adnetworks/UmpStandIn.h"

namespace ads {
namespace {

// The stand-ins' presenters, passed on to what the app installed.
class CreativeBridge final : public adnetworks::CreativePresenter {
public:
    static std::string Title(const std::string& network) {
        return PlenkoGames::AdsManager::AdNetworks::TitleOf(network);
    }

    // Not owned: the display must stay alive until Install replaces it or is given null.
    CreativeDisplay* display = nullptr;

    void ShowFullScreen(const std::string& network, adnetworks::Format format,
                        float closeAfterSeconds, std::function<void()> userClosed) override {
        display->ShowFullScreen(Title(network), format == adnetworks::Format::Rewarded,
                                closeAfterSeconds, std::move(userClosed));
    }
    void RemoveFullScreen() override { display->RemoveFullScreen(); }
    void RequestBanner(int id, bool top) override { display->RequestBanner(id, top); }
    void ShowBanner(int id, const std::string& network, bool top) override {
        display->ShowBanner(id, Title(network), top);
    }
    void SetBannerVisible(int id, bool visible) override { display->SetBannerVisible(id, visible); }
    void RemoveBanner(int id) override { display->RemoveBanner(id); }
};

// The purposes whose position in a TCF bit string holds '1'.
std::set<int> Ones(const std::string& bits) {
    std::set<int> ids;
    // The first character is purpose 1, so "0110" gives {2, 3}; empty text gives no purposes.
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i] == '1') ids.insert(int(i) + 1);
    return ids;
}

class ConsentFormBridge final : public adnetworks::ConsentFormPresenter {
public:
    ConsentFormDisplay* display = nullptr;

    void Show(bool privacyOptions, std::function<void(adnetworks::ump::Choice)> answered) override {
        using Plenko::CMP::CMPDataAccess;
        // Read from the store at each Show, so a form opened again starts from the latest answers.
        // Custom, because the two sets spell the answer out purpose by purpose.
        const ConsentAnswer current{ConsentAnswer::Kind::Custom,
                                    Ones(CMPDataAccess::GetPurposeConsents()),
                                    Ones(CMPDataAccess::GetPurposeLegitimateInterests())};
        display->Show(
            privacyOptions, current, [answered = std::move(answered)](ConsentAnswer answer) {
                using Kind = adnetworks::ump::Choice::Kind;
                const Kind kind = answer.kind == ConsentAnswer::Kind::AcceptAll   ? Kind::AcceptAll
                                  : answer.kind == ConsentAnswer::Kind::RejectAll ? Kind::RejectAll
                                                                                  : Kind::Custom;
                // An empty callback is allowed: the answer is then dropped.
                if (answered)
                    answered(
                        {kind, std::move(answer.purposes), std::move(answer.legitimateInterests)});
            });
    }
};

CreativeBridge creativeBridge;
ConsentFormBridge consentBridge;

}  // namespace

void CreativeDisplay::Install(CreativeDisplay* display) {
    // Set before the bridge becomes current, so a presenter that can be reached already has its
    // display.
    creativeBridge.display = display;
    adnetworks::CreativePresenter::current = display ? &creativeBridge : nullptr;
}

CreativeDisplay* CreativeDisplay::Current() {
    return adnetworks::CreativePresenter::current ? creativeBridge.display : nullptr;
}

void ConsentFormDisplay::Install(ConsentFormDisplay* display) {
    // Same order as for the creatives: first the display, then the presenter.
    consentBridge.display = display;
    adnetworks::ConsentFormPresenter::current = display ? &consentBridge : nullptr;
}

}  // namespace ads
