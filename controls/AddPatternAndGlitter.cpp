/*
 * Puts the first entry of the pattern, glitter and image lists into tintwell's slots 0, 1 and 2,
 * and gathers both glitter groups in glitters_. OnCreate sizes both targets before the Add steps
 * write to them. An empty list leaves its slot null, and without a tintwell the glitters are still
 * gathered.
 */
#include "controls/AddPatternAndGlitter.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

void AddPatternAndGlitter::OnCreate() {
    if (!tintwell)
        engine::Log::Error("No Tintwell assigned at " + name());
    else
        tintwell->customPatterns.assign(kSlots, nullptr);
    // The copies write through iterators and cannot grow the vector, so it needs room for both
    // groups first.
    glitters_.assign(glitter.size() + glitter2.size(), nullptr);
    AddPattern();
    AddGlitter();
    AddGlitter2();
    AddImageTex();
}

void AddPatternAndGlitter::AddPattern() {
    if (tintwell && !pattern.empty()) tintwell->customPatterns[0] = pattern.front();
}

void AddPatternAndGlitter::AddGlitter() {
    std::copy(glitter.begin(), glitter.end(), glitters_.begin());
    if (tintwell && !glitter.empty()) tintwell->customPatterns[1] = glitter.front();
}

void AddPatternAndGlitter::AddGlitter2() {
    // The second group follows the first: with 3 and 2 glitters it fills indexes 3 and 4.
    std::copy(glitter2.begin(), glitter2.end(), glitters_.begin() + long(glitter.size()));
    // Slot 1 starts on the first glitter of the first group, whichever group is filled.
    if (tintwell && !glitter.empty()) tintwell->customPatterns[1] = glitter.front();
}

void AddPatternAndGlitter::AddImageTex() {
    if (tintwell && !imageTexture.empty()) tintwell->customPatterns[2] = imageTexture.front();
}
