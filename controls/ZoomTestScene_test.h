#pragma once

// Shared by the zoom tests: the tools scene seen through its main camera
// (1280 x 800, at z = -10), and fingers as the window delivers them.
#include <initializer_list>
#include <limits>
#include <vector>

#include "controls/ToolsTestScene_test.h"
#include "engine/render/Camera.h"

namespace tools_testing {

// The pinch rule both zoom components follow, at the default speed (0.5) and
// sizes 10..100: a camera of `size`, fingers from `from` to `to` pixels apart.
struct PinchCase {
    const char* name;
    float size, from, to, expected;
};
inline constexpr PinchCase kPinchCases[] = {
    {"40 pixels outward", 50, 100, 140, 30},
    {"never below the closest", 25, 100, 140, 10},
    {"inward", 50, 140, 100, 70},
    {"fingers on one point", 50, 0, 0, 50},
    {"not a number from the touches", 50, 100, std::numeric_limits<float>::quiet_NaN(), 50},
};

class ZoomTestScene : public ToolsScene {
protected:
    ZoomTestScene() { camera = engine::Camera::main(); }

    void Place(float size, float x, float y) {
        camera->orthographicSize = size;
        camera->transform().SetPosition({x, y, -10});
    }
    engine::Vector3 Position() const { return camera->transform().position(); }
    // Window pixels, y down as events carry them.
    static engine::InputEvent FingerEvent(engine::InputEventType type, int64_t id, float x,
                                          float y) {
        return engine::PointerEvent(type, x, y, id);
    }
    // Two fingers from `fromDistance` to `toDistance` pixels apart in one frame, then lifted.
    void Pinch(float fromDistance, float toDistance) {
        using engine::InputEventType;
        Frame({FingerEvent(InputEventType::FingerDown, 1, 640 - fromDistance / 2, 400),
               FingerEvent(InputEventType::FingerDown, 2, 640 + fromDistance / 2, 400)});
        Frame({FingerEvent(InputEventType::FingerMove, 1, 640 - toDistance / 2, 400),
               FingerEvent(InputEventType::FingerMove, 2, 640 + toDistance / 2, 400)});
        Lift({1, 2}, 640, 400);
    }
    void Lift(std::initializer_list<int64_t> ids, float x, float y) {
        std::vector<engine::InputEvent> up;
        for (int64_t id : ids)
            up.push_back(FingerEvent(engine::InputEventType::FingerUp, id, x, y));
        Frame(up);
        Frame();
    }

    engine::Camera* camera = nullptr;
};

}  // namespace tools_testing
