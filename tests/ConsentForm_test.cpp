// The consent form as a parent in the EEA meets it on the first launch:
// "Manage options" lists each purpose with its own switch for consent and,
// apart from it, for legitimate interest, every switch off; the page has
// Back, Reject all and Save choices, and saving with nothing on stores what
// Reject all stores. At every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/SettingsStore.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

using scenario::PixelAt;
using scenario::Rgba;

constexpr Rgba kButtonBlue{51, 153, 255, 255};

// Window pixels of a point given in the form's canvas units from the
// window's centre (the form's canvas fits 1280 x 800 inside the window, or
// 960 x 1536 upright).
struct Form {
    int width, height;
    float scale() const {
        const float w = float(width), h = float(height);
        return h > w ? std::min(w / 960, h / 1536) : std::min(w / 1280, h / 800);
    }
    std::string At(float dx, float dy) const {
        return std::to_string(int(std::lround(width / 2.0f + dx * scale()))) + " " +
               std::to_string(int(std::lround(height / 2.0f + dy * scale())));
    }
    Rgba Pixel(const engine::RgbaImage& image, float dx, float dy) const {
        return PixelAt(image, int(std::lround(width / 2.0f + dx * scale())),
                       int(std::lround(height / 2.0f + dy * scale())));
    }
};

// Where the controls are, from the form's card centre, in canvas units.
constexpr float kManageY = 200;                                // first page, 560 high
constexpr float kButtonsY = 262, kBackX = -290, kSaveX = 290;  // manage page, 700 high
constexpr float kConsentX = 142, kInterestX = 302;
float RowY(int row) {
    return -350 + 150 + 76 * float(row) + 32;
}

struct FormRun {
    testsupport::TempDir dir;
    testsupport::ProcessResult result;
    std::unique_ptr<engine::SettingsStore> store;
};

void RunForm(FormRun& run, const Form& form, const std::string& steps) {
    const std::filesystem::path data = run.dir / "data";
    std::filesystem::create_directories(data);
    {
        auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
        store->SetInt("Consent Debug Geography", 1);
        store->SetFloat("Ads StandIn Latency", 0.1f);
        store->Save();
    }
    std::ofstream(run.dir / "consent.script") << "wait 20\n" << steps << "wait 10\nquit\n";
    const std::string size = std::to_string(form.width) + "x" + std::to_string(form.height);
    run.result = testsupport::RunProcess(
        {TINTWELL_APP_PATH, "--headless", "--size", size, "--data-dir", data.string(), "--script",
         (run.dir / "consent.script").string()},
        {{"TINTWELL_ADS_DOCUMENT_URL", std::nullopt}, {"TINTWELL_NO_ADS", std::nullopt}});
    run.store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
}

TEST(ConsentForm, ManageOptionsHasItsSwitchesBackAndRejectAllAndNothingOnIsRejectAll) {
    for (const Form form : {Form{1280, 800}, Form{1280, 720}, Form{1024, 768}, Form{800, 1280}}) {
        const std::string size = std::to_string(form.width) + "x" + std::to_string(form.height);
        SCOPED_TRACE(size);
        const std::filesystem::path shot =
            scenario::ScreenshotDir() / ("consent_manage_" + size + ".png");
        std::filesystem::remove(shot);
        FormRun saved;
        RunForm(saved, form,
                "tap " + form.At(0, kManageY) + "\nwait 5\nscreenshot " + shot.string() + "\ntap " +
                    form.At(kSaveX, kButtonsY) + "\n");
        ASSERT_EQ(saved.result.exitCode, 0) << saved.result.err;
        const engine::RgbaImage page = scenario::ReadScreenshot(shot);
        // Beside each label; Reject all, in the middle, lies under the pointer (lighter).
        for (float x : {kBackX, kSaveX})
            EXPECT_EQ(form.Pixel(page, x - 110, kButtonsY), kButtonBlue) << "button at " << x;

        FormRun rejected;
        RunForm(rejected, form,
                "tap " + form.At(0, kManageY) + "\nwait 5\ntap " + form.At(0, kButtonsY) + "\n");
        ASSERT_EQ(rejected.result.exitCode, 0) << rejected.result.err;
        for (const char* key : {"IABTCF_PurposeConsents", "IABTCF_PurposeLegitimateInterests",
                                "IABTCF_VendorConsents", "IABTCF_VendorLegitimateInterests"}) {
            SCOPED_TRACE(key);
            EXPECT_EQ(saved.store->GetString(key, "absent"),
                      rejected.store->GetString(key, "absent"));
        }
        EXPECT_EQ(saved.store->GetString("IABTCF_PurposeConsents"), "0");
        EXPECT_EQ(saved.store->GetString("IABTCF_PurposeLegitimateInterests"), "0000000000");
    }
}

// Purpose 1 and legitimate interest for purpose 2 switched on, one after the
// other; Back in between keeps nothing and answers nothing.
TEST(ConsentForm, EachSwitchStoresItsOwnPurposeAndBackAnswersNothing) {
    const Form form{1280, 800};
    FormRun run;
    RunForm(run, form,
            "tap " + form.At(0, kManageY) + "\nwait 5\ntap " + form.At(kBackX, kButtonsY) +
                "\nwait 5\ntap " + form.At(0, kManageY) + "\nwait 5\ntap " +
                form.At(kConsentX, RowY(0)) + "\ntap " + form.At(kInterestX, RowY(1)) +
                "\nwait 2\ntap " + form.At(kSaveX, kButtonsY) + "\n");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.store->GetString("IABTCF_PurposeConsents"), "1000000000");
    EXPECT_EQ(run.store->GetString("IABTCF_PurposeLegitimateInterests"), "0100000000");
}

}  // namespace
