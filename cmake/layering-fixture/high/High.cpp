/*
 * Adds Fake() to High(), which comes to Low() + 2 + 3.
 */
#include "high/High.h"
#include "high/Fake_test.h"

int Both() {
    return High() + Fake();
}
