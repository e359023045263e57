#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One image promotion on the whole screen. Game time stops while it is open;
// the close button appears after a short count-down. It tells its manager
// once that it closed, however it goes (close button, screen change).
class AdsPromotePanel final : public engine::ComponentOf<AdsPromotePanel> {
public:
    engine::Ref<engine::Image> AdIcon, AdBanner;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Button> InstallButton, buttonClose;
    engine::Ref<engine::SceneObject> countTime;
    engine::Ref<engine::Text> textTime;
    float time = 6;  // seconds
    engine::Ref<engine::Button> buttonAdImage;
    std::string Url;
    std::function<void()> OnCloseAds;

    void ShowAds(engine::TextureHandle adsIcon, engine::TextureHandle adsBanner,
                 const std::string& title, const std::string& url);
    void LinkUrl();
    void EndTime();
    void OnCloseButton();

    void VisitRefs(engine::RefVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool closed_ = false;
};
