#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "standins/adnetworks/UmpStandIn.h"

namespace app {

// The consent form on the desktop, in the app's look: accept all, reject all,
// or manage the purposes one by one. The same dialog serves the privacy
// options later.
class ConsentDialog final : public adnetworks::ConsentFormPresenter {
public:
    static void Install();  // once, at start

    void Show(bool privacyOptions, std::function<void(adnetworks::ump::Choice)> answered) override;

private:
    void ShowManage();
    void Answer(const adnetworks::ump::Choice& choice);

    engine::Ref<engine::SceneObject> dialog_;
    std::function<void(adnetworks::ump::Choice)> answered_;
};

}  // namespace app
