// The toasts on the real binary lie over no button at four window shapes:
// "SAVED, Check your Gallery" on the painting screen (upright, over neither
// palette row) and with the share dialog up, and "SAVED TEXTURE" on the menu
// as the rating prompt comes. Where a toast lies is what differs between the
// screen while it shows and once it has gone; the controls' rectangles come
// from --list-controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>

#include "tests/AdsRun.h"
#include "tests/AppScript.h"
#include "tests/ControlList.h"

namespace {

using scenario::ControlRect;
using scenario::ListedControls;

// The box of the dark pixels that the toast adds: its card.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};
Box ToastBox(const engine::RgbaImage& with, const engine::RgbaImage& without) {
    Box box;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const auto a = scenario::PixelAt(with, x, y), b = scenario::PixelAt(without, x, y);
            if (a == b || a[0] + a[1] + a[2] > 250) continue;
            box.left = std::min(box.left, x), box.right = std::max(box.right, x);
            box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

bool Overlap(const Box& b, const ControlRect& c) {
    return b.left < c.x + c.width && c.x < b.right + 1 && b.top < c.y + c.height &&
           c.y < b.bottom + 1;
}

struct Case {
    const char* name;
    std::string toScreen;               // up to the moment the toast is asked for
    std::string toast;                  // what asks for it, and the pop-up if any
    std::vector<std::string> controls;  // ids (or prefixes, "x.") the toast must miss; empty: all
    bool consentFormFails = false;      // in the EEA: no ads this run, no privacy choices yet
};

class ToastsClearOfButtons : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ToastsClearOfButtons, NoToastCoversAButton) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string paint = "wait 2\ntap @menu.drawing\nwait 3\ntap @menu.slot.0\nwait 90\n";
    const Case cases[] = {
        {"painting", paint, "tap @paint.save\nwait 60\n", {}},
        {"share",
         paint,
         "tap @paint.save\nwait 5\ntap @paint.share\nwait 55\n",
         {"share.", "dialog.close"}},
        // The second visit of the menu: the rating prompt half a second in,
        // the back button's save says SAVED TEXTURE.
        {"rating", paint, "tap @paint.back\nwait 60\n", {"rating.", "dialog.close"}},
        // A long toast on a menu without the banner's strip: the grown-ups'
        // corner says why its privacy choices can't open.
        {"privacy",
         "wait 30\ntap @menu.grownups\nwait 5\ndrag @gate.hold @gate.hold 200\nwait 10\n",
         "tap @grownups.privacy\nwait 60\n",
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenario::AppRun run;
        const std::string with = "toast_" + std::string(c.name) + "_" + size + ".png";
        const std::string without = "toast_" + std::string(c.name) + "_gone_" + size + ".png";
        const std::filesystem::path list = run.dir / "controls.json";
        std::map<std::string, std::optional<std::string>> environment;
        if (c.consentFormFails) {
            scenario::SeedAdsStore(run.data(), 0.1f, 1, [](engine::SettingsStore& store) {
                store.SetString("Consent StandIn Form", "fail");
            });
            environment["TINTWELL_NO_ADS"] = std::nullopt;
        }
        scenario::RunApp(run,
                         c.toScreen + c.toast + scenario::Screenshot(with) + "wait 180\n" +
                             scenario::Screenshot(without) + "quit\n",
                         {"--size", size, "--list-controls", list.string()}, environment);
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        const Box box = ToastBox(scenario::Shot(with), scenario::Shot(without));
        ASSERT_FALSE(box.empty()) << "a toast showed";
        int checked = 0;
        for (const ControlRect& control : ListedControls(list)) {
            const bool counts =
                c.controls.empty() ||
                std::any_of(c.controls.begin(), c.controls.end(), [&](const std::string& id) {
                    return id.back() == '.' ? control.id.rfind(id, 0) == 0 : control.id == id;
                });
            if (!counts) continue;
            ++checked;
            EXPECT_FALSE(Overlap(box, control)) << control.id;
        }
        EXPECT_GT(checked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ToastsClearOfButtons,
                         ::testing::Values(std::pair{1280, 800}, std::pair{1280, 720},
                                           std::pair{1024, 768}, std::pair{800, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
