#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// What a material can hold: a name and its texture properties. The renderer
// draws the set textures in declaration order, each alpha-blended over the
// previous one (for "Canvas": the paint, then the line art on top).
struct Shader {
    std::string name;
    std::vector<std::string> textureProperties;

    // The shaders the app uses: "Canvas" (_MainTex, _MaskTex), "Sprite" and
    // "Unlit" (_MainTex), "Color" (none: vertex colour only). nullptr if unknown.
    static const Shader* Find(std::string_view name);
};

// A named set of textures and a tint. Several renderers may share one material;
// it holds its textures through shared handles.
class Material {
public:
    // An unknown shader name logs an error and gives a material without properties.
    explicit Material(std::string name, std::string_view shaderName = "Unlit");
    Material(std::string name, const Shader& shader);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const Shader& GetShader() const { return *shader_; }

    bool HasProperty(std::string_view property) const;
    // Only declared properties can be set; another name logs an error and changes nothing.
    void SetTexture(std::string_view property, TextureHandle texture);
    // nullptr when unset or undeclared.
    TextureHandle GetTexture(std::string_view property) const;
    // "_MainTex".
    TextureHandle MainTexture() const { return GetTexture(kMainTex); }

    Color color{1, 1, 1, 1};
    // The owner lays the later textures over the first itself, at the
    // textures' own resolution, so that scaling on the screen cannot pull
    // them apart (the canvas composes its line art into its paint): only the
    // first set texture is drawn.
    bool ownerComposes = false;

    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kMaskTex = "_MaskTex";

    // The set textures in drawing order (only the first with ownerComposes).
    std::vector<TextureHandle> TexturesInDrawOrder() const;

private:
    int IndexOf(std::string_view property) const;

    std::string name_;
    const Shader* shader_;
    std::vector<TextureHandle> textures_;  // one slot per declared property
};

}  // namespace engine
