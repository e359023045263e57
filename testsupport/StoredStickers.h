#pragma once

#include <functional>
#include <string>

#include "engine/io/SettingsStore.h"

namespace testsupport {

// Text stickers stored on the first drawing slot as the app keeps them, in
// picture units: `count` of them on a grid ten wide, each turned 7 degrees
// past the one before, at `size`, sticker i reading text(i).
void StoreTextStickers(engine::SettingsStore& store, int count, int size,
                       const std::function<std::string(int)>& text);

}  // namespace testsupport
