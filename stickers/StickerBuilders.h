#pragma once

#include "engine/core/SceneObject.h"

namespace stickers {

class EditText;
class EditImage;

// New stickers as children of their layer, with their handle buttons (a
// delete, a confirm and, for text, a colour button) at the corners, each a
// 64-unit touch area with a drawn face inside it. Hidden until selected.
EditText& BuildTextSticker(engine::SceneObject& layer);
EditImage& BuildImageSticker(engine::SceneObject& layer);

}  // namespace stickers
