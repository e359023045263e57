#pragma once

#include "engine/base/Math.h"
#include "engine/render/Ray.h"

namespace engine {

// The view of an orthographic camera that looks along +z with +y up and covers
// the whole window.
//
// Coordinate systems:
// - world: x right, y up, z away from the camera;
// - screen: pixels, origin at the BOTTOM left, (pixelWidth, pixelHeight) at the
//   top right; z of a screen point is the distance in front of the camera;
// - viewport: 0..1 over the view, origin at the bottom left, z as for screen;
// - window (Host): pixels with the origin at the TOP left (WorldToWindow).
//
// orthographicSize is half the view height in world units; the half-width is
// orthographicSize * aspect, aspect = pixelWidth / pixelHeight. Conversions are
// computed in double; the corners (0, 0) and (pixelWidth, pixelHeight) map
// exactly to position -/+ (half-width, half-height) whenever those are exact.
struct OrthographicCamera {
    Vector3 position{0, 0, -10};
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int pixelWidth = 1;
    int pixelHeight = 1;

    float Aspect() const;
    float HalfHeight() const { return orthographicSize; }
    float HalfWidth() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane straight ahead: origin ScreenToWorldPoint(x, y,
    // nearClipPlane), direction (0, 0, 1).
    Ray ScreenPointToRay(Vector3 screen) const;
    // Window pixels for the Host: screen x, pixelHeight - screen y.
    Vector2 WorldToWindow(Vector3 world) const;
};

}  // namespace engine
