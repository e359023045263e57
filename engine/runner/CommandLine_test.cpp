/*
 * Checks how program arguments become a CommandLine: which option values are stored, which action
 * is chosen, and the exact wording and exit code of each refusal tried here. Most tests hand a
 * list of arguments straight to ParseCommandLine and read the result. Two also pass the parsed
 * options through HostOptionsFor to see what the host would be given, and one chains CheckScene
 * after the parser, since the set of valid scenes is known only to the caller.
 */
#include "engine/runner/CommandLine.h"

#include <gtest/gtest.h>

namespace engine::runner {
namespace {

TEST(CommandLine, NoArgumentsRunsWithTheDefaults) {
    const CommandLine cl = ParseCommandLine({});
    EXPECT_EQ(cl.action, CommandLineAction::Run);
    EXPECT_EQ(cl.ExitCode(), 0);
    EXPECT_FALSE(cl.options.headless);
    EXPECT_EQ(cl.options.width, 1280);
    EXPECT_EQ(cl.options.height, 800);
    EXPECT_FALSE(cl.options.frames.has_value());
    EXPECT_EQ(cl.options.scene, 0);
    EXPECT_TRUE(cl.options.dataDir.empty());
    EXPECT_TRUE(cl.options.scriptFile.empty());
    EXPECT_TRUE(cl.options.screenshotFile.empty());
    EXPECT_TRUE(cl.options.audioLog.empty());
    // A window someone looks at draws every frame.
    EXPECT_FALSE(HostOptionsFor(cl.options).deferDrawing);
}

TEST(CommandLine, ReadsEveryOption) {
    const CommandLine cl =
        ParseCommandLine({"--headless", "--size", "640x480", "--frames", "30", "--data-dir",
                          "/tmp/d", "--script", "paint.script", "--screenshot", "out.png",
                          "--scene", "1", "--audio-log", "sounds.txt", "--fullscreen"});
    // A refused command line makes the checks below meaningless, so the test stops here and prints
    // the parser's message, which names the option at fault.
    ASSERT_EQ(cl.action, CommandLineAction::Run) << cl.message;
    EXPECT_TRUE(cl.options.headless);
    EXPECT_TRUE(cl.options.fullscreen);
    EXPECT_EQ(cl.options.width, 640);
    EXPECT_EQ(cl.options.height, 480);
    // An empty optional compares unequal to a number, so this checks both that the value is there
    // and that it is 30.
    EXPECT_EQ(cl.options.frames, 30);
    EXPECT_EQ(cl.options.dataDir, "/tmp/d");
    EXPECT_EQ(cl.options.scriptFile, "paint.script");
    EXPECT_EQ(cl.options.screenshotFile, "out.png");
    EXPECT_EQ(cl.options.scene, 1);
    EXPECT_EQ(cl.options.audioLog, "sounds.txt");

    // RunOptions has no field for vsync or deferred drawing. HostOptionsFor has to derive both,
    // and the default run above expects the opposite value for deferDrawing.
    const HostOptions host = HostOptionsFor(cl.options);
    EXPECT_TRUE(host.headless);
    EXPECT_TRUE(host.fullscreen);
    EXPECT_FALSE(host.vsync);
    EXPECT_TRUE(host.deferDrawing);
    EXPECT_EQ(host.width, 640);
    EXPECT_EQ(host.height, 480);
}

TEST(CommandLine, AcceptsValuesAfterAnEqualsSignAndTheLastRepeatWins) {
    // 64 and 8192 are the two ends of the allowed range, so both must pass. The scene is given
    // once in each style, which shows that the styles share one value.
    const CommandLine cl = ParseCommandLine({"--size=64x8192", "--scene", "2", "--scene=0"});
    ASSERT_EQ(cl.action, CommandLineAction::Run) << cl.message;
    EXPECT_EQ(cl.options.width, 64);
    EXPECT_EQ(cl.options.height, 8192);
    // A parser that kept the first value would give 2 here.
    EXPECT_EQ(cl.options.scene, 0);
}

TEST(CommandLine, HelpAndVersionAnswerAtOnce) {
    // "--bogus" would be refused if it were read, so this passes only when parsing ends at
    // "--help". The valid option before it must not get in the way.
    const CommandLine help = ParseCommandLine({"--headless", "--help", "--bogus"});
    EXPECT_EQ(help.action, CommandLineAction::ShowHelp);
    EXPECT_EQ(help.ExitCode(), 0);
    EXPECT_TRUE(help.message.starts_with("Usage: tintwell-paint [options]\n"));
    EXPECT_NE(help.message.find("  --script FILE "), std::string::npos);

    const CommandLine version = ParseCommandLine({"--version"});
    EXPECT_EQ(version.action, CommandLineAction::ShowVersion);
    EXPECT_EQ(version.ExitCode(), 0);
    // The text is spelled out rather than built from kProgramName and kProgramVersion, so a change
    // to either constant needs a change here too. Unlike the error messages, it ends with a
    // newline.
    EXPECT_EQ(version.message, "tintwell-paint 0.1.0\n");
}

TEST(CommandLine, RejectsBadArgumentsWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Some rows fix finer rules. An unknown option is named without its "=1". A following
    // "--headless" is not taken as the value of "--script", yet "-1" is taken as the value of
    // "--scene" and then refused for its range. 63 and 8193 lie one step outside the allowed
    // sides. 99999999999 does not fit an int and gets the same message as "ten". The screenshot
    // row needs a machine on which that folder is absent.
    const Case cases[] = {
        {{"--foo"}, "tintwell-paint: unknown option \"--foo\" (see --help)"},
        {{"--foo=1"}, "tintwell-paint: unknown option \"--foo\" (see --help)"},
        {{"-h"}, "tintwell-paint: unknown option \"-h\" (see --help)"},
        {{"paint.script"}, "tintwell-paint: unexpected argument \"paint.script\" (see --help)"},
        {{"--headless=yes"}, "tintwell-paint: --headless takes no value"},
        {{"--size"}, "tintwell-paint: --size needs a value (see --help)"},
        {{"--script", "--headless"}, "tintwell-paint: --script needs a value (see --help)"},
        {{"--data-dir="}, "tintwell-paint: --data-dir needs a value (see --help)"},
        {{"--size", "1280"},
         "tintwell-paint: --size must be WxH with each side from 64 to 8192, not \"1280\""},
        {{"--size", "63x800"},
         "tintwell-paint: --size must be WxH with each side from 64 to 8192, not \"63x800\""},
        {{"--size", "1280x8193"},
         "tintwell-paint: --size must be WxH with each side from 64 to 8192, not \"1280x8193\""},
        {{"--size", "1280x800x2"},
         "tintwell-paint: --size must be WxH with each side from 64 to 8192, not \"1280x800x2\""},
        {{"--size", "1280X800"},
         "tintwell-paint: --size must be WxH with each side from 64 to 8192, not \"1280X800\""},
        {{"--frames", "0"},
         "tintwell-paint: --frames must be a whole number of at least 1, not \"0\""},
        {{"--frames", "ten"},
         "tintwell-paint: --frames must be a whole number of at least 1, not \"ten\""},
        {{"--frames", "10.5"},
         "tintwell-paint: --frames must be a whole number of at least 1, not \"10.5\""},
        {{"--frames", "99999999999"},
         "tintwell-paint: --frames must be a whole number of at least 1, not \"99999999999\""},
        {{"--scene", "-1"},
         "tintwell-paint: --scene must be a whole number of at least 0, not \"-1\""},
        {{"--headless", "--scene", "1x"},
         "tintwell-paint: --scene must be a whole number of at least 0, not \"1x\""},
        {{"--screenshot", "/no/such/folder/shot.png"},
         "tintwell-paint: --screenshot must be a file in a folder that exists, not "
         "\"/no/such/folder/shot.png\""},
    };
    for (const Case& c : cases) {
        // Names the row in any failure below, as the loop runs the same three checks for all of
        // them.
        SCOPED_TRACE(c.message);
        const CommandLine cl = ParseCommandLine(c.args);
        EXPECT_EQ(cl.action, CommandLineAction::Fail);
        EXPECT_EQ(cl.ExitCode(), 2);
        EXPECT_EQ(cl.message, c.message);
    }
}

TEST(CommandLine, AStartSceneMustBeRegistered) {
    struct Case {
        std::vector<std::string> args;
        std::string message;  // empty: runs
    };
    // The gap between 2 and 5 matters: scene 3 is below the highest index and must still be
    // refused, so a plain range check would not do.
    const std::vector<int> scenes = {0, 1, 2, 5};
    const Case cases[] = {
        {{}, ""},
        {{"--scene", "5"}, ""},
        {{"--scene", "3"}, "tintwell-paint: --scene must be one of 0, 1, 2, 5, not \"3\""},
        {{"--scene", "6"}, "tintwell-paint: --scene must be one of 0, 1, 2, 5, not \"6\""},
        {{"--scene", "2147483647"},
         "tintwell-paint: --scene must be one of 0, 1, 2, 5, not \"2147483647\""},
        // Help and a bad option answer as they always do.
        {{"--scene", "9", "--help"}, ""},
        {{"--scene", "9", "--size", "1x1"},
         "tintwell-paint: --size must be WxH with each side from 64 to 8192, not \"1x1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CommandLine cl = CheckScene(ParseCommandLine(c.args), scenes);
        // Help also fills `message`, with text that begins "Usage:". Only a message that starts
        // with the program name and a colon counts as an error, so the help row compares as empty.
        EXPECT_EQ(cl.message.starts_with("tintwell-paint:") ? cl.message : "", c.message);
        EXPECT_EQ(cl.ExitCode(), c.message.empty() ? 0 : 2);
    }
}

TEST(CommandLine, SkipsTheProgramNameInArgv) {
    // Laid out as main receives it, with a null pointer after the last argument. The count of 3
    // leaves that null out, and the first entry must be skipped or it would be refused as an
    // unexpected argument.
    const char* argv[] = {"tintwell-paint", "--frames", "3", nullptr};
    const CommandLine cl = ParseCommandLine(3, argv);
    ASSERT_EQ(cl.action, CommandLineAction::Run) << cl.message;
    EXPECT_EQ(cl.options.frames, 3);
}

}  // namespace
}  // namespace engine::runner
