#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace artwork {

// Writes `bytes` to `file` so that readers only ever see the old file or the
// whole new one: a temporary file in the same folder, fsync, rename over the
// target, fsync of the folder. On any failure (disk full, folder unwritable)
// the temporary file is removed, the target is left as it was, `error` says
// why and the answer is false. Missing parent folders are created.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                         std::string& error);

}  // namespace artwork
