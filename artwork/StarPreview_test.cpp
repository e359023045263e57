/*
 * Runs the star prompt through simulated frames and checks when its panel appears, what confirming
 * or postponing does and how the stars colour. Start builds the scene anew and Seconds lets frames
 * pass, so a test is a sequence of scene starts, waits and button calls. What outlives a scene is
 * kept in Prefs and in the static flags Preview and Show, which the fixture clears around each
 * test. Outside effects are read from the base fixture: opened, messages and the gate's counter.
 */
#include "artwork/StarPreview.h"

#include "artwork/ExportTestScene_test.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace {

constexpr const char* kStore =
    "https://play.google.com/store/apps/details?id=com.plenkogames.tintwellpaint";

class StarPreviewTest : public artwork_testing::ExportScene {
protected:
    // Prefs and the static flags belong to the process, so values left by an earlier test would
    // change when the prompt shows here.
    StarPreviewTest() {
        engine::Prefs::DeleteAll();
        StarPreview::Preview = false;
        StarPreview::Show = false;
    }
    ~StarPreviewTest() override {
        engine::Prefs::DeleteAll();
        StarPreview::Preview = false;
        StarPreview::Show = false;
    }

    // A fresh start of the prompt's scene: a panel, five stars, the component.
    StarPreview& Start(int limit = 4) {
        // Destroying root takes the panel and the prompt with it, so a reference returned by an
        // earlier Start must not be used after the next one.
        if (root) {  // the scene is left before it starts again
            engine::Engine::Destroy(root);
            Frame();
        }
        root = &engine::Engine::CreateObject("Prompt Scene");
        panel = &engine::Engine::CreateObject("Panel", root);
        // Set up before it is created, as a scene is built.
        engine::SceneObject& object = engine::Engine::CreateObject("Prompt", root);
        object.SetActive(false);
        StarPreview& prompt = object.AddComponent<StarPreview>();
        prompt.background = panel;
        prompt.limitStarSend = limit;
        for (int i = 0; i < 5; ++i)
            prompt.stars.push_back(
                &engine::Engine::CreateObject("Star", panel).AddComponent<engine::Image>());
        // Activating comes last because the component is created here, and it needs its
        // background, limit and five stars by then.
        object.SetActive(true);
        Frame();
        return prompt;
    }
    void Seconds(double s) {
        // Counts on frames of 0.02 s. Adding 0.5 rounds to the nearest count, so 0.44 s gives 22
        // frames even if the division lands just below 22.
        for (int i = 0; i < int(s / 0.02 + 0.5); ++i) Frame();
    }
    engine::SceneObject* root = nullptr;
    engine::SceneObject* panel = nullptr;
};

