// The grown-ups' corner on the real binary: the lock in the menu's header asks
// the gate, and behind it a parent in the EEA finds "Privacy choices", which
// opens the consent form again with "Privacy options" as its title; a
// refusal there replaces the consent given at the start. Outside the EEA the
// corner says that nothing needs a grown-up.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "engine/render/Color32.h"
#include "engine/ui/Theme.h"
#include "tests/AdsRun.h"
#include "tests/AppScript.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kButtonBlue{51, 153, 255, 255};

// Converts with the engine's own function, so that the expected bytes are rounded as the engine
// rounds them and can be compared exactly.
Rgba Bytes(engine::Color color) {
    const engine::Color32 c = engine::ToColor32(color);
    return {c.r, c.g, c.b, c.a};
}

testsupport::ProcessResult RunMenu(const std::filesystem::path& data, int geography,
                                   const std::string& script,
                                   const std::vector<std::string>& extra = {}) {
    // The tests pass geography 1 for a parent in the EEA and 2 for one outside. Seeding comes
    // before the script is written, because the script goes into the same data folder and an
    // ofstream does not create folders.
    scenario::SeedAdsStore(data, 0.1f, geography);
    std::ofstream(data / "corner.script") << script;
    std::vector<std::string> args = {TINTWELL_APP_PATH, "--headless",
                                     "--data-dir",      data.string(),
                                     "--script",        (data / "corner.script").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // The document's address is a port on this machine where no server is started, so the run does
    // not depend on the network.
    return testsupport::RunProcess(args,
                                   {{"TINTWELL_ADS_DOCUMENT_URL", "https://127.0.0.1:1/ads.json"},
                                    {"TINTWELL_NO_ADS", std::nullopt}});
}

// `gateShot`: each test its own file, as they run side by side.
std::string OpenCorner(const std::string& gateShot) {
    // A drag from the control to itself keeps the finger in place, which makes it a long press of
    // 190 steps. The gate is photographed before the hold, as the hold is what opens the corner.
    return "tap @menu.grownups\nwait 5\n" + scenario::Screenshot(gateShot) +
           "drag @gate.hold @gate.hold 190\nwait 10\n";
}

TEST(GrownUpsCorner, PrivacyChoicesOpenTheConsentFormAgainAndARefusalIsKept) {
    testsupport::TempDir dir;
    // The first form has to be answered before the corner can be reached, and it is accepted so
    // that the later refusal has a different value to replace.
    const auto run = RunMenu(
        dir / "data", 1,
        "wait 20\ntap @consent.accept\nwait 90\n" + OpenCorner("grownups_gate.png") +
            scenario::Screenshot("grownups_corner.png") + "tap @grownups.privacy\nwait 10\n" +
            scenario::Screenshot("grownups_privacy_options.png") +
            "tap @consent.reject\nwait 30\n" + scenario::Screenshot("grownups_after.png") +
            "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[info] Showing privacy options form."), std::string::npos) << run.err;

    const auto gate = scenario::Shot("grownups_gate.png");
    EXPECT_EQ(PixelAt(gate, 1005, 400), scenario::kCream) << "the gate's card";
    const auto corner = scenario::Shot("grownups_corner.png");
    engine::Color line = engine::Theme::Current().panel;
    // Screenshot pixels are compared with their alpha, so the theme's panel colour is made opaque
    // first.
    line.a = 1;
    EXPECT_EQ(PixelAt(corner, 900, 440), Bytes(line)) << "the Privacy choices line";
    const auto form = scenario::Shot("grownups_privacy_options.png");
    EXPECT_EQ(PixelAt(form, 640, 150), kWhite) << "the consent form's card";
    EXPECT_EQ(PixelAt(form, 300, 482), kButtonBlue) << "its Reject all";
    const auto after = scenario::Shot("grownups_after.png");
    // The same point that was white while the form was up, so the pair shows that the refusal
    // closed it.
    EXPECT_NE(PixelAt(after, 640, 150), kWhite) << "the form is gone";

    // Opened only after the process has ended, so it shows what the app itself left on disk.
    auto store = engine::SettingsStore::Open(dir / "data" / engine::kSettingsFileName);
    EXPECT_EQ(store->GetString("IABTCF_PurposeConsents"), "0") << "accepted, then refused";
}

TEST(GrownUpsCorner, OutsideTheEeaNothingNeedsAGrownUp) {
    testsupport::TempDir dir;
    const std::filesystem::path controls = dir / "controls.json";
    // The script taps no consent button here: it waits and goes straight to the corner.
    const auto run = RunMenu(dir / "data", 2,
                             "wait 90\n" + OpenCorner("grownups_gate_outside_eea.png") +
                                 scenario::Screenshot("grownups_corner_empty.png") + "quit\n",
                             {"--list-controls", controls.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto corner = scenario::Shot("grownups_corner_empty.png");
    // The same point where the other test finds the Privacy choices line; here the card shows
    // through.
    EXPECT_EQ(PixelAt(corner, 900, 440), scenario::kCream) << "no line, the card's own colour";
    std::ifstream in(controls);
    const std::string listed{std::istreambuf_iterator<char>(in), {}};
    // This check gives the next one its meaning: a missing or empty list would also lack
    // "grownups.privacy", but it fails here because the corner's close button is not in it.
    EXPECT_NE(listed.find(R"("id":"dialog.close")"), std::string::npos) << "the corner is up";
    EXPECT_EQ(listed.find("grownups.privacy"), std::string::npos) << listed;
}

}  // namespace
