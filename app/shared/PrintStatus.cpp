/*
 * Starts a print or PDF job on a background worker and shows its progress as one line on a card.
 * The worker and this component share a JobProgress: the job writes its line there, and OnUpdate
 * copies it to the card. Once the line is finished the job is let go and a countdown clears the
 * card. Print, SavePdf and Tell all turn a request down while a job is unfinished.
 */
#include "app/shared/PrintStatus.h"

#include <cstdio>
#include <utility>

#include "app/shared/DebugShow.h"
#include "app/shared/ToastPlacement.h"
#include "app/shared/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Background.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"
#include "printing/Printing.h"

namespace {

constexpr const char* kBusy = "Please wait: the last page is still on its way.";

}  // namespace

// False as soon as the job marks its line finished, even if OnUpdate has not let go of it yet.
bool PrintStatus::Busy() const {
    return job_ && !job_->Read().finished;
}

bool PrintStatus::SayBusy() const {
    if (!Busy()) return false;
    DebugShow::Message(kBusy);
    return true;
}

void PrintStatus::Print(printing::PrintPermit permit, app::PrintOrder order) {
    printing::Printing& platform = printing::Printing::Current();
    if (SayBusy() || !platform.printers || !platform.pdf) return;
    job_ = std::make_shared<app::JobProgress>();
    logged_ = false;
    // The worker shares ownership of the progress, so it can still write there after this
    // component has let go of it. The lambda is mutable because the permit is moved out of it into
    // the job.
    engine::RunInBackground([job = job_, printers = platform.printers, pdf = platform.pdf,
                             permit = std::move(permit), order = std::move(order)]() mutable {
        app::RunPrintJob(*printers, *pdf, std::move(permit), order, *job);
    });
    // Shows the first line at once instead of on the next update.
    OnUpdate();
}

void PrintStatus::SavePdf(app::PdfOrder order) {
    printing::PdfMaker* pdf = printing::Printing::Current().pdf;
    if (SayBusy() || !pdf) return;
    job_ = std::make_shared<app::JobProgress>();
    logged_ = false;
    engine::RunInBackground(
        [job = job_, pdf, order = std::move(order)] { app::RunPdfJob(*pdf, order, *job); });
    OnUpdate();
}

void PrintStatus::Tell(const std::string& outcome) {
    if (SayBusy()) return;
    Show(outcome);
    outcomeLeft_ = outcomeSeconds;
}

void PrintStatus::OnUpdate() {
    if (job_) {
        const app::JobProgress::Line now = job_->Read();
        // The job number stays 0 until the page is sent; `logged_` then keeps later updates from
        // logging it again.
        if (now.sentJob && !logged_) {
            logged_ = true;
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.2f", now.secondsToSend);
            engine::Log::Info("Print job " + std::to_string(now.sentJob) + " sent " + seconds +
                              " s after the grown-up asked");
        }
        // The last text is shown before the job is dropped, or the ending would never reach the
        // card.
        Show(now.text);
        if (now.finished) {
            job_.reset();
            outcomeLeft_ = outcomeSeconds;
        }
        return;
    }
    if (outcomeLeft_ <= 0) return;
    // Real time, so the line also goes while the game's clock is slowed or stopped.
    outcomeLeft_ -= engine::Time::unscaledDeltaTime();
    if (outcomeLeft_ <= 0) Show("");
}

void PrintStatus::Show(const std::string& text) {
    // OnUpdate calls this again and again with the same text; stopping here means a line is logged
    // once, when it changes.
    if (text == shown_) return;
    shown_ = text;
    if (!text.empty()) engine::Log::Info("Print: " + text);
    if (line) line->text = text;
    if (card) card->SetActive(!text.empty());
}

void PrintStatus::OnDestroy() {
    // A job that only follows its printer stops; one still sending ends first.
    if (job_) job_->CallOff();
}

namespace app {
namespace {
constexpr int kStatusOrder = 190;  // over the panels and the gate, under the toasts
constexpr float kHome = 232, kHeight = 80;
}  // namespace

PrintStatus& AddPrintStatus(engine::Scene& scene) {
    if (PrintStatus* status = PrintStatus::instance.get()) return *status;
    const engine::Theme& theme = engine::Theme::Current();
    engine::SceneObject& canvas = AddScreenCanvas(scene, "Print Status", kStatusOrder);
    engine::Engine::DontDestroyOnLoad(canvas);
    engine::SceneObject& card =
        engine::UiObject("Print Line", canvas, engine::At({0.5f, 0}, {0, kHome}, {760, kHeight}));
    // Dark, as the toasts are, so it reads over any picture.
    AddCard(card, {theme.text.r, theme.text.g, theme.text.b, 0.92f}).raycastTarget = false;
    engine::Text& text = engine::UiLabel(card, "", theme.bodySize, theme.textOnPrimary);
    text.raycastTarget = false;
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = theme.smallSize - 4;
    text.resizeTextMaxSize = theme.bodySize;
    ToastPlacement& placement = card.AddComponent<ToastPlacement>();
    placement.label = &text;
    placement.home = kHome;
    placement.maxWidth = 760;
    // On the canvas and not on the card, because Show switches the card off whenever there is no
    // line.
    PrintStatus& status = canvas.AddComponent<PrintStatus>();
    status.card = &card;
    status.line = &text;
    card.SetActive(false);
    return status;
}

}  // namespace app
