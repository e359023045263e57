/*
 * Sums three headers' values: Low() + 2, 3 and 4, so Low() + 9.
 */
#include <vector>

#include "high/Fake_test.h"
#include "high/High.h"
#include "testsupport/Temp.h"

int Test() {
    return High() + Fake() + Temp();
}
