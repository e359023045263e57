#pragma once

#include <future>
#include <string>
#include <vector>

#include "app/shared/PrintablePage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "printing/PrintService.h"

namespace engine {
class Scene;
}

// The grown-up's print and save-as-PDF dialog: which page (arrows when there
// are several), the picture as it is now or the empty page to colour, the
// printer (the default one; "Change" goes through the others) or where the
// PDF goes, and the buttons that ask the parental gate and then hand the job
// to PrintStatus. What the platform cannot do (printing::Printing) is not
// offered.
class PrintDialog final : public engine::ComponentOf<PrintDialog> {
public:
    // What it offers: one of the two, or both.
    enum class Action { Print, SavePdf, Both };

    static inline engine::Ref<PrintDialog> instance;
    // The printer chosen last in this run, chosen again the next time.
    static inline std::string lastPrinter;

    engine::Ref<engine::Text> title, pageName, printerLine, pdfLine;
    engine::Ref<engine::SceneObject> previous, next, emptyChoice, changePrinter, printButton,
        pdfButton;
    engine::Ref<engine::Toggle> picture, empty;

    void Open(Action action, std::vector<app::PrintablePage> pages, int first = 0);
    void Step(int by);
    void ChangePrinter();
    // Asks the gate, then prints or saves.
    void Go(Action action);

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(title);
        visit(pageName);
        visit(printerLine);
        visit(pdfLine);
        visit(previous);
        visit(next);
        visit(emptyChoice);
        visit(changePrinter);
        visit(printButton);
        visit(pdfButton);
        visit(picture);
        visit(empty);
    }

protected:
    void OnUpdate() override;

private:
    void ShowPage();
    void ShowPrinter();
    void PlaceButtons();
    bool Offers(Action action) const { return action_ == action || action_ == Action::Both; }

    Action action_ = Action::Print;
    std::vector<app::PrintablePage> pages_;
    size_t index_ = 0;
    std::shared_future<printing::PrinterList> looking_;
    printing::PrinterList printers_;
    size_t printer_ = 0;
};

namespace app {

// The dialog on the scene (once per scene), hidden until opened, with the
// line it reports on and the gate it asks.
PrintDialog& AddPrintDialog(engine::Scene& scene);

// "Tintwell Paint - Car", "Tintwell Paint - Car (empty page)": the job's
// and the document's name.
std::string PrintTitle(const std::string& productName, const PrintablePage& page, bool emptyPage);

}  // namespace app
