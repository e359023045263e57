/*
 * Turns the text of an input script, one command per line, into a list of ScriptCommand values, or
 * into a single message with the file name and line number. LoadScript reads the file and passes
 * it to ParseScript, which hands each line that holds a command to ParseLine. From there the
 * kSyntax table drives the work: ChooseForm finds the row whose shape the words have, and
 * ArgumentReader converts the words, using the row's argument names in its messages. The words are
 * views into the script text, which must therefore stay alive until parsing ends.
 */
#include "engine/runner/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine::runner {

namespace {

// 16 MiB, compared with the file's size before any of it is read.
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;
// A script that waits longer than an hour of frames never ends in practice.
constexpr int64_t kMaxFrames = 60 * 60 * 60;
// Far outside any window, yet far inside what a float holds exactly enough.
constexpr float kMaxCoordinate = 100000;
// Counted in bytes of the script, before escaping. An echoed control character grows to four
// characters, so the message itself can be longer.
constexpr size_t kMaxEchoedBytes = 40;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Key names as the window system reports them, lower case.
bool IsKeyName(std::string_view name) {
    static constexpr std::string_view kNamed[] = {
        "escape",       "return",   "tab",       "backspace",    "space",       "delete",
        "insert",       "home",     "end",       "page up",      "page down",   "left",
        "right",        "up",       "down",      "left shift",   "right shift", "left ctrl",
        "right ctrl",   "left alt", "right alt", "left gui",     "right gui",   "caps lock",
        "keypad enter", "keypad +", "keypad -",  "keypad *",     "keypad /",    "keypad .",
        "ac back",      "menu",     "pause",     "print screen", "numlock",     "scrolllock",
    };
    for (std::string_view known : kNamed)
        if (name == known) return true;
    // Space is left out because it goes by the name "space". Upper case letters would pass here,
    // but ParseKeyName has lowered them before it asks.
    if (name.size() == 1) return name[0] > ' ' && name[0] < 0x7F;  // a letter, digit or sign
    if (name.size() == 8 && name.starts_with("keypad ") && name[7] >= '0' && name[7] <= '9')
        return true;
    // "f1" to "f24". The whole rest of the name must be digits, so "f1x" fails, and the test on
    // name[1] refuses a leading zero such as "f01". The plain letter "f" was accepted above as a
    // single character.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
        int n = 0;
        const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        return ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 24 &&
               name[1] != '0';
    }
    return false;
}

// One accepted way to write a command. A command with several forms has one row for each.
struct Syntax {
    std::string_view name;
    ScriptCommandType type;
    std::string_view arguments;  // also the names used in messages
};

