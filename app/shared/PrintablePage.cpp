/*
 * Turns stored page names and zero-based slot numbers into titles for people.
 */
#include "app/shared/PrintablePage.h"

#include <cctype>

namespace app {

std::string PageTitle(const std::string& pageName) {
    std::string title = pageName.rfind("page_", 0) == 0 ? pageName.substr(5) : pageName;
    for (char& c : title)
        if (c == '_') c = ' ';
    // toupper needs a value that is not negative, hence the cast; the name "page_" alone leaves an
    // empty title.
    if (!title.empty()) title[0] = char(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

std::string SlotTitle(int slot) {
    return "Drawing " + std::to_string(slot + 1);
}

}  // namespace app
