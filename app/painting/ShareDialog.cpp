/*
 * Builds the share card and fills it when a request arrives. AddShareDialog creates the card, its
 * texts and its buttons, and publishes the dialog through the static instance. Show then stores
 * the request, writes its texts and activates the panel. The buttons work from that stored
 * request, so a request without a file or a link leaves the matching button without effect.
 */
#include "app/painting/ShareDialog.h"

#include "app/shared/ModalPanel.h"
#include "app/shared/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Theme.h"

void ShareDialog::Show(const artwork::ShareRequest& request) {
    request_ = request;
    if (subject) subject->text = request.subject;
    if (text) text->text = request.text;
    if (link) link->text = request.url;
    owner().SetActive(true);
}

void ShareDialog::OpenFolder() {
    if (request_.file.empty()) return;
    // For a file pics/cat.png this is pics. The callback keeps its own copy, so a later Show
    // cannot change which folder was asked about. With no opener set it does nothing; the message
    // appears only when an opener returns false.
    const std::filesystem::path folder = request_.file.parent_path();
    artwork::AskGrownUp(folder.string(), [folder](const engine::GrownUpPass& pass) {
        if (app::openFolder && !app::openFolder(pass, folder))
            artwork::ShowExportMessage("Could not open the folder");
    });
}

void ShareDialog::OpenLink() {
    if (!request_.url.empty()) artwork::OpenOutsideApp(request_.url);
}

namespace app {
namespace {
constexpr int kShareOrder = 120;
constexpr float kCardW = 880, kCardH = 520;
}  // namespace

ShareDialog& AddShareDialog(engine::Scene& scene) {
    const engine::Theme& theme = engine::Theme::Current();
    const ModalPanel modal = AddModalPanel(scene, "Share", "Share", kShareOrder, {kCardW, kCardH});
    engine::SceneObject& card = *modal.card;
    ShareDialog& dialog = modal.panel->AddComponent<ShareDialog>();
    ShareDialog::instance = &dialog;  // hidden, so not created yet
    dialog.subject = &Caption(card, "", engine::TopLeft(32, 112, kCardW - 64, 48));
    dialog.text =
        &engine::UiLabel(engine::UiObject("Text", card, engine::TopLeft(32, 168, kCardW - 64, 112)),
                         "", theme.bodySize, theme.text, engine::TextAnchor::UpperLeft);
    dialog.link =
        &engine::UiLabel(engine::UiObject("Link", card, engine::TopLeft(32, 288, kCardW - 64, 72)),
                         "", theme.smallSize, theme.primary, engine::TextAnchor::UpperLeft);
    // Both click handlers test this Ref before calling, instead of holding a bare reference to the
    // dialog.
    engine::Ref<ShareDialog> ref = &dialog;
    engine::WithId(PressTextButton("Open Folder", card, engine::TopLeft(32, kCardH - 128, 380, 96),
                                   "Open folder"),
                   "share.open-folder")
        .onClick.Add([ref] {
            if (ref) ref->OpenFolder();
        });
    // The 412 is the button's 380 plus the 32 margin: it spans 468 to 848 on the 880 wide card,
    // mirroring the other button.
    engine::WithId(
        PressTextButton("Open Link", card, engine::TopLeft(kCardW - 412, kCardH - 128, 380, 96),
                        "Open link"),
        "share.open-link")
        .onClick.Add([ref] {
            if (ref) ref->OpenLink();
        });
    return dialog;
}

}  // namespace app