TEST_F(StarPreviewTest, ShowsFromTheSecondStartHalfASecondIn) {
    Start();
    Seconds(2);
    EXPECT_FALSE(panel->activeSelf());  // hidden at creation, not shown at the first start
    Start();                            // leaving the scene disabled the first prompt
    EXPECT_TRUE(StarPreview::Show);
    // Start has already run one frame, so this makes 23 frames or 0.46 s, just short of the half
    // second. The next 0.1 s adds five, reaching 0.56 s.
    Seconds(0.44);
    EXPECT_FALSE(panel->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(StarPreviewTest, ConfirmingOpensTheStoreFromTheLimitAndEndsThePromptForGood) {
    // The store opens when the stars reach the limit, so an untouched prompt counts as 0 and
    // passes only a limit of 0.
    const struct {
        const char* name;
        int limit;
        int stars;  // 0: no star tapped
        bool opensStore;
    } cases[] = {
        {"3 of limit 4", 4, 3, false},    {"4 of limit 4", 4, 4, true},
        {"5 of limit 4", 4, 5, true},     {"no star, limit 4", 4, 0, false},
        {"no star, limit 0", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        // The cases share one fixture, so links opened by the case before must go.
        opened.clear();
        // Setting Show by hand spares each case the first start, at which the prompt stays hidden.
        StarPreview::Show = true;
        StarPreview& prompt = Start(c.limit);
        Seconds(0.6);
        ASSERT_TRUE(panel->activeSelf());
        if (c.stars) prompt.StarButton(c.stars);
        prompt.SendButton();
        EXPECT_FALSE(panel->activeSelf());
        // The prompt is marked done whatever the rating, also when three stars open nothing.
        EXPECT_EQ(engine::Prefs::GetInt("StarPreviewDone"), 1);
        EXPECT_EQ(opened,
                  c.opensStore ? std::vector<std::string>{kStore} : std::vector<std::string>{});
        Start(c.limit);
        Seconds(1);
        EXPECT_FALSE(panel->activeSelf());  // never again
    }
}

TEST_F(StarPreviewTest, TheStoreOpensOnlyPastTheParentalGate) {
    gateOpens = false;
    StarPreview& prompt = Start();
    // The buttons are called directly, so there is no need to wait for the panel.
    prompt.StarButton(5);
    prompt.SendButton();
    EXPECT_EQ(gateAsked, 1);
    EXPECT_TRUE(opened.empty());
    // RateUs is a second way to the store and has to ask the same gate, so the counter goes on
    // from 1 to 2.
    RateUs& rate = engine::Engine::CreateObject("Rate").AddComponent<RateUs>();
    Frame();
    EXPECT_EQ(rate.PakageName, "com.plenkogames.tintwellpaint");
    rate.RateUS();
    EXPECT_EQ(gateAsked, 2);
    EXPECT_TRUE(opened.empty());
    gateOpens = true;
    rate.RateUS();
    EXPECT_EQ(opened, std::vector<std::string>{kStore});
}

TEST_F(StarPreviewTest, LaterHidesItForTheRestOfTheRun) {
    StarPreview::Show = true;
    StarPreview& prompt = Start();
    Seconds(0.6);
    prompt.LaterButton();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(StarPreview::Preview);
    Start();
    Seconds(1);
    EXPECT_FALSE(panel->activeSelf());
    // Later leaves the lasting mark unset; only the static Preview flag holds the prompt back.
    EXPECT_EQ(engine::Prefs::GetInt("StarPreviewDone"), 0);
    StarPreview::Preview = false;  // the app starts again
    Start();
    Seconds(0.6);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(StarPreviewTest, StarsColourUpToTheTappedOne) {
    StarPreview& prompt = Start();
    const struct {
        int tapped;
        // The order matters too: going from 3 to 1 proves that stars two and three lose their
        // colour again. Out of range taps are stored as given, so 9 stays 9 but colours five
        // stars, and -2 colours none.
        int selected;
    } cases[] = {{3, 3}, {1, 1}, {5, 5}, {9, 5}, {0, 0}, {-2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        prompt.StarButton(c.tapped);
        EXPECT_EQ(prompt.star, c.tapped);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(prompt.stars[size_t(i)]->color,
                      i < c.selected ? prompt.selectStar : prompt.nopeStar);
    }
}

TEST_F(StarPreviewTest, WithoutAGateNothingLeavesTheApp) {
    // With no gate to ask, the link must stay closed and leave a warning, not open unasked.
    artwork::ExportPlatform::Current().parentalGate = nullptr;
    engine::LogCapture log;
    artwork::OpenOutsideApp(kStore);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              std::vector<std::string>{std::string("Not opening ") + kStore +
                                       ": no parental gate to ask first"});
}

TEST_F(StarPreviewTest, ALinkThatCannotOpenSaysSo) {
    // The replaced openUrl always reports failure, which is the only way to reach the message.
    artwork::ExportPlatform::Current().openUrl = [](const engine::GrownUpPass&,
                                                    const std::string&) { return false; };
    artwork::OpenOutsideApp(kStore);
    EXPECT_EQ(messages, std::vector<std::string>{"Could not open the link"});
}

}  // namespace
