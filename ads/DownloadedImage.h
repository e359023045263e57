#pragma once

#include <functional>
#include <string>

#include "ads/StoredValue.h"
#include "engine/core/Routine.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Result.h"

// A downloaded PNG or JPEG turned into the stored image text (Base64 of an
// RGBA PNG), checked against the app's picture size limits first. Slow for a
// large picture: the loader runs it off the main thread.
engine::Result<std::string> StoredImageText(const std::string& bytes,
                                            const engine::PngLimits& limits = {});

// Downloads one picture and stores it as image text under `target`; a failure
// logs `failed` (and why, when the picture could not be read) and keeps what
// was stored. `loaded` is logged on success unless empty; `done` learns the
// outcome. The picture must be within the target's limits.
engine::Routine FetchStoredPicture(engine::HttpClient& client, std::string url,
                                   engine::HttpOptions options, StoredImage target,
                                   std::string failed, std::string loaded,
                                   std::function<void(bool stored)> done = {});
