/*
 * Measures two fingers' distance before and after a frame, and puts a camera back on the origin.
 */
#include "controls/ZoomGestures.h"

namespace {

bool Lifted(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}

}  // namespace

std::optional<PinchSpan> SpanOf(const engine::Touch& a, const engine::Touch& b) {
    if (Lifted(a) || Lifted(b)) return std::nullopt;
    // Taking off the movement gives last frame's place: fingers now at 570 and 710 that moved -20
    // and +20 went from 100 to 140 apart.
    const engine::Vector2 a0 = a.position - a.deltaPosition, b0 = b.position - b.deltaPosition;
    return PinchSpan{(a0 - b0).Length(), (a.position - b.position).Length()};
}

void ResetView(engine::Camera& camera, float size) {
    camera.orthographicSize = size;
    const engine::Vector3 p = camera.transform().position();
    camera.transform().SetPosition({0, 0, p.z});
}
