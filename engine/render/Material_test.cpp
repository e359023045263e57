/*
 * Checks which texture properties a material accepts and which textures it hands out for drawing.
 * The drawing tests set the textures in the reverse of the declared order and look at the list
 * after each step, so a list built in call order would fail. The error tests capture the log and
 * compare its exact text.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(Material, OnlyDeclaredTexturePropertiesCanBeSet) {
    LogCapture log;
    Material sprite("StickerMaterial", "Sprite");
    TextureHandle t = Texture2D::Create(1, 1);
    EXPECT_TRUE(sprite.HasProperty("_MainTex"));
    EXPECT_FALSE(sprite.HasProperty("_MaskTex"));
    sprite.SetTexture("_MaskTex", t);
    EXPECT_EQ(sprite.GetTexture("_MaskTex"), nullptr);
    // Comparing the whole list shows that the refused SetTexture logged once and that HasProperty
    // and GetTexture logged nothing.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Material 'StickerMaterial' doesn't have a texture property '_MaskTex'"}));
    sprite.SetTexture("_MainTex", t);
    EXPECT_EQ(sprite.MainTexture(), t);
}

TEST(Material, CanvasDrawsPaintThenLineArtWhateverTheOrderOfSetting) {
    Material canvas("CanvasMaskLayer", "Canvas");
    TextureHandle paint = Texture2D::Create(1, 1, "paint");
    TextureHandle lineArt = Texture2D::Create(1, 1, "page");
    canvas.SetTexture("_MaskTex", lineArt);
    EXPECT_EQ(canvas.TexturesInDrawOrder(), (std::vector<TextureHandle>{lineArt}));
    canvas.SetTexture("_MainTex", paint);
    EXPECT_EQ(canvas.TexturesInDrawOrder(), (std::vector<TextureHandle>{paint, lineArt}));
    // Setting nullptr takes the line art out of the list again instead of leaving a null entry in
    // it.
    canvas.SetTexture("_MaskTex", nullptr);
    EXPECT_EQ(canvas.TexturesInDrawOrder(), (std::vector<TextureHandle>{paint}));
}

TEST(Material, AnOwnerThatComposesHasOnlyItsFirstTextureDrawn) {
    Material canvas("Canvas", "Canvas");
    canvas.ownerComposes = true;
    TextureHandle paint = Texture2D::Create(1, 1, "paint");
    TextureHandle lineArt = Texture2D::Create(1, 1, "page");
    canvas.SetTexture("_MaskTex", lineArt);
    // With the paint still unset, the first set texture is the line art, so that one is drawn.
    EXPECT_EQ(canvas.TexturesInDrawOrder(), (std::vector<TextureHandle>{lineArt}));
    canvas.SetTexture("_MainTex", paint);
    EXPECT_EQ(canvas.TexturesInDrawOrder(), (std::vector<TextureHandle>{paint}));
    // Only the drawing list leaves the line art out; the material still holds it for the owner to
    // compose.
    EXPECT_EQ(canvas.GetTexture("_MaskTex"), lineArt);
}

TEST(Material, AnUnknownShaderLogsAndDeclaresNothing) {
    LogCapture log;
    Material m("Broken", "NoSuchShader");
    EXPECT_FALSE(m.HasProperty("_MainTex"));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Material 'Broken': unknown shader 'NoSuchShader'"}));
}

}  // namespace
}  // namespace engine
