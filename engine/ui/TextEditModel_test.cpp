/*
 * Runs the editing model through tables of small edit scripts. RunCases builds a model per case,
 * sets the initial text, which leaves the caret at its end, applies the edit and compares text,
 * caret and anchor. Equal caret and anchor mean that no selection remains. The last test calls
 * Insert directly to check its return value.
 */
#include "engine/ui/TextEditModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

struct EditCase {
    const char* name;
    // In code points; 0 means no limit.
    size_t limit;
    bool multiLine;
    std::string initial;
    std::function<void(TextEditModel&)> edit;
    std::string text;
    // Expected positions after the edit, in code points.
    size_t caret, anchor;
};

void RunCases(const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditModel model(c.limit, c.multiLine);
        // The limit is already in force, so the initial text itself may be cut.
        model.SetText(c.initial);
        c.edit(model);
        EXPECT_EQ(model.Text(), c.text);
        EXPECT_EQ(model.Caret(), c.caret);
        EXPECT_EQ(model.Anchor(), c.anchor);
    }
}

// "é" is two bytes, "€" three, "😀" four: every case below would cut a byte
// sequence if positions were counted in bytes.
TEST(TextEditModel, CaretMovesAndDeletesWholeCodePoints) {
    // The euro literal is split before b because b is a hex digit and would be read as part of the
    // last escape.
    RunCases({
        {"backspace after emoji", 0, false, "a\xF0\x9F\x98\x80", [](auto& m) { m.Backspace(); },
         "a", 1, 1},
        {"delete before euro", 0, false,
         "\xE2\x82\xAC"
         "b",
         [](auto& m) {
             m.MoveHome();
             m.Delete();
         },
         "b", 0, 0},
        {"left twice then insert", 0, false, "\xC3\xA9\xC3\xA9\xC3\xA9",
         [](auto& m) {
             // The caret starts at 3; two steps left bring it to 1, and the insert moves it to 2.
             m.MoveLeft();
             m.MoveLeft();
             m.Insert("x");
         },
         "\xC3\xA9x\xC3\xA9\xC3\xA9", 2, 2},
        {"backspace at start does nothing", 0, false, "ab",
         [](auto& m) {
             m.MoveHome();
             m.Backspace();
         },
         "ab", 0, 0},
        {"delete at end does nothing", 0, false, "ab", [](auto& m) { m.Delete(); }, "ab", 2, 2},
        {"right stops at end", 0, false, "ab", [](auto& m) { m.MoveRight(); }, "ab", 2, 2},
        {"set caret clamps", 0, false, "ab", [](auto& m) { m.SetCaret(10); }, "ab", 2, 2},
    });
}

TEST(TextEditModel, SelectionIsReplacedDeletedOrCollapsed) {
    RunCases({
        {"select all and type", 0, false, "hello",
         [](auto& m) {
             m.SelectAll();
             m.Insert("\xC3\xA9");
         },
         "\xC3\xA9", 1, 1},
        {"shift-left twice and backspace", 0, false, "abcd",
         [](auto& m) {
             // The anchor stays at 4 while the caret goes to 2, so Backspace erases cd and nothing
             // before it.
             m.MoveLeft(true);
             m.MoveLeft(true);
             m.Backspace();
         },
         "ab", 2, 2},
        {"shift-home and delete", 0, false, "abcd",
         [](auto& m) {
             // The selection will run from 0 to 2; Delete removes both characters, not just the
             // one after the caret.
             m.SetCaret(2);
             m.MoveHome(true);
             m.Delete();
         },
         "cd", 0, 0},
        {"left collapses to selection start", 0, false, "abcd",
         [](auto& m) {
             m.SetCaret(1);
             // With anchor 1 and caret 3, a plain step left would give 2; the collapse gives 1.
             m.SetCaret(3, true);
             m.MoveLeft();
         },
         "abcd", 1, 1},
        {"right collapses to selection end", 0, false, "abcd",
         [](auto& m) {
             m.SetCaret(3);
             // Here the caret is the left end, at 1. The collapse goes to 3, where a plain step
             // right would give 2.
             m.SetCaret(1, true);
             m.MoveRight();
         },
         "abcd", 3, 3},
        {"shift-end keeps anchor", 0, false, "abcd",
         [](auto& m) {
             m.SetCaret(1);
             m.MoveEnd(true);
         },
         "abcd", 4, 1},
    });
}

TEST(TextEditModel, CharacterLimitCountsCodePoints) {
    // Three emoji take twelve bytes but count as 3, so the first case loses only the exclamation
    // marks.
    RunCases({
        {"set text is cut", 3, false, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80!!",
         [](auto&) {}, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 3, 3},
        {"typing fills up to the limit", 4, false, "ab", [](auto& m) { m.Insert("\xC3\xA9xyz"); },
         "ab\xC3\xA9x", 4, 4},
        {"full field ignores typing", 2, false, "ab", [](auto& m) { m.Insert("c"); }, "ab", 2, 2},
        {"selection frees room", 3, false, "abc",
         [](auto& m) {
             m.SetCaret(1);
             m.SetCaret(3, true);
             // Removing bc leaves one character, so two of the three new ones fit.
             m.Insert("XYZ");
         },
         "aXY", 3, 3},
        {"lowering the limit cuts and clamps", 0, false, "abcdef",
         [](auto& m) {
             m.SetCaret(5);
             // Caret and anchor are both 5 and must come back to 3 with the cut.
             m.SetCharacterLimit(3);
         },
         "abc", 3, 3},
    });
}

TEST(TextEditModel, InputIsSanitisedAndControlsDropped) {
    // The two bytes of the unfinished sequence become a single U+FFFD, so the caret ends at 2.
    RunCases({
        {"broken bytes become U+FFFD", 0, false, "", [](auto& m) { m.Insert("a\xE2\x82"); },
         "a\xEF\xBF\xBD", 2, 2},
        {"single line drops newline and tab", 0, false, "",
         [](auto& m) { m.Insert("a\nb\tc\r\x7F"); }, "abc", 3, 3},
        {"multi line keeps newline, drops carriage return", 0, true, "",
         [](auto& m) { m.Insert("a\r\nb"); }, "a\nb", 3, 3},
        {"selected text is encoded", 0, false,
         "x\xE2\x82\xAC"
         "y",
         [](auto& m) {
             // Anchor 1 and caret 2 select the euro; reading the selection leaves both as they
             // are.
             m.SetCaret(1);
             m.SetCaret(2, true);
             EXPECT_EQ(m.SelectedText(), "\xE2\x82\xAC");
         },
         "x\xE2\x82\xAC"
         "y",
         2, 1},
    });
}

TEST(TextEditModel, InsertReportsWhetherTextChanged) {
    TextEditModel model(1);
    EXPECT_TRUE(model.Insert("a"));
    // The one allowed place is taken and nothing is selected, so the text stays the same.
    EXPECT_FALSE(model.Insert("b"));
    model.SelectAll();
    EXPECT_TRUE(model.Insert(""));  // the selection was removed
    EXPECT_EQ(model.Text(), "");
}

}  // namespace
}  // namespace engine
