/*
 * Builds and runs the dialog that prints a page or saves it as a PDF. AddPrintDialog lays out the
 * card and wires its controls to a PrintDialog, and Open then loads it with pages, starts a
 * background search for printers and shows it. OnUpdate picks up the search result, while the Show
 * methods rewrite the card from the current page and printer. Go asks the parental gate and, once
 * that is passed, hands PrintStatus an order holding all it needs, so the job doesn't depend on
 * the dialog staying open.
 */
#include "app/shared/PrintDialog.h"

#include <chrono>
#include <ctime>

#include "app/shared/ModalPanel.h"
#include "app/shared/ParentalGatePanel.h"
#include "app/shared/PrintStatus.h"
#include "app/shared/UiKit.h"
#include "artwork/ExportPlatform.h"
#include "artwork/GalleryFileName.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Background.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlId.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/ToggleGroup.h"
#include "printing/Printing.h"

namespace {

// The two buttons' middles lie this far either side of the card's middle.
constexpr float kButtonShift = 200;

// Where PDFs go: the gallery's album; empty when there is no pictures folder.
std::filesystem::path PdfFolder() {
    const artwork::ExportPlatform& platform = artwork::ExportPlatform::Current();
    if (platform.picturesFolder.empty()) return {};
    std::error_code error;
    return std::filesystem::absolute(platform.picturesFolder, error) / artwork::kGalleryAlbum;
}

std::filesystem::path PdfFile() {
    const std::filesystem::path folder = PdfFolder();
    if (folder.empty()) return {};
    const std::time_t now = std::time(nullptr);
    // localtime_r fills a caller's own struct, unlike localtime, whose shared buffer another
    // thread could overwrite.
    std::tm local{};
    localtime_r(&now, &local);
    return folder /
           artwork::GalleryFileName(artwork::ExportPlatform::Current().productName, local, ".pdf");
}

}  // namespace

// Resets what an earlier opening left behind before anything is shown. Without pages it does
// nothing, so the dialog stays as it was and ShowPage can index pages_ freely.
void PrintDialog::Open(Action action, std::vector<app::PrintablePage> pages, int first) {
    if (pages.empty()) return;
    action_ = action;
    pages_ = std::move(pages);
    // An out-of-range start is pulled to the nearest page: of 3 pages, 7 gives index 2 and -1
    // gives 0.
    index_ = size_t(std::clamp(first, 0, int(pages_.size()) - 1));
    if (title)
        title->text = action == Action::Print     ? "Print"
                      : action == Action::SavePdf ? "Save as PDF"
                                                  : "Print or save as PDF";
    PlaceButtons();
    // Each opening starts on the picture as it is, whatever was chosen the time before.
    if (picture) picture->SetIsOn(true);
    // The old list and search are dropped together, so the index never points into a list from an
    // earlier opening.
    printers_ = {};
    printer_ = 0;
    looking_ = {};
    // Asking the print system may take a while, so it runs off the screen's thread; a dialog that
    // only saves PDFs doesn't ask at all.
    if (printing::PrintService* service = printing::Printing::Current().printers;
        service && Offers(Action::Print))
        looking_ = engine::RunInBackground([service] { return service->Printers(); }).share();
    ShowPage();
    // Must follow the start of the search, since the line's text depends on whether looking_ is
    // valid.
    ShowPrinter();
    owner().SetActive(true);
}

void PrintDialog::Step(int by) {
    if (pages_.empty()) return;
    const int count = int(pages_.size());
    // Wraps at both ends. In C++ the remainder of a negative number is negative, hence the second
    // addition: from index 0 of 3, a step of -1 gives -1 % 3 = -1, then (-1 + 3) % 3 = 2.
    index_ = size_t(((int(index_) + by) % count + count) % count);
    ShowPage();
}

void PrintDialog::ChangePrinter() {
    // Also covers the time while the search runs, when the list is still empty.
    if (printers_.printers.size() < 2) return;
    printer_ = (printer_ + 1) % printers_.printers.size();
    // Kept by name and not by index, because the next search may return the printers in another
    // order.
    lastPrinter = printers_.printers[printer_].name;
    ShowPrinter();
}

