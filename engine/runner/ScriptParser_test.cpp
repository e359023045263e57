/*
 * Feeds script text to the parser and compares what comes back, either the commands field by field
 * or the error message as a whole string. Scripts that should parse mostly go through ParseOk,
 * which reports a failure and hands over the commands. Lines that should fail sit in one table,
 * and a loop puts each of them third in a small script, so the expected messages share one line
 * number. The last test goes through LoadScript and files in a temporary folder, where the path
 * takes the place of the script name.
 */
#include "engine/runner/ScriptParser.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/TempDir.h"

namespace engine::runner {
namespace {

// Uses EXPECT because a failing gtest ASSERT returns without a value, which a function returning a
// vector can't do. After a failed parse the caller still goes on, so an ASSERT on the size is what
// keeps later indexing in range.
std::vector<ScriptCommand> ParseOk(std::string_view text) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(ParseScript(text, "t.script", commands, error)) << error;
    return commands;
}

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    // The lines also vary in form: a leading tab before move, a CRLF ending after up, a decimal
    // and a negative coordinate, and comments both alone and behind a command.
    const std::vector<ScriptCommand> c = ParseOk(
        "# paint a stroke\n"
        "wait 10\n"
        "tap 640 400.5\n"
        "\n"
        "drag 300 300 900 -5 20   # a trailing comment\n"
        "down 3 1 2\n"
        "\tmove 3 4.25 5\n"
        "up 0 6 7\r\n"
        "pinch 640 400 50 150 12\n"
        "key U\n"
        "key Left Shift\n"
        "text \"say \\\"hi\\\" \\\\ #1\"  # typed\n"
        "screenshot out/paint.png\n"
        "wait 0\n"
        "quit\n");
    // Fifteen lines less the comment line and the blank one leave 13 commands. The count must stop
    // the test when wrong, because the checks below index up to c[12].
    ASSERT_EQ(c.size(), 13u);

    EXPECT_EQ(c[0].type, ScriptCommandType::Wait);
    EXPECT_EQ(c[0].frames, 10);
    EXPECT_EQ(c[0].line, 2);

    EXPECT_EQ(c[1].type, ScriptCommandType::Tap);
    EXPECT_FLOAT_EQ(c[1].x, 640);
    EXPECT_FLOAT_EQ(c[1].y, 400.5f);

    EXPECT_EQ(c[2].type, ScriptCommandType::Drag);
    EXPECT_EQ(c[2].line, 5);
    EXPECT_FLOAT_EQ(c[2].x, 300);
    EXPECT_FLOAT_EQ(c[2].y, 300);
    EXPECT_FLOAT_EQ(c[2].toX, 900);
    // Negative coordinates are valid, so a drag may end outside the window.
    EXPECT_FLOAT_EQ(c[2].toY, -5);
    EXPECT_EQ(c[2].frames, 20);

    EXPECT_EQ(c[3].type, ScriptCommandType::FingerDown);
    EXPECT_EQ(c[3].fingerId, 3);
    EXPECT_FLOAT_EQ(c[3].x, 1);
    EXPECT_FLOAT_EQ(c[3].y, 2);
    EXPECT_EQ(c[4].type, ScriptCommandType::FingerMove);
    EXPECT_FLOAT_EQ(c[4].x, 4.25f);
    EXPECT_EQ(c[5].type, ScriptCommandType::FingerUp);
    // Zero is the lowest finger id accepted; the table of bad lines has -1 refused.
    EXPECT_EQ(c[5].fingerId, 0);
    EXPECT_FLOAT_EQ(c[5].y, 7);  // the \r of a CRLF line is not part of the number

    EXPECT_EQ(c[6].type, ScriptCommandType::Pinch);
    EXPECT_FLOAT_EQ(c[6].x, 640);
    EXPECT_FLOAT_EQ(c[6].y, 400);
    EXPECT_FLOAT_EQ(c[6].fromRadius, 50);
    EXPECT_FLOAT_EQ(c[6].toRadius, 150);
    EXPECT_EQ(c[6].frames, 12);

