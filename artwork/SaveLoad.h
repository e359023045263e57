#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Engine;
}

// Stores the canvas of the current page or slot under its artwork key and
// restores it, with the stickers stored beside it. Besides the explicit saves
// it saves on its own when the app goes to the background or quits, since the
// process may end without another frame.
class SaveLoad : public engine::ComponentOf<SaveLoad> {
public:
    static inline engine::Ref<SaveLoad> instance;
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell;  // from PaintManager on start
    std::string texBase;                               // the text the last Load read

    // The artwork key of the page whose outline is `mask`, from the menu's mode
    // and slot at the moment of the call; nullopt in a mode that stores
    // nothing. app/Scenes.cpp installs it; until then the key is the mask's name.
    static inline std::function<std::optional<std::string>(const engine::Texture2D& mask)>
        artworkKey;
    // The on-screen message toast; skipped while none is installed.
    static inline std::function<void(const std::string&)> showMessage;

    void Load();
    void Save();
    void SaveOnExit() { Save(); }
    engine::Routine SaveTex();

    // Where the canvas is stored now; nullopt without a canvas or mask image.
    std::optional<std::string> ArtworkKey() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool HasMask() const;
    void WriteCanvas();
    void SaveOnLeaving();
    size_t CanvasHash() const;

    engine::Engine* engine_ = nullptr;
    engine::Event<>::Handle saveStateHandle_ = 0;
    // After stored text that would not decode: the fresh canvas's hash. An
    // automatic save of that same canvas would destroy the stored text on a guess.
    std::optional<size_t> freshAfterBadText_;
};
