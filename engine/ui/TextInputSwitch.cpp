/*
 * Keeps one shared on/off state, so repeated Start or Stop calls reach the host once; the state
 * changes even without a host.
 */
#include "engine/ui/TextInputSwitch.h"

#include "engine/host/Host.h"

namespace engine {
namespace {
Host* host = nullptr;
bool on = false;
}  // namespace

void TextInputSwitch::SetHost(Host* h) {
    host = h;
}

void TextInputSwitch::Start() {
    if (on) return;
    on = true;
    if (host) host->StartTextInput();
}

void TextInputSwitch::Stop() {
    if (!on) return;
    on = false;
    if (host) host->StopTextInput();
}

bool TextInputSwitch::active() {
    return on;
}

}  // namespace engine
