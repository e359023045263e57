#pragma once

#include <string>

#include "engine/io/Result.h"

// A downloaded PNG or JPEG turned into the stored image text (Base64 of an
// RGBA PNG), checked against the app's picture size limits first. Slow for a
// large picture: the loader runs it off the main thread.
engine::Result<std::string> StoredImageText(const std::string& bytes);
