#pragma once

#include "engine/base/GrownUpPass.h"

namespace engine {

// A pass for tests of the openers, as if the gate had been passed.
struct GrownUpPassForTests {
    template <typename F>
    static decltype(auto) With(F&& use) {
        const GrownUpPass pass;
        return use(pass);
    }
};

}  // namespace engine
