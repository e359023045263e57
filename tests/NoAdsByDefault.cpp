// The app runs of these scenarios show no ads unless a test asks for them
// (by removing TINTWELL_NO_ADS from the child's environment): the ads' own
// scenario covers them, and a test creative must not cover another feature's
// screen.
#include <cstdlib>

namespace {
const bool kNoAds = [] { return setenv("TINTWELL_NO_ADS", "1", 1) == 0; }();
}  // namespace
