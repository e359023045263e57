#pragma once

#include "engine/core/SceneObject.h"

namespace stickers {

class EditText;
class EditImage;

// New stickers as children of their layer: the label or picture over a
// clear touch area ("Touch") that the sticker keeps a finger's margin larger
// than what it shows.
EditText& BuildTextSticker(engine::SceneObject& layer);
EditImage& BuildImageSticker(engine::SceneObject& layer);

}  // namespace stickers
