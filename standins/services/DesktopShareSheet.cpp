/*
 * Stores each share request before logging it, so last() already returns it when the optional
 * present callback runs.
 */
#include "standins/services/DesktopShareSheet.h"

#include "engine/core/Log.h"

namespace platform {

void DesktopShareSheet::Share(const artwork::ShareRequest& request) {
    last_ = request;
    engine::Log::Info("Share " + request.file.string() + " | " + request.subject + " | " +
                      request.url + " | " + request.text);
    if (present) present(request);
}

}  // namespace platform