// Takes copies of the page, the choice and the printer before asking the gate, so what gets
// printed is what was chosen when the button was pressed. Both is refused because a job is one or
// the other.
void PrintDialog::Go(Action action) {
    if (pages_.empty() || action == Action::Both) return;
    const app::PrintablePage page = pages_[index_];
    // The toggle counts only when this page has an empty version; a missing toggle means the
    // picture as it is.
    const bool emptyPage = page.hasEmptyPage && empty && empty->isOn();
    // While the search is still running the list is empty and this stays an empty name, which the
    // print job takes as the first printer of its own fresh list.
    const std::string printer =
        printer_ < printers_.printers.size() ? printers_.printers[printer_].name : "";
    // Nothing to print on: nothing would leave the app, so no gate; the
    // grown-up hears why at once.
    if (const auto why = app::WhyNoPrinter(printers_);
        action == Action::Print && !looking_.valid() && why) {
        if (PrintStatus* status = PrintStatus::instance.get()) status->Tell(*why);
        owner().SetActive(false);
        return;
    }
    // The gate answers later, when the dialog may be gone, so the callback holds a reference it
    // can test and not a bare `this`.
    engine::Ref<PrintDialog> self = this;
    app::AskParentalGate(
        [self, page, emptyPage, action, printer](const engine::GrownUpPass& pass) {
            PrintStatus* status = PrintStatus::instance.get();
            // Checked before the dialog is hidden: without somewhere to report or a way to make
            // the page, it stays open.
            if (!status || !page.prepare) return;
            if (self) self->owner().SetActive(false);
            const std::string name =
                app::PrintTitle(artwork::ExportPlatform::Current().productName, page, emptyPage);
            if (action == Action::Print) {
                // The order stamps its time when it is created, so the measured time to send
                // starts after the gate and leaves out the time spent answering it.
                app::PrintOrder order;
                // prepare runs here, on the screen's side, and returns the maker that the worker
                // calls later to build the pixels.
                order.picture = page.prepare(emptyPage);
                order.title = name;
                order.printer = printer;
                // The permit is made from the gate's pass, so this call can't be written outside
                // the gate's callback without another pass. Saving a PDF takes no permit.
                status->Print(printing::PrintPermit(pass), std::move(order));
            } else {
                app::PdfOrder order;
                order.picture = page.prepare(emptyPage);
                order.title = name;
                // Named now and not when the dialog opened, so the file carries the time of the
                // saving.
                order.file = PdfFile();
                order.paper = printing::PaperForLocale(printing::PaperLocale());
                status->SavePdf(std::move(order));
            }
        },
        action == Action::Print ? "This sends the picture to the printer."
                                : "This saves the picture as a PDF.");
}

void PrintDialog::OnUpdate() {
    if (looking_.valid() &&
        looking_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        printers_ = looking_.get();
        // A shared_future stays valid after get(), so it is cleared by hand; otherwise this branch
        // would run again every frame and the other methods would think the search was still on.
        looking_ = {};
        // Falls back to the first printer when the one used last is not in the new list.
        printer_ = 0;
        for (size_t i = 0; i < printers_.printers.size(); ++i)
            if (printers_.printers[i].name == lastPrinter) printer_ = i;
        ShowPrinter();
    }
}

void PrintDialog::ShowPage() {
    const app::PrintablePage& page = pages_[index_];
    if (pageName) pageName->text = page.name;
    const bool several = pages_.size() > 1;
    if (previous) previous->SetActive(several);
    if (next) next->SetActive(several);
    if (emptyChoice) emptyChoice->SetActive(page.hasEmptyPage);
    // The empty choice was just hidden, so the selection moves back to the picture; otherwise a
    // hidden toggle could stay on.
    if (!page.hasEmptyPage && picture) picture->SetIsOn(true);
}

