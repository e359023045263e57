/*
 * Runs modal panels through frames, keys and taps to check the rules for pop-ups. The tests cover
 * the waiting order, which panel Escape closes, and the event raised on closing. A waiting panel
 * appears only in an update, so a Frame has to pass between closing one pop-up and expecting the
 * next.
 */
#include "app/shared/PopUps.h"

#include <gtest/gtest.h>

#include "app/shared/ModalPanel.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiTestScene_test.h"

namespace {

class PopUpsTest : public engine::testing::UiTestScene {
protected:
    engine::SceneObject& Panel(const char* name) {
        return *app::AddModalPanel(engine.scenes().activeScene(), name, name, 100, {400, 300})
                    .panel;
    }
};

TEST_F(PopUpsTest, OneAtATimeInTheOrderAskedAndAGoneOneIsDropped) {
    engine::SceneObject& sound = Panel("Sound");  // one the child opened
    engine::SceneObject& rating = Panel("Rating");
    engine::SceneObject& promo = Panel("Promo");
    engine::SceneObject& gone = Panel("Gone");
    sound.SetActive(true);
    app::ShowWhenFree(gone);
    app::ShowWhenFree(rating);
    app::ShowWhenFree(promo);
    app::ShowWhenFree(rating);  // asked twice, shown once
    engine::Engine::Destroy(&gone);
    // "Sound" is still up, so this frame may drop the destroyed panel from the queue but must not
    // show the others.
    Frame();
    EXPECT_FALSE(rating.activeSelf());
    EXPECT_FALSE(promo.activeSelf());

    sound.SetActive(false);
    Frame();
    EXPECT_TRUE(rating.activeSelf()) << "the first still there";
    EXPECT_FALSE(promo.activeSelf());
    // "Rating" now counts as open itself, which is what holds "Promo" back.
    Frame();
    EXPECT_FALSE(promo.activeSelf()) << "waits while the first is up";
    rating.SetActive(false);
    Frame();
    EXPECT_TRUE(promo.activeSelf());
    promo.SetActive(false);
    Frame();
    EXPECT_FALSE(rating.activeSelf()) << "asked twice, shown once";
    EXPECT_FALSE(PopUp::AnyOpen());

    // The queue object still exists here but is empty, so the panel needs no frame to appear.
    app::ShowWhenFree(rating);  // nothing up: at once
    EXPECT_TRUE(rating.activeSelf());
}

TEST_F(PopUpsTest, EscapeClosesOnlyThePopUpOnTop) {
    engine::SceneObject& share = Panel("Share");
    engine::SceneObject& gate = Panel("Gate");
    share.SetActive(true);
    gate.SetActive(true);
    Frame();
    // One key press must close one pop-up: "Gate" was opened last, and "Share" becomes the topmost
    // for the second press.
    PressKey("escape");
    EXPECT_FALSE(gate.activeSelf());
    EXPECT_TRUE(share.activeSelf());
    PressKey("escape");
    EXPECT_FALSE(share.activeSelf());
}

TEST_F(PopUpsTest, ClosingRaisesOnClosedWhicheverWay) {
    const app::ModalPanel modal =
        app::AddModalPanel(engine.scenes().activeScene(), "Rate", "Rate", 100, {400, 300});
    int closed = 0;
    modal.popUp->onClosed.Add([&] { ++closed; });
    modal.panel->SetActive(true);
    Frame();
    PressKey("escape");
    EXPECT_EQ(closed, 1);
    // The same panel is opened again, so the count of 2 also shows that the handler outlives a
    // closing.
    modal.panel->SetActive(true);
    Frame();
    Tap(640, 20);  // the backdrop, below the card
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(modal.panel->activeSelf());
}

}  // namespace
