#pragma once

// The adapters share the stand-ins' guard: one liveness check for every SDK callback.
#include "standins/adnetworks/MainThreadGuard.h"
