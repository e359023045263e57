#pragma once

namespace engine {

class Host;

// Turns the platform's text entry (on-screen keyboard, IME) on while a text
// field has the focus. The runner sets the Host; without one nothing happens.
class TextInputSwitch {
public:
    // hook: TextInputSwitch::SetHost
    static void SetHost(Host* host);
    static void Start();
    static void Stop();
    static bool active();
};

}  // namespace engine
