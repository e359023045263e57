#include "app/Scenes.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/text/SdlTextRasterizer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiRenderer.h"

int main(int argc, char** argv) {
    engine::AppDefinition app;
    app.registerScenes = app::RegisterScenes;
    app.onWindowReady = [](engine::Host&, engine::SceneRenderer& renderer) {
        // Both outlive the scene renderer, which drops the subscription with itself.
        static engine::SdlTextRasterizer text;
        static engine::UiRenderer ui;
        engine::TextRasterizer::SetCurrent(&text);
        renderer.afterScene.Add(
            [&renderer](engine::RenderPass&) { ui.Draw(renderer.host(), renderer.uploader()); });
    };
    return engine::RunApp(argc, argv, app);
}