    EXPECT_EQ(c[7].type, ScriptCommandType::Key);
    EXPECT_EQ(c[7].argument, "u");
    // The two words stay one name with the space between them, and the capitals are lowered.
    EXPECT_EQ(c[8].argument, "left shift");

    EXPECT_EQ(c[9].type, ScriptCommandType::Text);
    // Both escapes are resolved to the plain character, and the # inside the quotes is kept as
    // text. The # behind the closing quote starts a comment, so "typed" must not show up here.
    EXPECT_EQ(c[9].argument, "say \"hi\" \\ #1");

    EXPECT_EQ(c[10].type, ScriptCommandType::Screenshot);
    EXPECT_EQ(c[10].argument, "out/paint.png");
    // A wait of 0 stays in the list as a command; it is the player that passes over it without
    // spending a frame.
    EXPECT_EQ(c[11].frames, 0);
    EXPECT_EQ(c[12].type, ScriptCommandType::Quit);
    EXPECT_EQ(c[12].line, 15);
}

TEST(ScriptParser, ReadsControlsByTheirIds) {
    const std::vector<ScriptCommand> c = ParseOk(
        "tap @paint.undo\n"
        "drag @drawer.size 40 400.5 10  # to a point\n"
        "drag @stickers.picture.3 @paint.swatch.0 6\n"
        "tap @Menu_Page-2\n");
    ASSERT_EQ(c.size(), 4u);

    EXPECT_EQ(c[0].type, ScriptCommandType::Tap);
    // The @ marks the argument as a control and is not stored with the id.
    EXPECT_EQ(c[0].control, "paint.undo");
    EXPECT_TRUE(c[0].toControl.empty());

    EXPECT_EQ(c[1].type, ScriptCommandType::Drag);
    EXPECT_EQ(c[1].control, "drawer.size");
    // An empty toControl tells the player that the drag ends at toX and toY, so it has to stay
    // empty when the target is a point.
    EXPECT_TRUE(c[1].toControl.empty());
    EXPECT_FLOAT_EQ(c[1].toX, 40);
    EXPECT_FLOAT_EQ(c[1].toY, 400.5f);
    EXPECT_EQ(c[1].frames, 10);

    EXPECT_EQ(c[2].control, "stickers.picture.3");
    // With two controls the frame count is the third argument instead of the fourth, so 6 must
    // land in frames and not in toX.
    EXPECT_EQ(c[2].toControl, "paint.swatch.0");
    EXPECT_EQ(c[2].frames, 6);
    // Ids keep their capitals, unlike key names, which are lowered.
    EXPECT_EQ(c[3].control, "Menu_Page-2");

    // Plain coordinates name no control.
    const std::vector<ScriptCommand> plain = ParseOk("tap 1 2\ndrag 1 2 3 4 5\n");
    EXPECT_TRUE(plain[0].control.empty());
    EXPECT_TRUE(plain[1].control.empty());
    EXPECT_TRUE(plain[1].toControl.empty());
}

TEST(ScriptParser, KeepsUtf8Text) {
    // Two-byte and four-byte sequences must come out byte for byte. The script also has no newline
    // at its end, so the last line has to be read without one.
    const std::vector<ScriptCommand> c = ParseOk("text \"\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xA8\"");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].argument, "\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xA8");
}

TEST(ScriptParser, AnEmptyScriptHasNoCommands) {
    // A script without commands is valid: ParseOk expects success here, not just an empty list.
    EXPECT_TRUE(ParseOk("").empty());
    EXPECT_TRUE(ParseOk("# nothing\n\n   \n\t# still nothing\n").empty());
}

