#pragma once

#include <string>

namespace platform {

// Opens an https address in a new browser tab, apart from this page (no
// opener), at once or, when the tap's activation has not come yet (a finger
// still down), as the finger lifts; false for anything else.
bool OpenInNewTab(const std::string& url);

}  // namespace platform
