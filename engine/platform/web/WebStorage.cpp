#include "engine/platform/web/WebStorage.h"

#include <emscripten/emscripten.h>

namespace engine::web {

void PersistStorage() {
    EM_ASM({ Module.tintwellPersist(); });
}

int CompletedPersists() {
    return EM_ASM_INT({ return Module.tintwellStorage.completed; });
}

}  // namespace engine::web