// Rows with the same name must share a type, because ParseLine takes the type from the first of
// them. For the commands that go through ChooseForm, the number of words in `arguments` is the
// number required, and a leading '@' marks a place where a control must stand. ReadArguments picks
// words by position, so a change to a row's arguments needs a matching change there.
constexpr Syntax kSyntax[] = {
    {"wait", ScriptCommandType::Wait, "FRAMES"},
    {"tap", ScriptCommandType::Tap, "X Y"},
    {"tap", ScriptCommandType::Tap, "@ID"},
    {"drag", ScriptCommandType::Drag, "X1 Y1 X2 Y2 FRAMES"},
    {"drag", ScriptCommandType::Drag, "@ID X Y FRAMES"},
    {"drag", ScriptCommandType::Drag, "@ID @ID FRAMES"},
    {"down", ScriptCommandType::FingerDown, "ID X Y"},
    {"move", ScriptCommandType::FingerMove, "ID X Y"},
    {"up", ScriptCommandType::FingerUp, "ID X Y"},
    {"pinch", ScriptCommandType::Pinch, "CX CY R1 R2 FRAMES"},
    {"key", ScriptCommandType::Key, "NAME"},
    {"text", ScriptCommandType::Text, "\"...\""},
    {"screenshot", ScriptCommandType::Screenshot, "FILE"},
    {"close", ScriptCommandType::Close, ""},
    {"background", ScriptCommandType::Background, ""},
    {"quit", ScriptCommandType::Quit, ""},
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Runs of spaces and tabs count as one gap, so no empty word is returned. The results point into
// `text` and own nothing.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Cuts at the first '#', wherever it stands, even inside a word or quotes. Quoted text must
// therefore be read before this is applied.
std::string_view WithoutComment(std::string_view text) {
    const size_t hash = text.find('#');
    return hash == std::string_view::npos ? text : text.substr(0, hash);
}

bool IsValidUtf8(std::string_view text);

// A word of the script as an error echoes it: control characters (and every
// byte past ASCII when the word is not UTF-8) as \xNN, cut to a few dozen bytes.
std::string Echo(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    const bool cut = text.size() > kMaxEchoedBytes;
    if (cut) text = text.substr(0, kMaxEchoedBytes);
    const bool utf8 = IsValidUtf8(text);
    std::string out;
    for (const char c : text) {
        // A plain char may be signed, which would make bytes from 0x80 up negative and break both
        // the comparisons and the table index. As an example, byte 0x1B gives '1' from its high
        // half and 'B' from its low half, so it is shown as \x1B.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || (!utf8 && byte >= 0x80)) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return cut ? out + "..." : out;
}

std::string Quoted(std::string_view text) {
    return "\"" + Echo(text) + "\"";
}

bool NamesControl(std::string_view word) {
    return word.starts_with('@');
}

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// Decodes each sequence in full instead of checking only the lead bytes, because some well-formed
// patterns still stand for code points that UTF-8 does not allow.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07;
        } else {
            return false;
        }
        // The last byte of the sequence would lie past the end. With one byte left, a two-byte
        // lead gives i + 1 == size and is refused before the loop reads it.
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by the number of extra bytes. It
        // refuses overlong forms: C0 AF decodes to 0x2F, which is below 0x80 and belongs in one
        // byte. The surrogate range D800 to DFFF is refused as well.
        static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Reads the arguments of one command; the first problem found is kept.
class ArgumentReader {
public:
    // `words` must already fit `syntax`, because words_[i] and names_[i] are used as a pair
    // without a bounds check. The syntax is held by reference, so it has to outlive the reader;
    // the rows of kSyntax do.
    ArgumentReader(const Syntax& syntax, std::vector<std::string_view> words)
        : syntax_(syntax), words_(std::move(words)), names_(SplitWords(syntax.arguments)) {}

    std::string_view Word(size_t index) const { return words_[index]; }

    float Coordinate(size_t index) {
        float value = 0;
        const std::string_view word = words_[index];
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character it can't use, so comparing `end` refuses "12px".
        // It also accepts "inf" and "nan", which is why the value must be tested for being finite.
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            Fail(std::string(names_[index]) + " must be a number, not " + Quoted(word));
        else if (std::fabs(value) > kMaxCoordinate)
            Fail(std::string(names_[index]) + " is too large: " + Quoted(word));
        return value;
    }

    float Radius(size_t index) {
        const float value = Coordinate(index);
        if (value < 0)
            Fail(std::string(names_[index]) + " must be at least 0, not " + Echo(words_[index]));
        return value;
    }

    // Reads a decimal integer between `minimum` and `maximum`, both included. After a failure the
    // result has no meaning, and the caller must look at Error().
    int64_t Whole(size_t index, int64_t minimum, int64_t maximum) {
        int64_t value = 0;
        const std::string_view word = words_[index];
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        const std::string name(names_[index]);
        const bool outOfRange = ec == std::errc::result_out_of_range;
        const bool negative = word.starts_with('-');
        // On overflow from_chars leaves `value` at 0, so the range can't be judged from it and the
        // sign of the word decides. "-99999999999999999999" is reported as below the minimum, and
        // the same digits without the sign as too large. "1.5" stops at the dot and is not a whole
        // number.
        if (!outOfRange && (ec != std::errc() || end != word.data() + word.size()))
            Fail(name + " must be a whole number, not " + Quoted(word));
        else if ((outOfRange && negative) || (!outOfRange && value < minimum))
            Fail(name + " must be at least " + std::to_string(minimum) + ", not " + Echo(word));
        else if (outOfRange || value > maximum)
            Fail(name + " is too large: " + Quoted(word));
        return value;
    }

    // "@ID": the id, without its "@".
    std::string Control(size_t index) {
        const std::string_view id = words_[index].substr(1);
        bool valid = !id.empty();
        for (const char c : id) valid = valid && IsIdCharacter(c);
        if (!valid)
            Fail(std::string(names_[index]) +
                 " must be @ and a control id (letters, digits, '.', '-', '_'), not " +
                 Quoted(words_[index]));
        return std::string(id);
    }

    // A control (@ID) or a point (X Y) from word `index` on, into `control`
    // or `x`, `y`; returns the index of the word after it.
    size_t Place(size_t index, float& x, float& y, std::string& control) {
        // A control takes one word and a point takes two, so the caller can't know where the next
        // argument starts and relies on the returned index. Only the outputs of the kind found are
        // written.
        if (NamesControl(words_[index])) {
            control = Control(index);
            return index + 1;
        }
        x = Coordinate(index);
        y = Coordinate(index + 1);
        return index + 2;
    }

    int Frames(size_t index, int minimum) {
        // The upper limit of 216000 fits an int, so the cast loses nothing.
        return static_cast<int>(Whole(index, minimum, kMaxFrames));
    }

    void Fail(std::string problem) {
        // Later problems are dropped, so the message is about the leftmost bad argument as long as
        // the arguments are read in order. This lets the callers read on without checking after
        // each one.
        if (error_.empty()) error_ = std::string(syntax_.name) + ": " + std::move(problem);
    }
    const std::string& Error() const { return error_; }

private:
    const Syntax& syntax_;
    std::vector<std::string_view> words_;
    std::vector<std::string_view> names_;
    std::string error_;
};

// Too few arguments, or (with `extra`, the first one too many) too many.
std::string UsageError(const Syntax& syntax, std::optional<std::string_view> extra = {}) {
    if (syntax.arguments.empty()) return std::string(syntax.name) + " takes no arguments";
    if (extra)
        return std::string(syntax.name) + ": unexpected " + Quoted(*extra) + " after " +
               std::string(syntax.arguments);
    return std::string(syntax.name) + " needs " + std::string(syntax.arguments);
}

// Whether the words have the shape of the syntax: as many, and a control
// (@ID) exactly where it takes one.
bool Fits(const Syntax& syntax, const std::vector<std::string_view>& words) {
    const std::vector<std::string_view> names = SplitWords(syntax.arguments);
    if (names.size() != words.size()) return false;
    for (size_t i = 0; i < names.size(); ++i)
        if (NamesControl(names[i]) != NamesControl(words[i])) return false;
    return true;
}

// The form of `name` that the words take, or nullptr with the forms they
// could have meant in `error`: those that start as the words start.
const Syntax* ChooseForm(std::string_view name, const std::vector<std::string_view>& words,
                         std::string& error) {
    // At most one row can match, since forms of the same name differ in their word count or in
    // where a control stands.
    for (const Syntax& s : kSyntax)
        if (s.name == name && Fits(s, words)) return &s;
    // From here on no form fits, and only the message is built. `name` must be in kSyntax, or
    // `first` would stay null. "drag @a" lists the two forms that begin with a control, joined by
    // "or". "wait @a" has no such form, so all forms of the command are listed instead: "wait
    // needs FRAMES".
    const bool startsWithControl = !words.empty() && NamesControl(words.front());
    bool anyStartsAlike = false;
    for (const Syntax& s : kSyntax)
        anyStartsAlike =
            anyStartsAlike || (s.name == name && NamesControl(s.arguments) == startsWithControl);
    std::string forms;
    const Syntax* first = nullptr;
    for (const Syntax& s : kSyntax) {
        if (s.name != name) continue;
        if (anyStartsAlike && NamesControl(s.arguments) != startsWithControl) continue;
        if (!first) first = &s;
        forms += (forms.empty() ? "" : " or ") + std::string(s.arguments);
    }
    // A command of one form and more words than it takes: the first one too
    // many is named.
    int namesake = 0;
    for (const Syntax& s : kSyntax) namesake += s.name == name ? 1 : 0;
    const size_t wanted = SplitWords(first->arguments).size();
    if (namesake == 1 && wanted > 0 && words.size() > wanted) {
        error = UsageError(*first, words[wanted]);
        return nullptr;
    }
    error = first->arguments.empty() ? UsageError(*first) : std::string(name) + " needs " + forms;
    return nullptr;
}

// Reads `"..."` with \" and \\ escapes, then allows only a comment after it.
bool ParseQuotedText(std::string_view rest, std::string& text, std::string& error) {
    size_t i = 0;
    while (i < rest.size() && IsSpace(rest[i])) ++i;
    if (i == rest.size() || rest[i] != '"') {
        error = "text needs a quoted string, e.g. text \"hello\"";
        return false;
    }
    text.clear();
    // `i` starts just after the opening quote and ends on the closing one. An escape takes two
    // characters, so its branch moves `i` once more by hand; otherwise the quote in \" would end
    // the string.
    for (++i;; ++i) {
        if (i >= rest.size()) {
            error = "text: the closing quote is missing";
            return false;
        }
        const char c = rest[i];
        if (c == '"') break;
        if (c == '\\') {
            const char next = i + 1 < rest.size() ? rest[i + 1] : '\0';
            if (next != '"' && next != '\\') {
                error = "text: only \\\" and \\\\ may follow a backslash";
                return false;
            }
            text += next;
            ++i;
            continue;
        }
        text += c;
    }
    // Only now is it known where the string ends, so a '#' inside the quotes is kept and one after
    // them starts a comment.
    const std::string_view after = WithoutComment(rest.substr(i + 1));
    const std::vector<std::string_view> extra = SplitWords(after);
    if (!extra.empty()) {
        error = "text: unexpected " + Quoted(extra.front()) + " after the closing quote";
        return false;
    }
    if (!IsValidUtf8(text)) {
        error = "text: the string is not valid UTF-8";
        return false;
    }
    return true;
}

// Key names are lower case everywhere ("left shift", "escape").
bool ParseKeyName(const Syntax& syntax, const std::vector<std::string_view>& words,
                  ScriptCommand& command, std::string& error) {
    if (words.empty()) {
        error = UsageError(syntax);
        return false;
    }
    // Joining with single spaces makes "Left   Shift" match the listed "left shift" once it is
    // lowered below.
    for (size_t i = 0; i < words.size(); ++i) {
        if (i) command.argument += ' ';
        command.argument += words[i];
    }
    for (char& c : command.argument)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!IsKeyName(command.argument)) {
        error = "key: no key is named " + Quoted(command.argument);
        return false;
    }
    return true;
}

