/*
 * Converts points between world, viewport, screen and window coordinates for a camera that looks
 * straight along +z. Two helpers hold the world mapping in double precision, and the public
 * methods scale by the pixel size around them and round to float as the last step. Nothing is
 * cached, so a change to the camera's fields shows in the next call.
 */
#include "engine/render/OrthographicCamera.h"

namespace engine {
namespace {

// Carries intermediate results in double, so that a chain of conversions rounds once, in ToFloat.
struct Point3d {
    double x, y, z;
    Vector3 ToFloat() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

// A window of 0 pixels (minimised) must not divide by zero.
double SafePixels(int pixels) {
    return pixels > 0 ? pixels : 1;
}
// A zero-sized view maps everything onto the camera's position instead of dividing by 0.
double SafeHalf(double half) {
    return half != 0 ? half : 1.0;
}

// Maps 0..1 to -1..1 and scales by the half extents: with half-width 8, vx 0.25 gives (0.5 - 1) *
// 8 = -4 from the camera. Multiplying before dividing keeps 7 * 1000 / 700 at exactly 10, while
// 1000 / 700 has no exact binary value.
Point3d ViewportToWorld(const OrthographicCamera& c, double vx, double vy, double vz) {
    double halfWidth =
        double(c.orthographicSize) * SafePixels(c.pixelWidth) / SafePixels(c.pixelHeight);
    return {c.position.x + (2.0 * vx - 1.0) * halfWidth,
            c.position.y + (2.0 * vy - 1.0) * double(c.orthographicSize),
            double(c.position.z) + vz};
}

// Inverse of ViewportToWorld: world x -4 with half-width 8 gives (-0.5 + 1) * 0.5 = 0.25.
Point3d WorldToViewport(const OrthographicCamera& c, Vector3 world) {
    double halfWidth =
        double(c.orthographicSize) * SafePixels(c.pixelWidth) / SafePixels(c.pixelHeight);
    return {((double(world.x) - c.position.x) / SafeHalf(halfWidth) + 1.0) * 0.5,
            ((double(world.y) - c.position.y) / SafeHalf(c.orthographicSize) + 1.0) * 0.5,
            double(world.z) - c.position.z};
}

}  // namespace

// SafePixels returns double, so this is not an integer division: 1280 / 800 gives 1.6, not 1.
float OrthographicCamera::Aspect() const {
    return static_cast<float>(SafePixels(pixelWidth) / SafePixels(pixelHeight));
}

float OrthographicCamera::HalfWidth() const {
    return static_cast<float>(double(orthographicSize) * SafePixels(pixelWidth) /
                              SafePixels(pixelHeight));
}

Vector3 OrthographicCamera::ViewportToWorldPoint(Vector3 viewport) const {
    return ViewportToWorld(*this, viewport.x, viewport.y, viewport.z).ToFloat();
}

Vector3 OrthographicCamera::WorldToViewportPoint(Vector3 world) const {
    return WorldToViewport(*this, world).ToFloat();
}

Vector3 OrthographicCamera::ScreenToViewportPoint(Vector3 screen) const {
    return Point3d{screen.x / SafePixels(pixelWidth), screen.y / SafePixels(pixelHeight), screen.z}
        .ToFloat();
}

Vector3 OrthographicCamera::ViewportToScreenPoint(Vector3 viewport) const {
    return Point3d{viewport.x * SafePixels(pixelWidth), viewport.y * SafePixels(pixelHeight),
                   viewport.z}
        .ToFloat();
}

// Calls the double helper directly, since going through ScreenToViewportPoint would round to float
// halfway.
Vector3 OrthographicCamera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorld(*this, screen.x / SafePixels(pixelWidth),
                           screen.y / SafePixels(pixelHeight), screen.z)
        .ToFloat();
}

Vector3 OrthographicCamera::WorldToScreenPoint(Vector3 world) const {
    Point3d viewport = WorldToViewport(*this, world);
    return Point3d{viewport.x * SafePixels(pixelWidth), viewport.y * SafePixels(pixelHeight),
                   viewport.z}
        .ToFloat();
}

// The z passed in is ignored. Distances along the ray therefore count from the near plane, not
// from the camera.
Ray OrthographicCamera::ScreenPointToRay(Vector3 screen) const {
    return Ray(ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), {0, 0, 1});
}

// Flips y and drops the depth: viewport y 0.75 in an 800 pixel high window becomes 0.25 * 800 =
// 200 from the top.
Vector2 OrthographicCamera::WorldToWindow(Vector3 world) const {
    Point3d viewport = WorldToViewport(*this, world);
    return {static_cast<float>(viewport.x * SafePixels(pixelWidth)),
            static_cast<float>((1.0 - viewport.y) * SafePixels(pixelHeight))};
}

}  // namespace engine
