/*
 * Gives UI tests a running engine with one canvas, and turns screen positions into the input
 * events that drive it. The fixture's constructor sets up the window, the text rasterizer and the
 * objects, then runs a frame so that tests start from a scene that has already been updated. Tests
 * add rectangles or panels under the canvas and send input through helpers that each run whole
 * frames. A PointerJournal put on an object records which pointer handlers were called, in call
 * order.
 */
#pragma once

// Shared by the UI tests: an engine with a 1280 x 800 window, a canvas at
// scale 1 (canvas units = screen pixels) and an event system, plus scripted
// pointer input in screen coordinates (origin bottom-left).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineTestSupport_test.h"
#include "engine/ui/BoxTextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiTestScene : public ::testing::Test {
protected:
    // The window is created with this size and the pointer helpers flip y with the same height, so
    // the two must agree.
    static constexpr int kWidth = 1280, kHeight = 800;

    UiTestScene() {
        engine.SetWindowSize(kWidth, kHeight);
        // The current rasterizer is a global pointer to a member of this fixture, so the
        // destructor has to reset it. Its body runs before members are destroyed, which leaves no
        // moment when the pointer dangles.
        TextRasterizer::SetCurrent(&rasterizer);
        SceneObject& eventObject = Engine::CreateObject("EventSystem");
        events = &eventObject.AddComponent<EventSystem>();
        canvasObject = &Engine::CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        RunFrame(engine);
    }
    ~UiTestScene() override { TextRasterizer::SetCurrent(nullptr); }

    // A rectangle whose bottom-left corner sits at (x, y) in its parent.
    SceneObject& Rectangle(const std::string& name, SceneObject* parent, float x, float y, float w,
                           float h) {
        // Without a parent the rectangle goes directly under the canvas.
        SceneObject& object = Engine::CreateObject(name, parent ? parent : canvasObject);
        RectTransform& r = RectTransform::Of(object);
        // With both anchors on one point, sizeDelta is the size itself rather than a difference
        // from the parent's size. Anchors and pivot at 0 make anchoredPosition the offset between
        // the bottom-left corners.
        r.anchorMin = r.anchorMax = {0, 0};
        r.pivot = {0, 0};
        r.anchoredPosition = {x, y};
        r.sizeDelta = {w, h};
        return object;
    }
    SceneObject& Panel(const std::string& name, float x, float y, float w, float h,
                       SceneObject* parent = nullptr) {
        SceneObject& object = Rectangle(name, parent, x, y, w, h);
        object.AddComponent<Image>();
        return object;
    }

    // Events carry y down from the window's top, so a screen y of 20 is sent as 800 - 20 = 780.
    static InputEvent Mouse(InputEventType type, float x, float y) {
        return PointerEvent(type, x, float(kHeight) - y);
    }
    static InputEvent Finger(InputEventType type, int64_t id, float x, float y) {
        return PointerEvent(type, x, float(kHeight) - y, id);
    }
    void Frame(std::vector<InputEvent> input = {}) { RunFrame(engine, 0.02, input); }
    void Press(float x, float y) { Frame({Mouse(InputEventType::MouseDown, x, y)}); }
    void MoveTo(float x, float y) { Frame({Mouse(InputEventType::MouseMove, x, y)}); }
    void Release(float x, float y) { Frame({Mouse(InputEventType::MouseUp, x, y)}); }
    // Press and release go into separate frames, so the UI handles the press before the release
    // arrives.
    void Tap(float x, float y) {
        Press(x, y);
        Release(x, y);
    }
    // A key by its name ("escape", "ac back"): down in one frame, up in the next.
    void PressKey(const std::string& name) {
        InputEvent e;
        e.type = InputEventType::KeyDown;
        e.key = name;
        Frame({e});
        // The same event is sent again with only its type changed, so key stays set for the
        // release.
        e.type = InputEventType::KeyUp;
        Frame({e});
    }

    Engine engine;
    BoxTextRasterizer rasterizer;
    // These three point to objects made in the constructor; the fixture does not delete them.
    EventSystem* events = nullptr;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// Writes every pointer event it gets as "<object>.<event>".
class PointerJournal final : public ComponentOf<PointerJournal>,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
public:
    // The journal is borrowed and must outlive this component. Several components may write to one
    // journal, which then shows the order of events across objects.
    explicit PointerJournal(Journal* journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("EndDrag"); }

private:
    // For an object named "Button", a press adds "Button.Down".
    void Note(const char* what) { journal_->push_back(owner().name() + "." + what); }
    Journal* journal_;
};

}  // namespace engine::testing
