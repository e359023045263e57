#pragma once

#include <memory>
#include <string>

#include "ads/Units.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/io/HttpClient.h"

// Fetches the remote ad configuration once per process, hands it to the root
// and downloads the cross-promotion pictures of a newer version; then ends
// loading and removes itself. Added to the root object at run time.
class JsonServer final : public engine::ComponentOf<JsonServer> {
public:
    // Set once the fetch has finished, whatever its outcome; never reset.
    static inline bool adUnitsLoaded = false;

    engine::Routine LoadJson(std::string url);
    engine::Routine GetImage(Units units);
    void EndLoading();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::shared_ptr<engine::HttpClient> client_;
};
