#include "ads/JsonServer.h"

#include <functional>
#include <future>

#include "ads/AdsConfigKeys.h"
#include "ads/AdsSettings.h"
#include "ads/DownloadedImage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Background.h"
#include "engine/io/HttpClient.h"

using engine::Log;

namespace {

// Work handed to another thread, so that no frame waits for it.
template <class T>
std::shared_ptr<std::future<T>> InBackground(std::function<T()> work) {
    // Without a thread to spare the work runs here; a dropped one is not waited for.
    return std::make_shared<std::future<T>>(engine::RunInBackground(std::move(work)));
}

// Resumes the routine once the work is done. Awaited as a named value: a
// temporary awaiter holding a capture is destroyed twice by this compiler's
// coroutines.
template <class T>
engine::WaitUntil Finished(std::shared_ptr<std::future<T>> work) {
    return {
        [work] { return work->wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
}

// Downloads one cross-promotion picture and stores it; a failure keeps the
// picture stored before.
engine::Routine FetchPicture(engine::HttpClient& client, std::string url,
                             engine::HttpOptions options, StoredImage target, std::string failed,
                             std::string loaded) {
    std::shared_ptr<engine::HttpRequest> request = client.Get(std::move(url), options);
    co_await request->completion;
    if (!request->response().ok) {
        Log::Info(failed);
        co_return;
    }
    auto prepared = InBackground<engine::Result<std::string>>(
        [bytes = request->response().body] { return StoredImageText(bytes); });
    const engine::WaitUntil decoded = Finished(prepared);
    co_await decoded;
    engine::Result<std::string> text = prepared->get();
    if (!text) {
        Log::Info(failed);
        Log::Warning(std::string("The picture \"") + target.key +
                     "\" was not stored: " + text.error());
        co_return;
    }
    target.SetText(std::move(*text));
    Log::Info(loaded);
}

}  // namespace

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
    const engine::HttpOptions options =
        AdsSettings::instance ? AdsSettings::instance->documentRequest : engine::HttpOptions{};
    std::shared_ptr<engine::HttpRequest> request = client_->Get(std::move(url), options);
    co_await request->completion;
    engine::HttpResponse response = request->response();
    request.reset();
    adUnitsLoaded = true;
    if (!response.ok) {
        Log::Info("<color=red> [ Json Server ] Error : </color>" + response.error);
        EndLoading();
        co_return;
    }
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
    if (AdsSettings::instance) AdsSettings::instance->OnLoadDataJson(*units);
    Log::Info("<color=green> [ Json ] Ad units loaded </color>");
    const int version = units->Settings.CrossPromote.Version;
    if (version > AdsSettings::Crosspromoteads::Version.Get()) {
        Log::Info("<color=orange> [ Json Version ] CrossPromote loaded New Version.</color>");
        AdsSettings::Crosspromoteads::Version.Set(version);
        co_await GetImage(std::move(*units));
    } else {
        Log::Info("<color=yellow> [ Json Version ] CrossPromote not New Version.</color>");
        EndLoading();
    }
}

engine::Routine JsonServer::GetImage(Units units) {
    const engine::HttpOptions options =
        AdsSettings::instance ? AdsSettings::instance->imageRequest : engine::HttpOptions{};
    const auto& cross = units.Settings.CrossPromote;
    co_await FetchPicture(*client_, cross.Icon, options, ServerImage::Icon,
                          "<color=red> Icon Failed Laoding </color>",
                          "<color=green> Loaded Icon Image </color>");
    co_await FetchPicture(*client_, cross.Banner, options, ServerImage::Banner,
                          "<color=red> Banner Failed Laoding </color>",
                          "<color=green> Loaded Banner Image </color>");
    EndLoading();
}

void JsonServer::EndLoading() {
    if (AdsSettings::instance) AdsSettings::instance->EndLoadingJson();
    engine::Engine::Destroy(this);
}
