#pragma once

#include <functional>
#include <string>

#include "app/shared/PrintJob.h"

namespace app {

// A page the print dialog offers: its name and how to put it together.
struct PrintablePage {
    std::string name;           // "Car", "Drawing 3"
    bool hasEmptyPage = false;  // a colouring page: its outlines alone can be printed too
    // On the main thread, once the grown-up has said go: copies what the page
    // needs now (the canvas, the stickers, the stored text) and returns what
    // puts it together on the worker.
    std::function<PictureMaker(bool emptyPage)> prepare;
};

// What a grown-up reads for a colouring page ("page_car" -> "Car",
// "page_flower_pot" -> "Flower pot") and for a drawing slot (0 -> "Drawing 1").
std::string PageTitle(const std::string& pageName);
std::string SlotTitle(int slot);

}  // namespace app
