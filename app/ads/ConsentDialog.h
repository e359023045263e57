#pragma once

#include <functional>

#include "ads/AdDisplays.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace app {

// The consent form on the desktop, in the app's look: accept all, reject all,
// or manage the purposes one by one. The same dialog serves the privacy
// options later.
class ConsentDialog final : public ads::ConsentFormDisplay {
public:
    static void Install();  // once, at start

    void Show(bool privacyOptions, std::function<void(ads::ConsentAnswer)> answered) override;

private:
    void ShowManage();
    void Answer(const ads::ConsentAnswer& choice);

    engine::Ref<engine::SceneObject> dialog_;
    std::function<void(ads::ConsentAnswer)> answered_;
};

}  // namespace app
