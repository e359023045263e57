/*
 * Checks which addresses and folders reach a program and what the log says about refused
 * addresses. The tests of OpenUrl and OpenFolder pass a lambda as the spawner, so no browser or
 * file manager opens; only the last test starts a real process. Calls that need a GrownUpPass run
 * inside GrownUpPassForTests::With, which supplies one to the lambda.
 */
#include "standins/services/UrlOpener.h"

#include <gtest/gtest.h>

#include "engine/base/GrownUpPass_test.h"
#include "engine/core/Log.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

TEST(UrlOpener, AllowsOnlyHttpsAndMarketAddresses) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.plenkogames.tintwellpaint", true},
        {"market://details?id=com.plenkogames.tintwellpaint", true},
        {"HTTPS://example.org/", true},
        {"HtTpS://example.org", true},
        {"Market://details?id=x", true},
        {"http://example.org/", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example/", false},
        {"https:example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"https://example.org\t", false},
        {"market:", false},
        {"--help", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsAllowedUrl(c.url), c.allowed);
    }
}

TEST(UrlOpener, StartsXdgOpenWithTheAddressAsOneArgument) {
    std::vector<std::vector<std::string>> started;
    auto record = [&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    };
    engine::LogCapture log;
    engine::GrownUpPassForTests::With([&](const engine::GrownUpPass& pass) {
        // The ';' and "$(x)" would mean something to a shell; they must arrive unchanged, within
        // one argument.
        EXPECT_TRUE(OpenUrl(pass, "https://example.org/?a=1;b=$(x)", record));
        EXPECT_FALSE(OpenUrl(pass, "file:///etc/passwd", record));
    });
    // ASSERT stops the test here when the count is off, since started[0] below needs an entry.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0],
              (std::vector<std::string>{"xdg-open", "https://example.org/?a=1;b=$(x)"}));
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "Refused to open an address that is not https: or market: (file:///etc/passwd)"});
}

// An address from outside cannot break the warning into lines of its own.
TEST(UrlOpener, TheRefusalQuotesTheAddressEscapedAndCut) {
    // Returns true, so an address wrongly let through would make OpenUrl return true and fail the
    // expectation.
    const auto never = [](const std::vector<std::string>&) { return true; };
    engine::LogCapture log;
    engine::GrownUpPassForTests::With([&](const engine::GrownUpPass& pass) {
        EXPECT_FALSE(OpenUrl(pass, "https://example.org/\r\n[error] forged line", never));
        // The warning keeps 80 characters of the address: "javascript:" takes 11, which leaves 69
        // of the 200 letters before the dots.
        EXPECT_FALSE(OpenUrl(pass, "javascript:" + std::string(200, 'a'), never));
    });
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "Refused to open an address that is not https: or market: "
                  "(https://example.org/\\x0D\\x0A[error] forged line)",
                  "Refused to open an address that is not https: or market: (javascript:" +
                      std::string(69, 'a') + "...)"}));
}

TEST(UrlOpener, OpensOnlyFoldersThatExist) {
    testsupport::TempDir dir;
    std::vector<std::vector<std::string>> started;
    auto record = [&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    };
    engine::LogCapture log;
    engine::GrownUpPassForTests::With([&](const engine::GrownUpPass& pass) {
        EXPECT_TRUE(OpenFolder(pass, dir.path(), record));
        EXPECT_FALSE(OpenFolder(pass, dir / "missing", record));
        // Refused for not being absolute, before the disk is asked.
        EXPECT_FALSE(OpenFolder(pass, "relative", record));
    });
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", dir.path().string()}));
}

TEST(UrlOpener, ReportsAProgramThatCannotStart) {
    // The first call fails in posix_spawnp, the second on the empty vector before it gets that
    // far. "true" is found through PATH and exits at once.
    EXPECT_FALSE(SpawnDetached({"/nonexistent/tintwell-no-such-program"}));
    EXPECT_FALSE(SpawnDetached({}));
    EXPECT_TRUE(SpawnDetached({"true"}));
}

}  // namespace
}  // namespace platform
