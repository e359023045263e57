#include "engine/platform/AppRunner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Background.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Png.h"
#include "engine/io/Prefs.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlHost.h"
#include "engine/platform/text/SdlTextRasterizer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/runner/CommandLine.h"
#include "engine/runner/ScriptParser.h"
#include "engine/runner/ScriptPlayer.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/TextInputSwitch.h"
#include "engine/ui/UiRenderer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "engine/platform/web/WebLoop.h"
#include "engine/platform/web/WebStorage.h"
#endif

namespace engine {
namespace {

// Headless runs advance a fixed 60 Hz clock so that scripted runs repeat exactly.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr auto kHeadlessFrame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(kHeadlessFrameSeconds));

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// Debug builds jump between scenes from the keyboard: F1..F9 open scenes 1..9
// and F10 opens scene 0, so debug scenes are a key away from anywhere.
void LoadSceneForDebugKey(Engine& engine) {
    // A constant test rather than an #ifdef around the body, so both kinds of build compile the
    // code below.
    if (!kDebugBuild) return;
    for (int key = 1; key <= 10; ++key)
        if (engine.input().GetKeyDown("f" + std::to_string(key))) {
            // The remainder maps f1..f9 to scenes 1..9 and f10 to 10 % 10 = 0. If several keys go
            // down in one frame, the lowest number wins.
            engine.scenes().LoadScene(key % 10);
            return;
        }
}

// The line is passed as an argument, not as the format, so a percent sign in a path or message
// prints as it is.
void PrintLine(std::FILE* to, const std::string& line) {
    std::fprintf(to, "%s\n", line.c_str());
}

// Writes the whole window as a PNG; the file appears complete or not at all.
bool WriteScreenshot(Host& host, const std::filesystem::path& file) {
    const Size size = host.WindowSize();
    std::vector<uint8_t> rgba;
    if (!host.ReadPixels({0, 0, size.width, size.height}, rgba)) {
        Log::Error("Could not read the screen for " + file.string());
        return false;
    }
    auto png = EncodePng(rgba, size.width, size.height, RowOrder::TopFirst, PngSpeed::Small);
    if (!png) {
        Log::Error("Could not encode " + file.string() + ": " + png.error());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
        if (!out.good()) {
            Log::Error("Could not write " + file.string());
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        Log::Error("Could not write " + file.string() + ": " + ec.message());
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

// The controls on screen, for --list-controls; a file that cannot be written
// is reported and fails the run.
bool WriteControlList(Engine& engine, const std::filesystem::path& file) {
    const std::string json = ControlListJson(
        ControlsOnScreen(float(engine.windowWidth()), float(engine.windowHeight())));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json;
    if (out.good()) return true;
    Log::Error("Could not write the control list " + file.string());
    return false;
}

class Runner {
public:
    Runner(const runner::RunOptions& options, const AppDefinition& app)
        : options_(options), app_(app) {}

    int Run() {
        if (const int failed = Start()) return failed;
        return Stop(Loop());
    }

    // Everything before the first frame; 0, or the exit code of a failure.
    int Start() {
        const std::optional<std::filesystem::path> dataDir =
            options_.dataDir.empty() ? std::nullopt
                                     : std::optional<std::filesystem::path>(options_.dataDir);
        auto folders = ResolveDataFolders(dataDir, FolderEnvironment::FromProcess());
        if (!folders) {
            PrintLine(stderr, std::string(runner::kProgramName) + ": " + folders.error());
            return 1;
        }
        store_ = SettingsStore::Open(folders->data / kSettingsFileName);
        Prefs::SetCurrent(store_.get());
        if (app_.onFoldersReady) app_.onFoldersReady(*folders, dataDir);

        std::vector<runner::ScriptCommand> commands;
        if (!options_.scriptFile.empty()) {
            std::string error;
            if (!runner::LoadScript(options_.scriptFile, commands, error)) {
                PrintLine(stderr, std::string(runner::kProgramName) + ": " + error);
                return Finish(2);
            }
            player_ = std::make_unique<runner::ScriptPlayer>(
                std::move(commands), options_.scriptFile,
                [this](const std::string& id) -> std::optional<runner::ScriptPlayer::Point> {
                    const std::optional<ShownControl> control = FindControlOnScreen(
                        id, float(engine_->windowWidth()), float(engine_->windowHeight()));
                    if (!control) return std::nullopt;
                    const Vector2 centre = control->Centre();
                    return runner::ScriptPlayer::Point{centre.x, centre.y};
                });
        }

        std::string error;
        host_ = platform::SdlHost::Create(runner::HostOptionsFor(options_), error);
        if (!host_) {
            PrintLine(stderr, std::string(runner::kProgramName) + ": " + error);
            return Finish(1);
        }

        // A focused text field turns the keyboard's text on through the host.
        TextInputSwitch::SetHost(host_.get());
        OpenAudio();
        engine_ = std::make_unique<Engine>();
        renderer_ = std::make_unique<SceneRenderer>(*host_);
        text_ = std::make_unique<SdlTextRasterizer>();
        TextRasterizer::SetCurrent(text_.get());
        ui_ = std::make_unique<UiRenderer>(*renderer_);
        if (app_.onWindowReady) app_.onWindowReady(*host_, *renderer_);
        const Size size = host_->WindowSize();
        engine_->SetWindowSize(size.width, size.height);
        engine_->onEndOfFrame.Add([this] { store_->EndFrame(); });
        engine_->onStateSaved.Add([this] {
            store_->Save();
            PersistStoreFiles();
        });
#ifdef __EMSCRIPTEN__
        store_->onCommitted = [this] { PersistStoreFiles(); };
#endif
        if (app_.registerScenes) app_.registerScenes(*engine_);
        engine_->scenes().LoadScene(options_.scene);
        last_ = host_->NowSeconds();
        return 0;
    }

    // One frame; false once it was the last.
    bool Frame() {
        const auto frameStart = std::chrono::steady_clock::now();
        ++frame_;
        std::vector<InputEvent> events;
        host_->PollEvents(events);
        if (player_) {
            std::vector<InputEvent> scripted = player_->EventsForFrame();
            if (!player_->Error().empty()) {
                PrintLine(stderr, std::string(runner::kProgramName) + ": " + player_->Error());
                exitCode_ = 2;
                return false;
            }
            events.insert(events.end(), scripted.begin(), scripted.end());
        }
        for (const InputEvent& e : events)
            if (e.type == InputEventType::Resize) engine_->SetWindowSize(e.width, e.height);

        const double now = host_->NowSeconds();
        const double delta = options_.headless ? kHeadlessFrameSeconds : now - last_;
        last_ = now;

        engine_->BeginFrame(delta, events);
        LoadSceneForDebugKey(*engine_);
        // The new size comes back as a Resize event, and the layout follows it.
        if (engine_->input().GetKeyDown("f11") && !host_->SetFullscreen(!host_->IsFullscreen()))
            Log::Warning("Could not switch fullscreen: the display refused");
        renderer_->Render();
        renderer_->ReadRequestedFrame();  // screen captures asked for in this frame

        const bool lastFrame = options_.frames && frame_ >= *options_.frames;
        if (player_)
            for (const std::string& file : player_->ScreenshotsAfterFrame())
                if (!WriteScreenshot(*host_, file)) exitCode_ = 1;
        const bool scriptDone = player_ && (player_->QuitAfterFrame() || player_->Finished());
        if ((lastFrame || scriptDone || engine_->quitRequested()) &&
            !options_.screenshotFile.empty())
            if (!WriteScreenshot(*host_, options_.screenshotFile)) exitCode_ = 1;
        host_->EndFrame();
        engine_->EndFrame();

        if (lastFrame || scriptDone) engine_->RequestQuit();
        if (engine_->quitRequested()) return false;
        // Background work started by now sees the rest of a 60 Hz frame,
        // as it would on a device, and no more when it ends sooner.
        if (options_.headless) WaitForBackgroundWork(frameStart + kHeadlessFrame);
        return true;
    }

    // What the components keep, written and made durable now: for a page
    // that may be closed without another frame.
    void SaveNow() {
        if (engine_) engine_->SaveState();
    }

    // After the last frame: the control list when asked for, then Finish.
    int Stop(int exitCode) {
        if (!options_.controlsFile.empty() && !WriteControlList(*engine_, options_.controlsFile))
            exitCode = exitCode ? exitCode : 1;
        return Finish(exitCode);
    }

    int ExitCode() const {
        return exitCode_;
    }

private:
    // Without a sound device the app runs on, silent.
    void OpenAudio() {
        std::string error;
        audio_ = platform::SdlAudioDevice::Open(error);
        if (audio_)
            Audio::SetDevice(audio_.get());
        else
            Log::Warning("No sound device (" + error + "): the app plays without sound");
        if (!options_.audioLog.empty() && !Audio::SetRecordFile(options_.audioLog))
            Log::Warning("Could not write the sound log " + options_.audioLog);
    }

    int Loop() {
        while (Frame()) {
        }
        return exitCode_;
    }

    // Where the store's files live in memory until copied out (a browser's
    // storage), each commit is copied out, and so is the store made durable.
    void PersistStoreFiles() {
#ifdef __EMSCRIPTEN__
        if (store_) web::PersistStorage(!store_->HasPendingWrites() && !store_->HasLaterWrites());
#endif
    }

    // After the last frame components save (onSaveState) and the store is made
    // durable before the process ends.
    int Finish(int exitCode) {
        if (engine_) {
            engine_->AnnounceQuit();
            engine_->SaveState();
            engine_.reset();
        }
        ui_.reset();
        renderer_.reset();
        TextRasterizer::SetCurrent(nullptr);
        text_.reset();
        Audio::SetRecordFile({});
        Audio::SetDevice(nullptr);
        audio_.reset();
        if (store_ && !store_->Save()) exitCode = exitCode ? exitCode : 1;
        if (store_ && store_->HadFailedSave()) {
            PrintLine(stderr,
                      std::string(runner::kProgramName) + ": some changes could not be saved to " +
                          store_->File().string() + ": " + StoreProblemText(store_->LastFailure()));
            exitCode = exitCode ? exitCode : 1;
        }
        PersistStoreFiles();
        Prefs::SetCurrent(nullptr);
        store_.reset();
        TextInputSwitch::SetHost(nullptr);
        host_.reset();
        return exitCode;
    }

    const runner::RunOptions& options_;
    const AppDefinition& app_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<platform::SdlHost> host_;
    std::unique_ptr<platform::SdlAudioDevice> audio_;  // outlives the engine's clips
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SceneRenderer> renderer_;  // before the host goes
    std::unique_ptr<SdlTextRasterizer> text_;  // what text labels draw with
    std::unique_ptr<UiRenderer> ui_;           // draws the canvases after the scene
    std::unique_ptr<runner::ScriptPlayer> player_;
    int64_t frame_ = 0;
    double last_ = 0;  // the clock at the previous frame
    int exitCode_ = 0;
};

// The app's scene indices, from its registration on an engine of its own.
std::vector<int> RegisteredScenes(const AppDefinition& app) {
    if (!app.registerScenes) return {0};
    Engine probe;
    app.registerScenes(probe);
    return probe.scenes().sceneIndices();
}

}  // namespace

int RunApp(int argc, const char* const* argv, const AppDefinition& app) {
    // Past a file-size limit a write fails with EFBIG and goes down the path
    // of a failed save, instead of the signal ending the app.
    std::signal(SIGXFSZ, SIG_IGN);
    runner::CommandLine commandLine =
        runner::CheckScene(runner::ParseCommandLine(argc, argv), RegisteredScenes(app));
    switch (commandLine.action) {
        case runner::CommandLineAction::ShowHelp:
        case runner::CommandLineAction::ShowVersion:
            PrintLine(stdout, commandLine.message);
            return 0;
        case runner::CommandLineAction::Fail:
            PrintLine(stderr, commandLine.message);
            return commandLine.ExitCode();
        case runner::CommandLineAction::Run:
            break;
    }
#ifdef __EMSCRIPTEN__
    // The browser calls each frame, and the page lives on after this returns:
    // the runner and what it refers to stay for the page's life.
    static const runner::CommandLine kept = commandLine;
    static const AppDefinition keptApp = app;
    static Runner* page = new Runner(kept.options, keptApp);
    if (const int failed = page->Start()) {
        web::ReportStopped(failed);
        return failed;
    }
    web::RunFrames({
        .frame = [] { return page->Frame(); },
        .saveNow = [] { page->SaveNow(); },
        .finish = [] { return page->Stop(page->ExitCode()); },
    });
    return 0;
#else
    Runner runner(commandLine.options, app);
    return runner.Run();
#endif
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// The window's size and the controls on screen now, for the page's own
// buttons to keep clear of them (web/index.html):
//   {"width": 1280, "height": 800, "controls": [the control list]}
// The text stays until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tintwell_controls_on_screen() {
    static std::string json;
    if (!engine::Engine::HasCurrent()) return "{\"width\": 0, \"height\": 0, \"controls\": []}";
    const engine::Engine& engine = engine::Engine::Current();
    const float width = float(engine.windowWidth()), height = float(engine.windowHeight());
    json = "{\"width\": " + std::to_string(engine.windowWidth()) +
           ", \"height\": " + std::to_string(engine.windowHeight()) +
           ", \"controls\": " + engine::ControlListJson(engine::ControlsOnScreen(width, height)) +
           "}";
    return json.c_str();
}
#endif
