/*
 * Drives the router with scripted pointer samples over a fake screen and compares the exact
 * sequence of events sent. FakeScreen supplies the three hooks: it answers raycasts and handler
 * lookups from a flat object list and records each send as text. Most cases go through
 * RouteFrames, which feeds one list of samples per frame to a fresh router. Tests that query or
 * change the router between frames build it themselves.
 */
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

using Kind = PointerEventKind;
using Id = PointerRouter::ObjectId;

// No drag kinds here, so a press on a lone button has no drag target and may wander any distance
// without losing its click.
const std::set<Kind> kButton = {Kind::Down, Kind::Up, Kind::Click};
const std::set<Kind> kScroller = {Kind::BeginDrag, Kind::Drag, Kind::EndDrag};

const char* Name(Kind kind) {
    switch (kind) {
        case Kind::Down:
            return "Down";
        case Kind::Up:
            return "Up";
        case Kind::Click:
            return "Click";
        case Kind::BeginDrag:
            return "BeginDrag";
        case Kind::Drag:
            return "Drag";
        case Kind::EndDrag:
            return "EndDrag";
    }
    return "?";
}

// A flat stand-in for a screen: objects later in the list are drawn on top;
// events bubble from the hit object to its parents.
struct FakeScreen {
    struct Object {
        Id id;
        Rect rect;
        std::set<Kind> handles;
        Id parent = 0;
        bool raycastTarget = true;
    };
    std::vector<Object> objects;
    std::vector<std::string> sent;

    // Gives null for an unknown id. No object uses id 0, so the walk up the parents ends at an
    // object without one.
    const Object* Get(Id id) const {
        for (const Object& o : objects)
            if (o.id == id) return &o;
        return nullptr;
    }
    // The hooks capture this, so the screen must outlive the router and stay where it is in
    // memory. They read the list at each call, so a test may change objects between frames.
    PointerRouter MakeRouter() {
        return PointerRouter({
            [this](Vector2 p) -> Id {
                // Searching from the back finds the object drawn last, and so on top, first.
                for (auto it = objects.rbegin(); it != objects.rend(); ++it)
                    if (it->raycastTarget && it->rect.Contains(p)) return it->id;
                return 0;
            },
            [this](Id hit, Kind kind) -> Id {
                // The search starts at the hit object itself and stops at the nearest one that
                // handles the kind.
                for (const Object* o = Get(hit); o; o = Get(o->parent))
                    if (o->handles.count(kind)) return o->id;
                return 0;
            },
            [this](Id target, Kind kind, const PointerEventData& data) {
                // An entry reads target, kind, pointer id: "2 Down -1" is a mouse press on object
                // 2.
                sent.push_back(std::to_string(target) + " " + Name(kind) + " " +
                               std::to_string(data.pointerId));
            },
        });
    }
};

PointerSample Down(int id, float x, float y) {
    return {id, {x, y}, true, false};
}
PointerSample Held(int id, float x, float y) {
    return {id, {x, y}, false, false};
}
PointerSample Up(int id, float x, float y) {
    return {id, {x, y}, false, true};
}

using Frames = std::vector<std::vector<PointerSample>>;

// The router lives across all frames of a case, since a press in one frame must be remembered for
// a release in a later one.
std::vector<std::string> RouteFrames(FakeScreen& screen, const Frames& frames) {
    PointerRouter router = screen.MakeRouter();
    for (const auto& frame : frames) router.Process(frame);
    return screen.sent;
}

TEST(PointerRouter, TapsGoToTheTopmostControlThatTakesThem) {
    struct Case {
        const char* name;
        bool topInteractable;
        bool topIsRaycastTarget;
        Vector2 tap;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"overlap goes to the top one",
         true,
         true,
         {75, 75},
         {"2 Down -1", "2 Up -1", "2 Click -1"}},
        {"outside the overlap", true, true, {25, 25}, {"1 Down -1", "1 Up -1", "1 Click -1"}},
        {"disabled top control blocks and ignores", false, true, {75, 75}, {}},
        {"non-target image lets taps through",
         true,
         false,
         {75, 75},
         {"1 Down -1", "1 Up -1", "1 Click -1"}},
        {"empty space", true, true, {500, 500}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScreen screen;
        // The squares overlap from 50 to 100 on both axes, so a tap at (75, 75) is inside both.
        // With an empty handler set the top one still stops the raycast, and having no parent it
        // passes nothing on, so the lower button hears nothing.
        screen.objects = {{1, {0, 0, 100, 100}, kButton},
                          {2,
                           {50, 50, 100, 100},
                           c.topInteractable ? kButton : std::set<Kind>{},
                           0,
                           c.topIsRaycastTarget}};
        EXPECT_EQ(RouteFrames(screen, {{Down(kMousePointerId, c.tap.x, c.tap.y)},
                                       {Up(kMousePointerId, c.tap.x, c.tap.y)}}),
                  c.expected);
    }
}

