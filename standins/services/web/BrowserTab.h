#pragma once

#include <string>

namespace platform {

// Opens an https address in a new browser tab, apart from this page (no
// opener); false for anything else, or when the browser blocked the tab.
bool OpenInNewTab(const std::string& url);

}  // namespace platform
