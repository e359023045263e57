#include "artwork/LoadTexturePanel.h"

#include "artwork/ArtworkStore.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

void LoadTexturePanel::OnCreate() {
    if (!coloring) coloring = GetComponent<engine::Image>();
}

void LoadTexturePanel::Loadtex() {
    if (!coloring || !coloring->texture) return;
    key_ = coloring->texture->Name();
    const std::string stored = artwork::StoredText(key_);
    const std::string blank = artwork::StoredText(artwork::kCleanCanvasKey);
    if (stored.empty() || blank.empty()) return;
    if (stored == blank) {
        engine::Prefs::SetString(key_, "");
        return;
    }
    decode_.Start(stored, coloring->texture->Width(), coloring->texture->Height());
}

void LoadTexturePanel::OnUpdate() {
    if (auto done = decode_.TakeIfDone()) Show(std::move(*done));
}

void LoadTexturePanel::FinishDecoding() {
    if (decode_.Pending()) Show(decode_.Wait());
}

void LoadTexturePanel::Show(std::optional<engine::RgbaImage> picture) {
    if (!picture) {
        engine::Log::Warning("The stored artwork \"" + key_ +
                                 "\" is not a readable picture; showing the bare outline",
                             &gameObject());
        return;
    }
    if (!panel || !coloring || !coloring->texture) return;
    artwork::DrawOver(picture->pixels, coloring->texture->RawData());
    auto texture = engine::Texture2D::Create(picture->width, picture->height, key_ + " artwork");
    texture->LoadRawTextureData(picture->pixels);
    texture->Apply();
    panel->texture = std::move(texture);
    panel->gameObject().SetActive(true);
    panel->SetEnabled(true);
}
