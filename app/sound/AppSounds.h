#pragma once

namespace engine {
class Scene;
}
namespace PlenkoGames::AudioManager {
class AudioManager;
}

namespace app {

// The effects the screens play, by their names in the audio manager.
inline constexpr const char* kSoundFill = "Fill";
inline constexpr const char* kSoundStamp = "Stamp";
inline constexpr const char* kSoundUndo = "Undo";
inline constexpr const char* kSoundSave = "Save";
inline constexpr const char* kSoundSticker = "Sticker";
inline constexpr const char* kSoundPageOpen = "PageOpen";
inline constexpr const char* kSoundScreenShot = "ScreenShot";
inline constexpr const char* kMusicCalm = "Calm";

// The audio manager with the app's sounds (decoded now, from the rendered
// content), unless one already lives: then the one there keeps playing and
// nothing is loaded again. Returns the live manager.
PlenkoGames::AudioManager::AudioManager& AddAudioManager(engine::Scene& scene);

}  // namespace app
