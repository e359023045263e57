#pragma once

// Running the app with its ads on, for the scenarios of the ads (the others
// run without them, see NoAdsByDefault.cpp).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "testsupport/Process.h"

namespace scenario {

// A data folder for an ads run: the stand-ins answer within `latency`
// seconds, the consent platform tries `geography` (1 the EEA, 2 elsewhere, 0
// the desktop's own), and `more` sets what else the run needs.
inline void SeedAdsStore(const std::filesystem::path& data, float latency, int geography = 0,
                         const std::function<void(engine::SettingsStore&)>& more = {}) {
    std::filesystem::create_directories(data);
    auto store = engine::SettingsStore::Open(data / engine::kSettingsFileName);
    store->SetFloat("Ads StandIn Latency", latency);
    if (geography != 0) store->SetInt("Consent Debug Geography", geography);
    if (more) more(*store);
    store->Save();
}

// The headless app on `script` in `data`, the ad configuration fetched from
// `documentUrl`, trusting the roots in `caFile` (a loopback test server's).
inline testsupport::ProcessResult RunWithAds(
    const std::filesystem::path& data, const std::filesystem::path& script,
    const std::string& documentUrl, const std::filesystem::path& caFile,
    const std::vector<std::string>& extra = {}) {  // more options
    std::vector<std::string> args = {TINTWELL_APP_PATH, "--headless", "--data-dir",
                                     data.string(),     "--script",   script.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return testsupport::RunProcess(args, {{"TINTWELL_ADS_DOCUMENT_URL", documentUrl},
                                          {"TINTWELL_ADS_CA_FILE", caFile.string()},
                                          {"TINTWELL_NO_ADS", std::nullopt}});
}

}  // namespace scenario
