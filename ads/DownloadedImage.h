#pragma once

#include <future>
#include <string>

#include "engine/io/Result.h"

// A downloaded PNG or JPEG turned into the stored image text (Base64 of an
// RGBA PNG), checked against the app's picture size limits. Runs on a thread
// of its own, so that decoding a large picture never holds up a frame.
std::future<engine::Result<std::string>> PrepareStoredImage(std::string bytes);

// The same work, done at once.
engine::Result<std::string> StoredImageText(const std::string& bytes);
