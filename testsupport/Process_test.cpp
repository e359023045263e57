#include "testsupport/Process.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A child's peak is its own: a test process that is big when it starts a
// small program does not make that program look big.
TEST(RunProcess, APeakIsTheChildsOwnNotThatOfTheProcessThatStartedIt) {
    constexpr size_t kParentBytes = size_t(256) << 20;
    std::vector<char> big(kParentBytes);
    for (size_t i = 0; i < big.size(); i += 4096) big[i] = char(i);

    const testsupport::ProcessResult small = testsupport::RunProcess({"/bin/sleep", "0.2"});
    ASSERT_EQ(small.exitCode, 0);
    EXPECT_GT(small.peakKiB, 0);
    EXPECT_LT(small.peakKiB, 32 * 1024);

    // 128 MiB held for a moment by the child itself.
    const testsupport::ProcessResult grown = testsupport::RunProcess(
        {"/usr/bin/perl", "-e",
         "my $x; vec($x, 128 * 1024 * 1024 - 1, 8) = 1; select(undef, undef, undef, 0.2);"});
    ASSERT_EQ(grown.exitCode, 0);
    EXPECT_GE(grown.peakKiB, 128 * 1024);
    EXPECT_LT(grown.peakKiB, 192 * 1024);  // not the parent's 256
    EXPECT_EQ(big[4096], char(4096));
}

}  // namespace