TEST(ScriptParser, NamesTheFileLineAndProblemOfABadLine) {
    // `error` is the complete message, so a change of wording in the parser has to be made here as
    // well.
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"tapp 1 2", "paint.script:3: unknown command \"tapp\""},
        {"Tap 1 2", "paint.script:3: unknown command \"Tap\""},
        {"tap 1", "paint.script:3: tap needs X Y"},
        {"tap 1 2 3", "paint.script:3: tap needs X Y"},
        {"tap one 2", "paint.script:3: tap: X must be a number, not \"one\""},
        {"tap 1 2px", "paint.script:3: tap: Y must be a number, not \"2px\""},
        {"tap nan 2", "paint.script:3: tap: X must be a number, not \"nan\""},
        {"tap 1 inf", "paint.script:3: tap: Y must be a number, not \"inf\""},
        {"drag 1 2 3 4", "paint.script:3: drag needs X1 Y1 X2 Y2 FRAMES"},
        {"drag 1 2 3 4 0", "paint.script:3: drag: FRAMES must be at least 1, not 0"},
        {"drag 1 2 3 4 2.5", "paint.script:3: drag: FRAMES must be a whole number, not \"2.5\""},
        {"wait", "paint.script:3: wait needs FRAMES"},
        {"wait -1", "paint.script:3: wait: FRAMES must be at least 0, not -1"},
        {"wait +3", "paint.script:3: wait: FRAMES must be a whole number, not \"+3\""},
        {"wait 99999999999", "paint.script:3: wait: FRAMES is too large: \"99999999999\""},
        {"down -1 5 5", "paint.script:3: down: ID must be at least 0, not -1"},
        {"move 1.5 5 5", "paint.script:3: move: ID must be a whole number, not \"1.5\""},
        {"up 1 5", "paint.script:3: up needs ID X Y"},
        {"pinch 1 2 -3 4 5", "paint.script:3: pinch: R1 must be at least 0, not -3"},
        {"pinch 1 2 3 4 0", "paint.script:3: pinch: FRAMES must be at least 1, not 0"},
        {"pinch 1 2 3 4", "paint.script:3: pinch needs CX CY R1 R2 FRAMES"},
        {"key", "paint.script:3: key needs NAME"},
        {"key # a comment is not a name", "paint.script:3: key needs NAME"},
        {"text hello", "paint.script:3: text needs a quoted string, e.g. text \"hello\""},
        {"text", "paint.script:3: text needs a quoted string, e.g. text \"hello\""},
        {"text \"open", "paint.script:3: text: the closing quote is missing"},
        {"text \"a\\\"", "paint.script:3: text: the closing quote is missing"},
        {"text \"a\\n\"", "paint.script:3: text: only \\\" and \\\\ may follow a backslash"},
        {"text \"a\" b", "paint.script:3: text: unexpected \"b\" after the closing quote"},
        {"text \"\xC3(\"", "paint.script:3: text: the string is not valid UTF-8"},
        {"text \"\xE2\x82\"", "paint.script:3: text: the string is not valid UTF-8"},
        {"text \"\xC0\xAF\"", "paint.script:3: text: the string is not valid UTF-8"},
        {"text \"\xED\xA0\x80\"", "paint.script:3: text: the string is not valid UTF-8"},
        {"screenshot", "paint.script:3: screenshot needs FILE"},
        {"screenshot a b", "paint.script:3: screenshot: unexpected \"b\" after FILE"},
        {"quit now", "paint.script:3: quit takes no arguments"},
        {"close now", "paint.script:3: close takes no arguments"},
        {"background 1", "paint.script:3: background takes no arguments"},
        {"wait 1 2", "paint.script:3: wait: unexpected \"2\" after FRAMES"},
        {"wait 2000000000", "paint.script:3: wait: FRAMES is too large: \"2000000000\""},
        {"wait 216001", "paint.script:3: wait: FRAMES is too large: \"216001\""},
        {"drag 1 2 3 4 2000000000", "paint.script:3: drag: FRAMES is too large: \"2000000000\""},
        {"pinch 1 2 3 4 999999", "paint.script:3: pinch: FRAMES is too large: \"999999\""},
        {"tap 99999999999999999999 5",
         "paint.script:3: tap: X is too large: \"99999999999999999999\""},
        {"tap 5 -100001", "paint.script:3: tap: Y is too large: \"-100001\""},
        {"key NOSUCHKEY", "paint.script:3: key: no key is named \"nosuchkey\""},
        {"key f25", "paint.script:3: key: no key is named \"f25\""},
        {"key left  shiftt", "paint.script:3: key: no key is named \"left shiftt\""},
        {"\x01\x02wait 1", "paint.script:3: unknown command \"\\x01\\x02wait\""},
        {"w\xFF\xFEit 1", "paint.script:3: unknown command \"w\\xFF\\xFEit\""},
        {"\xEF\xBB\xBFwait 1", "paint.script:3: unknown command \"\xEF\xBB\xBFwait\""},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         "paint.script:3: unknown command \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\""},
        {"tap @",
         "paint.script:3: tap: @ID must be @ and a control id (letters, digits, '.', "
         "'-', '_'), not \"@\""},
        {"tap @menu/sound",
         "paint.script:3: tap: @ID must be @ and a control id (letters, "
         "digits, '.', '-', '_'), not \"@menu/sound\""},
        {"tap @a @b", "paint.script:3: tap needs @ID"},
        {"tap @a 2", "paint.script:3: tap needs @ID"},
        {"tap 1 @b", "paint.script:3: tap needs X Y"},
        {"drag @a 1 2", "paint.script:3: drag needs @ID X Y FRAMES or @ID @ID FRAMES"},
        {"drag @a @b", "paint.script:3: drag needs @ID X Y FRAMES or @ID @ID FRAMES"},
        {"drag @a x 2 3", "paint.script:3: drag: X must be a number, not \"x\""},
        {"drag @a @b 0", "paint.script:3: drag: FRAMES must be at least 1, not 0"},
        {"drag 1 2 @b 3", "paint.script:3: drag needs X1 Y1 X2 Y2 FRAMES"},
        {"wait @a", "paint.script:3: wait needs FRAMES"},
        {"quit @a", "paint.script:3: quit takes no arguments"},
    };
    for (const Case& c : cases) {
        // All rows share the same EXPECT lines, so the trace is what names the row that failed.
        SCOPED_TRACE(c.line);
        const std::string script = "wait 1\n# fine so far\n" + std::string(c.line) + "\nquit\n";
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(ParseScript(script, "paint.script", commands, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(commands.empty());
    }
}

TEST(ScriptParser, SkipsAByteOrderMarkAtTheStartAndTakesTheLongestWaitAndKnownKeys) {
    std::vector<ScriptCommand> commands;
    std::string error;
    // The mark is skipped when it opens the script, so the first word is read as plain wait. The
    // key lines hold names with a digit, a space or a sign, which must all be known to the parser.
    ASSERT_TRUE(
        ParseScript("\xEF\xBB\xBFwait 216000\ntap -100000 100000\nkey F12\nkey keypad +\n"
                    "key ac back\nkey =\nquit\n",
                    "paint.script", commands, error))
        << error;
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].type, ScriptCommandType::Wait);
    EXPECT_EQ(commands[0].frames, 216000);
    // An exact comparison works here because a float holds 100000 without rounding.
    EXPECT_EQ(commands[1].x, -100000.0f);
    EXPECT_EQ(commands[2].argument, "f12");
    EXPECT_EQ(commands[3].argument, "keypad +");
}

TEST(ScriptParser, LoadsAFileAndNamesItInErrors) {
    testsupport::TempDir dir;
    const auto good = dir / "good.script";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadScript reads it.
    std::ofstream(good) << "tap 1 2\nquit\n";
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(LoadScript(good, commands, error)) << error;
    EXPECT_EQ(commands.size(), 2u);

    const auto bad = dir / "bad.script";
    std::ofstream(bad) << "wait 1\nquit 2\n";
    EXPECT_FALSE(LoadScript(bad, commands, error));
    // The message carries the path as it was passed in, not the bare file name.
    EXPECT_EQ(error, bad.string() + ":2: quit takes no arguments");

    const auto missing = dir / "missing.script";
    EXPECT_FALSE(LoadScript(missing, commands, error));
    EXPECT_EQ(error, missing.string() + ": cannot read the script");
    // On some platforms a folder can be opened like a file and fails only when read, so this case
    // needs the same message as a missing file.
    EXPECT_FALSE(LoadScript(dir.path(), commands, error));  // a folder
    EXPECT_EQ(error, dir.path().string() + ": cannot read the script");
}

}  // namespace
}  // namespace engine::runner
