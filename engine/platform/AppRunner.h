#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/host/Host.h"
#include "engine/io/DataPaths.h"

namespace engine {

class Engine;
class SceneRenderer;

// What an app gives the runner.
struct AppDefinition {
    // Registers the app's scenes on a fresh engine (scene 0 opens first unless
    // --scene says otherwise).
    std::function<void(Engine&)> registerScenes;
    // Called once the window and the scene renderer exist, before the first
    // scene loads: the place to attach overlays (UI) to the renderer.
    std::function<void(Host&, SceneRenderer&)> onWindowReady;
    // Called once the data and cache folders exist, before the window opens;
    // dataDir is the --data-dir folder if one was given.
    std::function<void(const DataFolders&, const std::optional<std::filesystem::path>& dataDir)>
        onFoldersReady;
};

// The whole program: parses the command line, opens the data folder and the
// settings store, opens the window (or the headless stand-in), plays a script
// if given, runs frames until quit, and commits the store on the way out.
// Every root UI canvas is drawn over the scene, its text through SDL_ttf with
// fonts found by family name. In debug builds F1..F9 open scenes 1..9 and
// F10 scene 0.
// Returns the process exit code: 0, 1 for a failure at run time (no display,
// unusable data folder, screenshot not written), 2 for a bad command line or
// script.
int RunApp(int argc, const char* const* argv, const AppDefinition& app);

}  // namespace engine
