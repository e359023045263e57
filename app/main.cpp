/*
 * Gives the engine's runner two callbacks, scene registration and desktop platform set-up, and
 * returns its result as the exit code.
 */
#include "app/DesktopPlatform.h"
#include "app/Scenes.h"
#include "engine/platform/AppRunner.h"

int main(int argc, char** argv) {
    engine::AppDefinition app;
    app.registerScenes = app::RegisterScenes;
    app.onFoldersReady = app::InstallDesktopPlatform;
    return engine::RunApp(argc, argv, app);
}
