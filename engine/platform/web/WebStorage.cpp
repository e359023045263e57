/*
 * Forwards to the page's JavaScript, which does the copying and counts the copies that completed.
 */
#include "engine/platform/web/WebStorage.h"

#include <emscripten/emscripten.h>

namespace engine::web {

void PersistStorage(bool settled) {
    EM_ASM({ Module.tintwellPersist($0 != 0); }, settled);
}

int CompletedPersists() {
    return EM_ASM_INT({ return Module.tintwellStorage.completed; });
}

}  // namespace engine::web
