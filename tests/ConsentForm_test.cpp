// The consent form as a parent in the EEA meets it on the first launch:
// "Manage options" lists each purpose with its own switch for consent and,
// apart from it, for legitimate interest, every switch off; the page has
// Back, Reject all and Save choices, and saving with nothing on stores what
// Reject all stores. At every window shape. Later the grown-ups' corner opens
// it again with the answers stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/AdsRun.h"
#include "tests/Screenshots.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace {

struct Form {
    int width, height;
};

struct FormRun {
    testsupport::TempDir dir;
    testsupport::ProcessResult result;
    std::unique_ptr<engine::SettingsStore> store;
};

void RunForm(FormRun& run, const Form& form, const std::string& steps) {
    const std::filesystem::path data = run.dir / "data";
    scenario::SeedAdsStore(data, 0.1f, 1);
    std::ofstream(run.dir / "consent.script") << "wait 20\n" << steps << "wait 10\nquit\n";
    const std::string size = std::to_string(form.width) + "x" + std::to_string(form.height);
    run.result = testsupport::RunProcess(
        {TINTWELL_APP_PATH, "--headless", "--size", size, "--data-dir", data.string(), "--script",
         (run.dir / "consent.script").string()},
        {{"TINTWELL_ADS_DOCUMENT_URL", std::nullopt}, {"TINTWELL_NO_ADS", std::nullopt}});
    run.store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
}

// Every control named below must be on screen when tapped, or the run stops
// with exit 2: the manage page fits whole at every window shape.
TEST(ConsentForm, ManageOptionsHasItsSwitchesBackAndRejectAllAndNothingOnIsRejectAll) {
    for (const Form form : {Form{1280, 800}, Form{1280, 720}, Form{1024, 768}, Form{800, 1280}}) {
        const std::string size = std::to_string(form.width) + "x" + std::to_string(form.height);
        SCOPED_TRACE(size);
        const std::filesystem::path shot =
            scenario::ScreenshotDir() / ("consent_manage_" + size + ".png");
        std::filesystem::remove(shot);
        FormRun saved;
        RunForm(
            saved, form,
            "tap @consent.manage\nwait 5\nscreenshot " + shot.string() + "\ntap @consent.save\n");
        ASSERT_EQ(saved.result.exitCode, 0) << saved.result.err;
        EXPECT_TRUE(std::filesystem::exists(shot));

        FormRun rejected;
        RunForm(rejected, form, "tap @consent.manage\nwait 5\ntap @consent.reject\n");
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

// Purpose 1 and legitimate interest for purpose 2 switched on; Back on the
// way answers nothing.
TEST(ConsentForm, EachSwitchStoresItsOwnPurposeAndBackAnswersNothing) {
    FormRun run;
    RunForm(run, Form{1280, 800},
            "tap @consent.manage\nwait 5\ntap @consent.back\nwait 5\n"
            "tap @consent.manage\nwait 5\ntap @consent.purpose.1\ntap @consent.interest.2\n"
            "wait 2\ntap @consent.save\n");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.store->GetString("IABTCF_PurposeConsents"), "1000000000");
    EXPECT_EQ(run.store->GetString("IABTCF_PurposeLegitimateInterests"), "0100000000");
}

// A parent changes their mind later: the grown-ups' corner (behind the gate's
// hold) opens the form again, its manage page showing the answers stored, and
// Reject all there replaces them.
TEST(ConsentForm, PrivacyChoicesFromTheGrownUpsCornerReopenTheFormWithTheStoredAnswers) {
    const std::string manage = (scenario::ScreenshotDir() / "consent_privacy_choices.png").string();
    FormRun run;
    RunForm(run, Form{1280, 800},
            "tap @consent.accept\nwait 60\ntap @menu.grownups\nwait 5\n"
            "down 0 640 514\nwait 190\nup 0 640 514\nwait 30\n"  // the gate's hold
            "tap @grownups.privacy\nwait 5\ntap @consent.manage\nwait 5\nscreenshot " +
                manage + "\ntap @consent.reject\n");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_NE(run.result.err.find("Showing privacy options form."), std::string::npos);
    EXPECT_EQ(run.store->GetString("IABTCF_PurposeConsents"), "0") << "replaced by Reject all";
    const engine::RgbaImage page = scenario::ReadScreenshot(manage);
    // As Accept all left them: consent to purpose 1 and legitimate interest for 2 on.
    EXPECT_EQ(scenario::PixelAt(page, 782, 232), scenario::kOkGreen) << "consent, purpose 1";
    EXPECT_EQ(scenario::PixelAt(page, 942, 308), scenario::kOkGreen) << "interest, purpose 2";
}

}  // namespace
