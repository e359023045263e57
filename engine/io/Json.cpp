#include "engine/io/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// How deep arrays and objects nest in the text, counting no further than
// one past `limit`; brackets inside strings do not count. Checked before
// parsing, in one pass: the library's own per-value callback would make a
// long list cost the square of its length.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The library's own words for what went wrong ("syntax error while parsing
// value - unexpected end of input"), without the document text it quotes
// after "last read:".
std::string ErrorKind(const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    if (const size_t colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
    if (const size_t quoted = what.find("; last read"); quoted != std::string::npos)
        what.erase(quoted);
    for (const char c : what)  // never document text, but one line whatever comes
        if (static_cast<unsigned char>(c) < 0x20 || c == '\'')
            return "error " + std::to_string(e.id);
    return what;
}

}  // namespace

Result<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return Error{"JSON document of " + std::to_string(text.size()) +
                     " bytes is larger than the limit of " + std::to_string(limits.maxBytes)};
    }
    const int maxDepth = limits.maxDepth;
    if (NestingDepth(text, maxDepth) > maxDepth)
        return Error{"JSON document is nested deeper than " + std::to_string(maxDepth) + " levels"};
    // The parser takes a NUL byte for the end of the text: whatever follows
    // it would be ignored. JSON has no raw NUL anywhere, so it is an error here.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        return Error{"invalid JSON: a NUL byte at byte " + std::to_string(nul + 1)};
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // Where and what only: the text around the error may be a secret.
        return Error{"invalid JSON: " + ErrorKind(e) + " at byte " + std::to_string(e.byte)};
    } catch (const nlohmann::json::exception& e) {
        return Error{"invalid JSON: error " + std::to_string(e.id)};
    } catch (const std::bad_alloc&) {
        return Error{"out of memory while parsing JSON"};
    }
}

const nlohmann::json* JsonObjectReader::Find(std::string_view key) const {
    // The pointer returned points into the document, so it is valid only while that document
    // lives.
    if (!value_.is_object()) return nullptr;
    auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
}

void JsonObjectReader::Read(std::string_view key, std::string& field) const {
    if (const nlohmann::json* found = Find(key)) Assign(*found, field);
}
void JsonObjectReader::Read(std::string_view key, bool& field) const {
    if (const nlohmann::json* found = Find(key)) Assign(*found, field);
}
void JsonObjectReader::Read(std::string_view key, int& field) const {
    if (const nlohmann::json* found = Find(key)) Assign(*found, field);
}
void JsonObjectReader::Read(std::string_view key, float& field) const {
    if (const nlohmann::json* found = Find(key)) Assign(*found, field);
}
void JsonObjectReader::Read(std::string_view key, double& field) const {
    if (const nlohmann::json* found = Find(key)) Assign(*found, field);
}

void JsonObjectReader::Read(std::string_view key, std::optional<std::string>& field) const {
    const nlohmann::json* found = Find(key);
    if (found && found->is_string()) field = found->get<std::string>();
}

void JsonObjectReader::Assign(const nlohmann::json& value, std::string& field) {
    if (value.is_string()) field = value.get_ref<const std::string&>();
}

void JsonObjectReader::Assign(const nlohmann::json& value, bool& field) {
    if (value.is_boolean()) field = value.get<bool>();
}

void JsonObjectReader::Assign(const nlohmann::json& value, int& field) {
    // Unsigned values also count as integers, so this test comes first. Read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto n = value.get<uint64_t>();
        if (n <= uint64_t(std::numeric_limits<int>::max())) field = int(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            field = int(n);
        }
    }
}

void JsonObjectReader::Assign(const nlohmann::json& value, double& field) {
    // Integers are accepted too; one beyond 53 bits may be rounded.
    if (value.is_number()) field = value.get<double>();
}

void JsonObjectReader::Assign(const nlohmann::json& value, float& field) {
    if (!value.is_number()) return;
    const double d = value.get<double>();
    // The range is checked before the cast, because converting a double outside float's range is
    // undefined. 1e300 therefore leaves the field alone.
    if (std::isfinite(d) && std::fabs(d) <= double(std::numeric_limits<float>::max())) {
        field = float(d);
    }
}

}  // namespace engine
