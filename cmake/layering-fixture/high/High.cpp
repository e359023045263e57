#include "high/Fake_test.h"
#include "high/High.h"

int Both() { return High() + Fake(); }
