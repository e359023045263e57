#pragma once

#include <filesystem>
#include <string>

#include "artwork/ExportPlatform.h"
#include "canvas/Tintwell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace artwork {

inline constexpr const char* kSharedFileName = "sharedImage.png";
// Shown when the picture could not be captured or written, so a tap on share
// never ends in silence.
inline constexpr const char* kShareFailedMessage = "SHARE FAILED";

// What the share sheet gets for a picture at `file`.
ShareRequest ShareRequestFor(const std::filesystem::path& file, const std::string& productName,
                             const std::string& packageId);

}  // namespace artwork

// The share button's component: captures the screen at the end of the frame,
// writes it to sharedImage.png in the cache folder (on a thread of its own)
// and then hands it to the share sheet.
class SharePicture final : public engine::ComponentOf<SharePicture> {
public:
    engine::Ref<gravlin_Tintwell::Tintwell> tintwell;

    void sendShare();
    engine::Routine Share();

protected:
    void OnStart() override;
};
