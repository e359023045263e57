#pragma once

#include "standins/adnetworks/UmpStandIn.h"

// The consent platform of this process (one per app, like the phone's).
adnetworks::UmpStandIn& ConsentPlatform();
// Tests: a fresh platform, as after a restart (the stored status stays).
void RestartConsentPlatform();