TEST(PointerRouter, ClickOnlyWhenReleasedOverThePressedControl) {
    struct Case {
        const char* name;
        Frames frames;
        std::vector<std::string> expected;
    };
    // Up goes to the pressed object wherever the pointer is; only Click depends on what lies under
    // it at the release. Leaving in between does no harm, which is why coming back to (30, 30)
    // still clicks.
    const Case cases[] = {
        {"leaves and is released outside",
         {{Down(0, 25, 25)}, {Held(0, 200, 200)}, {Up(0, 200, 200)}},
         {"1 Down 0", "1 Up 0"}},
        {"leaves and comes back",
         {{Down(0, 25, 25)}, {Held(0, 200, 200)}, {Held(0, 30, 30)}, {Up(0, 30, 30)}},
         {"1 Down 0", "1 Up 0", "1 Click 0"}},
        {"released over another control",
         {{Down(0, 25, 25)}, {Up(0, 225, 25)}},
         {"1 Down 0", "1 Up 0"}},
        {"pressed and released in one sample",
         {{{0, {25, 25}, true, true}}},
         {"1 Down 0", "1 Up 0", "1 Click 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScreen screen;
        screen.objects = {{1, {0, 0, 100, 100}, kButton}, {2, {200, 0, 100, 100}, kButton}};
        EXPECT_EQ(RouteFrames(screen, c.frames), c.expected);
    }
}

// A button inside a scroll view: a small wobble still clicks, a real drag
// hands the pointer to the scroll view and the button lets go unclicked.
TEST(PointerRouter, DragPastTheThresholdMovesToTheDragHandler) {
    struct Case {
        const char* name;
        Frames frames;
        std::vector<std::string> expected;
    };
    // The threshold is left at its default of 10. The wobble covers 8 px and stays a click. The
    // drag covers 30 px in its first move, so that one sample gives Up to the button, then
    // BeginDrag and Drag to the scroll view. The final sample repeats the position, so it adds no
    // third Drag.
    const Case cases[] = {
        {"wobble under the threshold",
         {{Down(3, 10, 10)}, {Held(3, 18, 10)}, {Up(3, 18, 10)}},
         {"4 Down 3", "4 Up 3", "4 Click 3"}},
        {"drag",
         {{Down(3, 10, 10)}, {Held(3, 40, 10)}, {Held(3, 60, 10)}, {Up(3, 60, 10)}},
         {"4 Down 3", "4 Up 3", "3 BeginDrag 3", "3 Drag 3", "3 Drag 3", "3 EndDrag 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScreen screen;
        // The button is listed after the scroll view, so it is hit first, and its parent id 3 lets
        // the search for a drag handler reach the scroll view.
        screen.objects = {{3, {0, 0, 300, 300}, kScroller}, {4, {0, 0, 100, 50}, kButton, 3}};
        EXPECT_EQ(RouteFrames(screen, c.frames), c.expected);
    }
}

TEST(PointerRouter, TwoFingersPressTwoControlsIndependently) {
    FakeScreen screen;
    screen.objects = {{1, {0, 0, 100, 100}, kButton}, {2, {200, 0, 100, 100}, kButton}};
    // Events follow the order of the samples within a frame. Finger 1 stays pressed while finger 0
    // lifts, and its later click shows that the first release left its state alone.
    EXPECT_EQ(RouteFrames(screen, {{Down(0, 25, 25), Down(1, 250, 25)},
                                   {Up(0, 25, 25), Held(1, 252, 25)},
                                   {Up(1, 252, 25)}}),
              (std::vector<std::string>{"1 Down 0", "2 Down 1", "1 Up 0", "1 Click 0", "2 Up 1",
                                        "2 Click 1"}));
}

TEST(PointerRouter, TellsWhetherEachPointerIsOverAControl) {
    FakeScreen screen;
    // Hovering depends on the raycast alone, so a panel without handlers still counts as being
    // under the pointer.
    screen.objects = {{1, {0, 0, 100, 100}, {}}};  // a panel that only blocks
    PointerRouter router = screen.MakeRouter();
    const std::vector<PointerSample> hover = {Held(kMousePointerId, 10, 10), Down(0, 50, 50)};
    router.Process(hover);
    EXPECT_TRUE(router.IsPointerOverObject(kMousePointerId));
    EXPECT_TRUE(router.IsPointerOverObject(0));
    EXPECT_FALSE(router.IsPointerOverObject(1));  // no such finger
    // The mouse moves off the panel without a button held, and its hover result must follow.
    const std::vector<PointerSample> lift = {Held(kMousePointerId, 500, 10), Up(0, 50, 50)};
    router.Process(lift);
    EXPECT_FALSE(router.IsPointerOverObject(kMousePointerId));
    EXPECT_TRUE(router.IsPointerOverObject(0));  // still known in the frame it lifts
    // A frame without samples drops the lifted finger, as it is neither held nor a mouse pointer.
    router.Process({});
    EXPECT_FALSE(router.IsPointerOverObject(0));
}

TEST(PointerRouter, ForgottenObjectsGetNoMoreEvents) {
    FakeScreen screen;
    screen.objects = {{1, {0, 0, 100, 100}, kButton}};
    PointerRouter router = screen.MakeRouter();
    const std::vector<PointerSample> press = {Down(0, 10, 10)};
    router.Process(press);
    router.Forget(1);
    // The object leaves the screen as well, as it would when destroyed, so the release point hits
    // nothing.
    screen.objects.clear();
    const std::vector<PointerSample> release = {Up(0, 10, 10)};
    router.Process(release);
    // The send hook records any target it is given, so without Forget the release would have added
    // "1 Up 0".
    EXPECT_EQ(screen.sent, (std::vector<std::string>{"1 Down 0"}));
}

}  // namespace
}  // namespace engine