// Rewrites both lines from the current state, so it has to be called again whenever the search,
// the list or the chosen printer changes.
void PrintDialog::ShowPrinter() {
    // Hidden first, and shown again only in the last branch, when there is a choice of printers.
    if (changePrinter) changePrinter->SetActive(false);
    if (pdfLine) {
        pdfLine->gameObject().SetActive(Offers(Action::SavePdf));
        const printing::Paper paper = printing::PaperForLocale(printing::PaperLocale());
        const std::filesystem::path folder = PdfFolder();
        pdfLine->text = "PDF: " + std::string(paper.name) + " paper, " +
                        (folder.empty() ? std::string("but there is no pictures folder")
                                        : "into " + folder.string());
    }
    if (!printerLine) return;
    printerLine->gameObject().SetActive(Offers(Action::Print));
    if (!printing::Printing::Current().printers) {
        printerLine->text = "Printing is not available here.";
    } else if (looking_.valid()) {
        printerLine->text = "Looking for printers…";
    } else if (!printers_.error.empty()) {
        printerLine->text = "The print service is not running.";
    } else if (printers_.printers.empty()) {
        printerLine->text = "No printer found.";
    } else {
        const printing::Printer& chosen = printers_.printers[printer_];
        printerLine->text = "Printer: " + chosen.label + ", " + std::string(chosen.paper.name) +
                            " paper" + (chosen.stopped ? " (stopped)" : "");
        if (changePrinter) changePrinter->SetActive(printers_.printers.size() > 1);
    }
}

void PrintDialog::PlaceButtons() {
    // One button in the middle, or both side by side.
    const printing::Printing& platform = printing::Printing::Current();
    // Printing needs the PDF maker as well as a print service, because the page is sent to the
    // printer as a PDF.
    const bool print = Offers(Action::Print) && platform.printers && platform.pdf;
    const bool pdf = Offers(Action::SavePdf) && platform.pdf;
    if (printButton) {
        printButton->SetActive(print);
        // Side by side, the middles lie at 200 and -200, so the two 380-wide buttons leave a gap
        // of 20. A button on its own goes back to 0, as an earlier opening may have moved it.
        engine::RectTransform::Of(*printButton).anchoredPosition.x =
            print && pdf ? kButtonShift : 0;
    }
    if (pdfButton) {
        pdfButton->SetActive(pdf);
        engine::RectTransform::Of(*pdfButton).anchoredPosition.x = print && pdf ? -kButtonShift : 0;
    }
}