// The arguments of a command whose words have the form `args` was made for.
void ReadArguments(ArgumentReader& args, ScriptCommand& command) {
    switch (command.type) {
        case ScriptCommandType::Wait:
            command.frames = args.Frames(0, 0);
            break;
        case ScriptCommandType::Tap:
            args.Place(0, command.x, command.y, command.control);
            break;
        case ScriptCommandType::Drag: {
            // `to` and `frames` depend on the form. For "drag @a 10 20 30" the start takes word 0,
            // so `to` is 1, the end point takes words 1 and 2, and the frame count is word 3. With
            // two points it would be word 4.
            const size_t to = args.Place(0, command.x, command.y, command.control);
            const size_t frames = args.Place(to, command.toX, command.toY, command.toControl);
            command.frames = args.Frames(frames, 1);
            break;
        }
        case ScriptCommandType::FingerDown:
        case ScriptCommandType::FingerMove:
        case ScriptCommandType::FingerUp:
            // Any id that is not negative and fits 64 bits is accepted. A larger one is still
            // refused, through the overflow case in Whole.
            command.fingerId = args.Whole(0, 0, INT64_MAX);
            command.x = args.Coordinate(1);
            command.y = args.Coordinate(2);
            break;
        case ScriptCommandType::Pinch:
            command.x = args.Coordinate(0);
            command.y = args.Coordinate(1);
            command.fromRadius = args.Radius(2);
            command.toRadius = args.Radius(3);
            command.frames = args.Frames(4, 1);
            break;
        case ScriptCommandType::Screenshot:
            command.argument = std::string(args.Word(0));
            break;
        default:  // close, background, quit
            break;
    }
}

