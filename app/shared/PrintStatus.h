#pragma once

#include <memory>
#include <string>

#include "app/shared/PrintJob.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Scene;
}

// Runs one print or PDF at a time on a worker and keeps its line on the
// screen: what is happening while it runs, then how it ended, for
// `outcomeSeconds` of real time. Lives as long as the app, so a job started on
// one screen reports on the next; every line it shows is logged too.
class PrintStatus final : public engine::ComponentOf<PrintStatus> {
public:
    static inline engine::Ref<PrintStatus> instance;
    engine::Ref<engine::SceneObject> card;  // shown while there is a line
    engine::Ref<engine::Text> line;
    float outcomeSeconds = 6;

    bool Busy() const;
    // Start the job on a worker; while one runs they only say so.
    void Print(printing::PrintPermit permit, app::PrintOrder order);
    void SavePdf(app::PdfOrder order);
    // Shows how a print ended before it began (nothing to print on).
    void Tell(const std::string& outcome);

    void VisitRefs(engine::RefVisitor& visit) override {
        visit(card);
        visit(line);
    }

protected:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool SayBusy() const;
    void Show(const std::string& text);

    std::shared_ptr<app::JobProgress> job_;
    std::string shown_;
    bool logged_ = false;
    float outcomeLeft_ = 0;
};

namespace app {

// The line's card, near the bottom and clear of every control, on a canvas of
// its own that outlives the screen that made it; later calls return it.
PrintStatus& AddPrintStatus(engine::Scene& scene);

}  // namespace app