namespace app {
namespace {

using engine::SceneObject;
using engine::TopLeft;

constexpr int kDialogOrder = 120;  // like the share dialog: over the screens, under the gate
constexpr float kCardW = 880, kCardH = 664;
// Tops of the rows, measured down the card. The page row is 80 high and ends at 184, the choices
// run from 200 to 380, and the printer row from 396 to 468; changing one height means moving the
// rows below it.
constexpr float kRowY = 104, kChoiceY = 200, kChoiceH = 180, kPrinterY = 396, kPdfY = 476;

// Builds one of the two large choices as stacked layers: the accent-coloured ring fills the whole
// tile, and the face, inset by 8, covers all but its edge. The ring is the toggle's graphic, so it
// shows as a border on the chosen tile. The layers ignore raycasts, so presses land on the tile
// itself.
engine::Toggle& Choice(SceneObject& card, const char* name, const char* id, float x, char32_t icon,
                       const char* words, engine::ToggleGroup& group) {
    const engine::Theme& theme = engine::Theme::Current();
    SceneObject& choice =
        engine::WithId(engine::UiObject(name, card, TopLeft(x, kChoiceY, 400, kChoiceH)), id);
    AddCard(choice, theme.field);
    engine::Image& ring = AddCard(engine::UiFill("Chosen", choice), theme.accent);
    ring.raycastTarget = false;
    AddCard(engine::UiFill("Face", choice, 8), theme.panel).raycastTarget = false;
    engine::UiIcon(engine::UiObject("Icon", choice, TopLeft(160, 20, 80, 80)), icon, theme.iconSize,
                   theme.primary)
        .raycastTarget = false;
    engine::UiLabel(engine::UiObject("Words", choice, TopLeft(16, 104, 368, 64)), words,
                    theme.bodySize, theme.text)
        .raycastTarget = false;
    AddPressFeedback(choice);
    engine::Toggle& toggle = choice.AddComponent<engine::Toggle>();
    toggle.graphic = &ring;
    toggle.SetGroup(&group);
    return toggle;
}

engine::Text& Line(SceneObject& card, const char* name, float y, float width, float height,
                   int size) {
    const engine::Theme& theme = engine::Theme::Current();
    engine::Text& line =
        engine::UiLabel(engine::UiObject(name, card, TopLeft(32, y, width, height)), "", size,
                        theme.text, engine::TextAnchor::MiddleLeft);
    // Printer names and folder paths vary in length, so the text may shrink from `size` down to
    // the minimum to fit its row.
    line.resizeTextForBestFit = true;
    line.resizeTextMinSize = theme.smallSize - 6;
    line.resizeTextMaxSize = size;
    return line;
}

SceneObject& ActionButton(SceneObject& card, const char* name, const char* id, const char* words,
                          engine::Ref<PrintDialog> dialog, PrintDialog::Action action) {
    engine::Button& button = engine::WithId(
        PressTextButton(name, card, engine::At({0.5f, 0}, {0, 24}, {380, 88}), words), id);
    // The handler holds a Ref and tests it on each press, so it does nothing once the dialog is
    // gone.
    button.onClick.Add([dialog, action] {
        if (dialog) dialog->Go(action);
    });
    return button.gameObject();
}

}  // namespace

PrintDialog& AddPrintDialog(engine::Scene& scene) {
    const engine::Theme& theme = engine::Theme::Current();
    AddPrintStatus(scene);
    // The scene may already have its gate from another feature; a second one is not added.
    if (!ParentalGatePanel::instance) AddParentalGate(scene);
    const ModalPanel modal = AddModalPanel(scene, "Print", "Print", kDialogOrder, {kCardW, kCardH});
    SceneObject& card = *modal.card;
    PrintDialog& dialog = modal.panel->AddComponent<PrintDialog>();
    PrintDialog::instance = &dialog;  // hidden, so not created yet
    if (SceneObject* heading = card.FindChild("Title"))
        dialog.title = heading->GetComponent<engine::Text>();
    engine::Ref<PrintDialog> ref = &dialog;

    engine::Button& previous = engine::WithId(
        PressIconButton("Previous", card, TopLeft(32, kRowY, 80, 80), engine::icon::Previous),
        "print.previous");
    previous.onClick.Add([ref] {
        if (ref) ref->Step(-1);
    });
    engine::Button& next = engine::WithId(
        PressIconButton("Next", card, TopLeft(kCardW - 112, kRowY, 80, 80), engine::icon::Next),
        "print.next");
    next.onClick.Add([ref] {
        if (ref) ref->Step(1);
    });
    dialog.previous = &previous.gameObject();
    dialog.next = &next.gameObject();
    dialog.pageName =
        &Caption(card, "", TopLeft(128, kRowY, kCardW - 256, 80), engine::TextAnchor::MiddleCenter);

    // Both choices join this group, which makes them alternatives. They are 400 wide at 32 and
    // 448, leaving margins of 32 and a gap of 16 on the 880-wide card.
    auto& group = card.AddComponent<engine::ToggleGroup>();
    dialog.picture = &Choice(card, "As It Is", "print.picture", 32, engine::icon::Picture,
                             "The picture as it is now", group);
    dialog.empty = &Choice(card, "Empty Page", "print.empty", kCardW - 432, engine::icon::NewPage,
                           "The empty page to colour", group);
    dialog.emptyChoice = &dialog.empty->gameObject();
    // Sets the starting state quietly, without running any change handlers while the card is still
    // being built.
    dialog.empty->SetIsOnWithoutNotify(false);

    dialog.printerLine = &Line(card, "Printer", kPrinterY, kCardW - 320, 72, theme.bodySize);
    engine::Button& change =
        engine::WithId(PressTextButton("Change Printer", card,
                                       TopLeft(kCardW - 272, kPrinterY, 240, 72), "Change"),
                       "print.change-printer");
    change.onClick.Add([ref] {
        if (ref) ref->ChangePrinter();
    });
    dialog.changePrinter = &change.gameObject();
    dialog.pdfLine = &Line(card, "Pdf", kPdfY, kCardW - 64, 56, theme.smallSize);

    dialog.printButton =
        &ActionButton(card, "Print Button", "print.go", "Print", ref, PrintDialog::Action::Print);
    dialog.pdfButton = &ActionButton(card, "Pdf Button", "print.pdf", "Save as PDF", ref,
                                     PrintDialog::Action::SavePdf);
    return dialog;
}

std::string PrintTitle(const std::string& productName, const PrintablePage& page, bool emptyPage) {
    return productName + " - " + page.name + (emptyPage ? " (empty page)" : "");
}

}  // namespace app
