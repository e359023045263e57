#pragma once

#include <functional>
#include <set>
#include <string>

// What the app draws for the ads library on a desktop, where no network
// draws its own creatives or consent form: the app implements these and
// installs them once at start; the library hands them to the stand-ins.
namespace ads {

// The networks' test creatives. Called on the main thread only.
class CreativeDisplay {
public:
    virtual ~CreativeDisplay() = default;
    // A full-screen test creative of `network` (its title) whose close
    // button appears after closeAfterSeconds; userClosed runs when the person
    // closes it.
    virtual void ShowFullScreen(const std::string& network, bool rewarded, float closeAfterSeconds,
                                std::function<void()> userClosed) = 0;
    virtual void RemoveFullScreen() = 0;
    // A banner's load began: its place is taken until it shows, fails, is
    // hidden or removed.
    virtual void RequestBanner(int id, bool top) = 0;
    virtual void ShowBanner(int id, const std::string& network, bool top) = 0;
    virtual void SetBannerVisible(int id, bool visible) = 0;
    virtual void RemoveBanner(int id) = 0;  // destroyed, or its load failed

    // The one in use, or null (unit tests: nothing is drawn).
    // hook: CreativeDisplay::Install
    static void Install(CreativeDisplay* display);
    static CreativeDisplay* Current();
};

// What the person chose on the consent form.
struct ConsentAnswer {
    enum class Kind { AcceptAll, RejectAll, Custom } kind = Kind::AcceptAll;
    std::set<int> purposes;             // Custom: the purposes consented to
    std::set<int> legitimateInterests;  // Custom: those allowed on legitimate interest
};

// The consent form, also for the privacy options later. `current` holds the
// answers stored now (nothing switched on before the first answer).
class ConsentFormDisplay {
public:
    virtual ~ConsentFormDisplay() = default;
    virtual void Show(bool privacyOptions, const ConsentAnswer& current,
                      std::function<void(ConsentAnswer)> answered) = 0;

    // hook: ConsentFormDisplay::Install
    static void Install(ConsentFormDisplay* display);
};

}  // namespace ads
