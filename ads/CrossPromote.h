#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdsConfigKeys.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The pop-up that advertises one other app of the publisher: shown a few
// seconds after a screen starts, at most once per interval, never again once
// install was pressed, until the document announces a newer version. Its
// pictures come from the store (downloaded once per version).
class CrossPromote final : public engine::ComponentOf<CrossPromote> {
public:
    static inline engine::Ref<CrossPromote> instance;
    static constexpr StoredBool InstallClick = CrossPromoteKeys::InstallClick;
    static constexpr StoredInt Version = CrossPromoteKeys::Version;

    engine::Ref<engine::SceneObject> panel;
    // Shows the pop-up; the app sets it to wait for other pop-ups. Unset, it
    // shows at once.
    // hook: CrossPromote::showPanel
    static inline std::function<void(engine::SceneObject& panel)> showPanel;
    int timeShow = 3;  // seconds
    engine::Ref<engine::Image> iconButton;
    engine::Ref<engine::SceneObject> iconBUttonObjt;
    engine::Ref<engine::Image> icon, banner;
    engine::Ref<engine::Text> textTitle, textMessage;
    std::string nameTime = AdsTimerNames::kCrossPromote;
    int timeWait = 30;  // minutes
    std::string LinkUrl;

    void OnEndLoadJson();
    void Load();
    void VersionCheck();
    void StartShow();
    void Show();
    void InstallButton();
    void Xbutton();
    void GetTexImage();
    engine::Routine GetImage();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static constexpr float kDecodeRetrySeconds = 0.1f;
    bool PauseRunning() const;
    std::shared_ptr<engine::HttpClient> client_;
    engine::TextureHandle iconImage_, bannerImage_;
    bool showIconWhenReady_ = false;
};
