#pragma once

#include <vector>

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

// Holds the pattern, glitter and image-texture families and, when created,
// gives the canvas its three pattern slots: the first pattern in slot 0, the
// first glitter in slot 1 (which patterns and glitters share) and the first
// image texture in slot 2. The two glitter groups are shown as one list,
// `Glitters`. Must be created before the panels start.
class AddPatternAndGlitter final : public engine::ComponentOf<AddPatternAndGlitter> {
public:
    static constexpr int kSlots = 3;

    engine::Ref<gravlin_Tintwell::Tintwell> tintwell;  // set by the scene's builder
    std::vector<engine::TextureHandle> pattern;
    std::vector<engine::TextureHandle> glitter, glitter2;
    std::vector<engine::TextureHandle> imageTexture;
    std::vector<engine::TextureHandle> imageIcon;  // one button per image texture, same order

    // `glitter` followed by `glitter2`, built at creation.
    const std::vector<engine::TextureHandle>& Glitters() const { return glitters_; }
    void SetGlitters(std::vector<engine::TextureHandle> list) { glitters_ = std::move(list); }

    void AddPattern();
    void AddGlitter();
    void AddGlitter2();
    void AddImageTex();

    void VisitRefs(engine::RefVisitor& v) override { v(tintwell); }

protected:
    void OnCreate() override;

private:
    std::vector<engine::TextureHandle> glitters_;
};
