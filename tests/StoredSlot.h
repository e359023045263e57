#pragma once

// Painting on the real binary at 2048 x 1280, where the unzoomed sheet is one
// screen pixel a sheet pixel, and reading back what the slot stored.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Base64.h"
#include "engine/io/Png.h"
#include "engine/io/SettingsStore.h"
#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace scenario {

// The artwork stored under `key` (or the first of `keys` the store holds) in
// the data folder, rows from the top; empty, with a failure, when there is none.
inline engine::RgbaImage ReadStoredArtwork(const std::filesystem::path& data,
                                           std::initializer_list<std::string> keys) {
    auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
    if (!store) {
        ADD_FAILURE() << "no settings store";
        return {};
    }
    std::string key = *keys.begin();
    for (const std::string& k : keys)
        if (store->HasKey(k)) {
            key = k;
            break;
        }
    auto png = engine::DecodeBase64(store->GetString(key));
    if (!png.ok()) {
        ADD_FAILURE() << "nothing stored under " << key;
        return {};
    }
    auto stored = engine::DecodePng(png.value(), engine::RowOrder::TopFirst);
    if (!stored.ok()) {
        ADD_FAILURE() << "the stored picture is no PNG";
        return {};
    }
    return std::move(stored).value();
}

// Runs the headless app on `script` in a data folder of its own and returns the
// first drawing slot's stored artwork, rows from the top; empty (with a
// failure) when the run or the stored picture fails.
inline engine::RgbaImage PaintAndReadStoredSlot(const std::string& script) {
    testsupport::TempDir dir;
    std::ofstream(dir / "paint.script") << script;
    auto run = testsupport::RunProcess({TINTWELL_APP_PATH, "--headless", "--size", "2048x1280",
                                        "--data-dir", (dir / "data").string(), "--script",
                                        (dir / "paint.script").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadStoredArtwork(dir / "data", {"blank_sheet0", "blank_sheet1"});
}

}  // namespace scenario
