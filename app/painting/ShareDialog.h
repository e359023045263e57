#pragma once

#include <filesystem>

#include "artwork/ExportPlatform.h"
#include "engine/base/GrownUpPass.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
}

// What the desktop's share sheet shows: the subject, the text and the link of
// a share, a button that opens the folder holding the picture and one that
// opens the link, both behind the parental gate.
class ShareDialog final : public engine::ComponentOf<ShareDialog> {
public:
    static inline engine::Ref<ShareDialog> instance;
    engine::Ref<engine::Text> subject, text, link;

    void Show(const artwork::ShareRequest& request);
    void OpenFolder();
    void OpenLink();

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(subject);
        visit(text);
        visit(link);
    }

private:
    artwork::ShareRequest request_;
};

namespace app {

// Opens folders for the dialog behind the gate (the platform's opener; tests
// record instead).
// hook: app::openFolder
inline std::function<bool(const engine::GrownUpPass&, const std::filesystem::path&)> openFolder;

ShareDialog& AddShareDialog(engine::Scene& scene);

}  // namespace app
