/*
 * Fills a settings store with a predictable set of text stickers, one group of keys per sticker
 * and then their count.
 */
#include "testsupport/StoredStickers.h"

namespace testsupport {

void StoreTextStickers(engine::SettingsStore& store, int count, int size,
                       const std::function<std::string(int)>& text) {
    const std::string key = "blank_sheet0";
    for (int i = 0; i < count; ++i) {
        // The first sticker has no number: "Text", "Text1", "Text2". Sticker 23 lands at -400 + 3
        // * 80 = -160 and -300 + 2 * 60 = -180, turned 161 degrees, with font index 3.
        const std::string name = i == 0 ? "Text" : "Text" + std::to_string(i);
        store.SetString("Posisition" + name + key, std::to_string(-400 + (i % 10) * 80) + "," +
                                                       std::to_string(-300 + (i / 10) * 60));
        store.SetString("Color" + name + key, "0.2,0.4,0.8");
        store.SetFloat("Rotation" + name + key, float(i * 7 % 360));
        store.SetString("Text" + name + key, text(i));
        store.SetInt("SizeText" + name + key, size);
        store.SetInt("Font Index" + name + key, i % 4);
    }
    store.SetInt("Child Count Text" + key, count);
    store.SetString("Sticker Units" + key, "Picture");
}

}  // namespace testsupport
