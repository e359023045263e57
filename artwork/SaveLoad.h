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
    // hook: SaveLoad::artworkKey
    static inline std::function<std::optional<std::string>(const engine::Texture2D& mask)>
        artworkKey;
    // The on-screen message toast; skipped while none is installed.
    // hook: SaveLoad::showMessage
    static inline std::function<void(const std::string&)> showMessage;

    void Load();
    void Save();
    void SaveOnExit() { Save(); }
    engine::Routine SaveTex();
    // Stores the canvas and the stickers and commits them at once, for leaving
    // the page; false when the store could not keep the picture (the writes
    // then wait in the store for the next save, or DiscardUnsaved()).
    bool SaveNow();
    // Drops the canvas write that the store could not keep, so that the stored
    // picture shows again (leaving without saving).
    void DiscardUnsaved();
    // Whether the canvas differs from the picture the store holds for it (the
    // one loaded, or the last one saved); true before anything was loaded.
    bool Changed() const;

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
    // What says whether the canvas still shows the stored picture: its bytes,
    // and its undo steps (painted and cleared again is a change, a stroke
    // undone is not).
    struct CanvasState {
        size_t hash = 0;
        size_t undoSteps = 0;
        bool operator==(const CanvasState&) const = default;
    };
    CanvasState State() const;

    engine::Engine* engine_ = nullptr;
    engine::Event<>::Handle saveStateHandle_ = 0;
    // The canvas as loaded or last saved. A canvas still like that is not
    // saved: that would rewrite a stored picture of another size with the
    // page's, or replace stored text that would not decode with a blank.
    std::optional<CanvasState> stored_;
};
