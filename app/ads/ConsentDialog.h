#pragma once

#include <functional>

#include "ads/AdDisplays.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace app {

// The consent form on the desktop, in the app's look: accept all, reject all,
// or manage the purposes one by one, each with its own switch for consent and
// for legitimate interest (both off until a grown-up switches them on), with
// Reject all and Back there too. The same dialog serves the privacy choices
// later, opened with the answers stored.
class ConsentDialog final : public ads::ConsentFormDisplay {
public:
    static void Install();  // once, at start

    void Show(bool privacyOptions, const ads::ConsentAnswer& current,
              std::function<void(ads::ConsentAnswer)> answered) override;

private:
    void ShowFirstPage();
    void ShowManage();
    void ClearCard();
    void Answer(const ads::ConsentAnswer& choice);

    engine::Ref<engine::SceneObject> dialog_;
    bool privacyOptions_ = false;
    ads::ConsentAnswer current_;
    std::function<void(ads::ConsentAnswer)> answered_;
};

}  // namespace app
