/*
 * Gives the engine's runner the scene registration function and returns the runner's result as the
 * exit code.
 */
#include "app/Scenes.h"
#include "engine/platform/AppRunner.h"

int main(int argc, char** argv) {
    engine::AppDefinition app;
    app.registerScenes = app::RegisterScenes;
    return engine::RunApp(argc, argv, app);
}
