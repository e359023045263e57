#pragma once

class ParentalGatePanel;

namespace engine {

// Proof that a grown-up has just passed the parental gate. Everything that
// leaves the app (a link, a folder, a store page, the system settings) takes
// one, so a way out that skips the gate does not compile. Only the gate makes
// passes, on its stack, for the one call that runs the grown-up's request: a
// pass cannot be copied, moved or kept for later.
class GrownUpPass {
public:
    GrownUpPass(const GrownUpPass&) = delete;
    GrownUpPass& operator=(const GrownUpPass&) = delete;

private:
    GrownUpPass() = default;
    friend class ::ParentalGatePanel;   // app/shared/ParentalGatePanel.h
    friend struct GrownUpPassForTests;  // GrownUpPass_test.h, tests only
};

}  // namespace engine