// Parses one non-blank line; returns false with the problem in `error`.
bool ParseLine(std::string_view line, ScriptCommand& command, std::string& error) {
    size_t start = 0;
    while (start < line.size() && IsSpace(line[start])) ++start;
    // A '#' also ends the name, so "close#done" is the command close with a comment.
    size_t end = start;
    while (end < line.size() && !IsSpace(line[end]) && line[end] != '#') ++end;
    const std::string_view name = line.substr(start, end - start);
    const std::string_view rest = line.substr(end);

    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax)
        if (s.name == name && !syntax) syntax = &s;
    if (!syntax) {
        error = "unknown command " + Quoted(name);
        return false;
    }
    command.type = syntax->type;
    // Text must leave before WithoutComment and SplitWords run, since its string may hold '#' and
    // repeated spaces. Key leaves a little later, because its name may be one word or several and
    // so has no fixed count for ChooseForm to match.
    if (syntax->type == ScriptCommandType::Text)
        return ParseQuotedText(rest, command.argument, error);

    std::vector<std::string_view> words = SplitWords(WithoutComment(rest));
    if (syntax->type == ScriptCommandType::Key) return ParseKeyName(*syntax, words, command, error);
    syntax = ChooseForm(name, words, error);
    if (!syntax) return false;
    ArgumentReader args(*syntax, std::move(words));
    // All arguments are read even if one fails. The command may then be half filled, and the false
    // result tells the caller to discard it.
    ReadArguments(args, command);
    error = args.Error();
    return error.empty();
}

}  // namespace

