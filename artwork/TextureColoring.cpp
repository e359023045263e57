/*
 * Keeps one page list alive across scene changes and hands out full-size outlines, decoding one
 * only when nobody holds it.
 */
#include "artwork/TextureColoring.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void TextureColoring::OnCreate() {
    // A later copy leaves before pageSource is called, so the list is not loaded a second time.
    if (instance && instance.get() != this) {
        engine::Engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    if (!gameObject().parent()) engine::Engine::DontDestroyOnLoad(gameObject());
    if (textureColoring.empty() && pageSource) textureColoring = pageSource();
}

engine::TextureHandle TextureColoring::Outline(int index) {
    if (index < 0 || index >= PageCount()) {
        engine::Log::Warning(
            "No colouring page " + std::to_string(index) + " among " + std::to_string(PageCount()),
            &gameObject());
        return nullptr;
    }
    ColoringPage& page = textureColoring[size_t(index)];
    if (page.outline || !page.loadOutline) return page.outline;
    // The page holds only a weak reference: callers share one texture while any of them keeps it,
    // and a failed load is tried again on the next call.
    engine::TextureHandle outline = page.loaded.lock();
    if (!outline) {
        outline = page.loadOutline();
        page.loaded = outline;
    }
    return outline;
}

ColoringPage TextureColoring::PageOf(engine::TextureHandle outline) {
    ColoringPage page;
    // A null outline gives a page with an empty name.
    if (outline) page.name = outline->Name();
    page.thumbnail = outline;
    // Moved last, because the name and the thumbnail are taken from it first.
    page.outline = std::move(outline);
    return page;
}
