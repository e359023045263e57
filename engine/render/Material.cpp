/*
 * Keeps the fixed table of shaders and gives each material one texture slot per property its
 * shader declares. Setting, getting and testing a property go through IndexOf, whose result fits
 * both the shader's property list and textures_. Slot order is therefore drawing order, whatever
 * order the textures were set in.
 */
#include "engine/render/Material.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

const std::array<Shader, 4>& Shaders() {
    // Built on first use and kept until the program ends, so materials can hold the plain pointers
    // that Find returns.
    static const std::array<Shader, 4> shaders{{
        {"Canvas", {"_MainTex", "_MaskTex"}},
        {"Sprite", {"_MainTex"}},
        {"Unlit", {"_MainTex"}},
        {"Color", {}},
    }};
    return shaders;
}

const Shader& NoShader() {
    static const Shader none{"", {}};
    return none;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : Shaders())
        if (shader.name == name) return &shader;
    return nullptr;
}

Material::Material(std::string name, std::string_view shaderName) : name_(std::move(name)) {
    shader_ = Shader::Find(shaderName);
    if (!shader_) {
        Log::Error("Material '" + name_ + "': unknown shader '" + std::string(shaderName) + "'");
        // Keeps shader_ non-null, because IndexOf and GetShader dereference it without a check.
        shader_ = &NoShader();
    }
    textures_.resize(shader_->textureProperties.size());
}

// Stores the address of shader, which must therefore outlive the material.
Material::Material(std::string name, const Shader& shader)
    : name_(std::move(name)), shader_(&shader), textures_(shader.textureProperties.size()) {}

int Material::IndexOf(std::string_view property) const {
    const std::vector<std::string>& declared = shader_->textureProperties;
    for (std::size_t i = 0; i < declared.size(); ++i)
        if (declared[i] == property) return static_cast<int>(i);
    return -1;
}

bool Material::HasProperty(std::string_view property) const {
    return IndexOf(property) >= 0;
}

void Material::SetTexture(std::string_view property, TextureHandle texture) {
    int index = IndexOf(property);
    if (index < 0) {
        Log::Error("Material '" + name_ + "' doesn't have a texture property '" +
                   std::string(property) + "'");
        return;
    }
    // A null handle is accepted and empties the slot.
    textures_[index] = std::move(texture);
}

TextureHandle Material::GetTexture(std::string_view property) const {
    int index = IndexOf(property);
    return index < 0 ? nullptr : textures_[index];
}

std::vector<TextureHandle> Material::TexturesInDrawOrder() const {
    std::vector<TextureHandle> set;
    for (const TextureHandle& texture : textures_) {
        if (!texture) continue;
        set.push_back(texture);
        // Stops at the first set texture, not at slot 0: a "Canvas" with only _MaskTex set still
        // yields its line art.
        if (ownerComposes) break;
    }
    return set;
}

}  // namespace engine
