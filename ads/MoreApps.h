#pragma once

#include "engine/core/Component.h"

// The more-apps button's handler: opens the root's more-apps address.
class MoreApps final : public engine::ComponentOf<MoreApps> {
public:
    void MoreAppsURL();
};
