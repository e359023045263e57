/*
 * Creates the process's one consent platform on first use; a restart destroys it, so earlier
 * references must not be kept.
 */
#include "ads/ConsentPlatform.h"

#include <memory>

namespace {
std::unique_ptr<adnetworks::UmpStandIn>& Platform() {
    static std::unique_ptr<adnetworks::UmpStandIn> platform;
    return platform;
}
}  // namespace

adnetworks::UmpStandIn& ConsentPlatform() {
    if (!Platform()) Platform() = std::make_unique<adnetworks::UmpStandIn>();
    return *Platform();
}

void RestartConsentPlatform() {
    Platform().reset();
}
