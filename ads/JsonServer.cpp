/*
 * Loads the remote ad configuration in a routine whose requests OnUpdate drives by polling the
 * HTTP client. LoadJson waits for the document, parses it in the background, hands it to
 * AdsSettings and compares its cross-promotion version with the stored one; only a higher version
 * goes on to GetImage. Each way out of the two routines passes through EndLoading, so an error
 * ends loading just as a good document does. The static adUnitsLoaded keeps a later instance from
 * fetching again.
 */
#include "ads/JsonServer.h"

#include "ads/AdsConfigKeys.h"
#include "ads/AdsSettings.h"
#include "ads/BackgroundWork.h"
#include "ads/DownloadedImage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

using engine::Log;

void JsonServer::OnCreate() {
    if (AdsSettings::instance) AdsSettings::instance->StartLoadingJson();
    if (adUnitsLoaded) return;
    StopAllRoutines();
    client_ = AdsSettings::instance ? AdsSettings::instance->Http()
                                    : std::make_shared<engine::HttpClient>();
    StartRoutine(LoadJson(AdsSettings::instance ? AdsSettings::instance->jsonFileURL : ""));
}

void JsonServer::OnUpdate() {
    if (client_) client_->Poll();
}

engine::Routine JsonServer::LoadJson(std::string url) {
    if (url.empty()) {
        // The app ships no address: whoever held a default one would choose
        // what the promotions show to children.
        adUnitsLoaded = true;
        Log::Info(
            "No ad configuration address (documentUrl in ads/account.json): the ads start on "
            "their built-in values");
        EndLoading();
        co_return;
    }
    const engine::HttpOptions options =
        AdsSettings::instance ? AdsSettings::instance->documentRequest : engine::HttpOptions{};
    std::shared_ptr<engine::HttpRequest> request = client_->Get(std::move(url), options);
    co_await request->completion;
    engine::HttpResponse response = request->response();
    request.reset();
    // Set before the outcome is looked at, so a failed fetch counts as well and a later OnCreate
    // does not repeat it.
    adUnitsLoaded = true;
    if (!response.ok) {
        Log::Info("<color=red> [ Json Server ] Error : </color>" + engine::LogSafe(response.error));
        EndLoading();
        co_return;
    }
    // The body moves into the task, which then needs nothing from this routine, and the wait below
    // spreads over frames while the parsing runs.
    auto parsed = InBackground<engine::Result<Units>>(
        [body = std::move(response.body)] { return engine::ParseJsonAs<Units>(body); });
    const engine::WaitUntil mapped = Finished(parsed);
    co_await mapped;
    engine::Result<Units> units = parsed->get();
    if (!units) {
        // Start-up goes on with the built-in values.
        Log::Warning(
            "<color=red> [ Json Server ] Error : </color>The ad configuration cannot be "
            "read: " +
            units.error());
        EndLoading();
        co_return;
    }
    // Must come before units is moved into GetImage further down.
    if (AdsSettings::instance) AdsSettings::instance->OnLoadDataJson(*units);
    Log::Info("<color=green> [ Json ] Ad units loaded </color>");
    const int version = units->Settings.CrossPromote.Version;
    // Strictly higher: with 2 stored, a document with 2 leaves the pictures alone, and one with 3
    // fetches both.
    if (version > AdsSettings::Crosspromoteads::Version.Get()) {
        Log::Info("<color=orange> [ Json Version ] CrossPromote loaded New Version.</color>");
        AdsSettings::Crosspromoteads::Version.Set(version);
        // The old version's pictures go first: the pop-up shows only pictures
        // of the version it names, or none while they fail to download.
        ServerImage::Icon.Delete();
        ServerImage::Banner.Delete();
        co_await GetImage(std::move(*units));
    } else {
        Log::Info("<color=yellow> [ Json Version ] CrossPromote not New Version.</color>");
        EndLoading();
    }
}

// Takes the units by value because cross refers into them across both waits. The pictures come one
// after the other, and a failed icon does not keep the banner or EndLoading from its turn.
engine::Routine JsonServer::GetImage(Units units) {
    const engine::HttpOptions options =
        AdsSettings::instance ? AdsSettings::instance->imageRequest : engine::HttpOptions{};
    const auto& cross = units.Settings.CrossPromote;
    co_await FetchStoredPicture(*client_, cross.Icon, options, ServerImage::Icon,
                                "<color=red> Icon Failed Laoding </color>",
                                "<color=green> Loaded Icon Image </color>");
    co_await FetchStoredPicture(*client_, cross.Banner, options, ServerImage::Banner,
                                "<color=red> Banner Failed Laoding </color>",
                                "<color=green> Loaded Banner Image </color>");
    EndLoading();
}

void JsonServer::EndLoading() {
    if (AdsSettings::instance) AdsSettings::instance->EndLoadingJson();
    engine::Engine::Destroy(this);
}