// Returns true with the commands in script order, or false with `commands` empty and the first
// problem in `error`. `error` is not touched on success.
bool ParseScript(std::string_view text, std::string_view fileName,
                 std::vector<ScriptCommand>& commands, std::string& error) {
    commands.clear();
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    size_t pos = 0;
    // The `<=` lets the text after the last newline count as a line, even when it is empty. For
    // "wait 1\n", of 7 bytes, the second pass starts at 7, finds a blank line and sets `pos` to 8,
    // which ends the loop.
    while (pos <= text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        // Lines ending in "\r\n" would otherwise keep the '\r' as part of their last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (SplitWords(WithoutComment(line)).empty()) continue;  // blank or comment only

        ScriptCommand command;
        // Blank and comment lines are counted too, so this is the line number an editor shows.
        command.line = lineNumber;
        std::string problem;
        if (!ParseLine(line, command, problem)) {
            error = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + problem;
            commands.clear();
            return false;
        }
        commands.push_back(std::move(command));
    }
    return true;
}

bool LoadScript(const std::filesystem::path& path, std::vector<ScriptCommand>& commands,
                std::string& error) {
    const std::string name = path.string();
    std::error_code ec;
    // The overload with `ec` reports a missing file through it instead of throwing. That failure
    // is handled below, together with a file that can't be opened.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxScriptBytes) {
        error = name + ": the script is too large";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        error = name + ": cannot read the script";
        return false;
    }
    std::ostringstream content;
    // An empty file inserts nothing, which marks only `content` as failed. The result is then an
    // empty script, which parses to no commands.
    content << in.rdbuf();
    if (in.bad()) {
        error = name + ": cannot read the script";
        return false;
    }
    return ParseScript(content.str(), name, commands, error);
}

}  // namespace engine::runner
