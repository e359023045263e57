#pragma once

#include <functional>
#include <optional>

#include "artwork/ExportPlatform.h"

namespace platform {

// The share sheet on a desktop: no other apps to share with, so it keeps the
// request, logs it and hands it to the app's dialog, which shows the subject,
// text and link and can open the folder holding the file.
class DesktopShareSheet final : public artwork::ShareSheet {
public:
    std::function<void(const artwork::ShareRequest&)> present;

    void Share(const artwork::ShareRequest& request) override;
    const std::optional<artwork::ShareRequest>& last() const { return last_; }

private:
    std::optional<artwork::ShareRequest> last_;
};

}  // namespace platform
