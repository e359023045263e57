/*
 * Turns lists of floats into comma-separated text and back. Writing comes rounded or exact;
 * reading splits at commas, trims blanks and also takes text in which a comma was the decimal
 * mark. A list is read whole or refused: one bad or absent number gives nullopt, while pieces
 * beyond the count are ignored in plain reading.
 */
#include "stickers/StickerNumbers.h"

#include <charconv>
#include <cmath>

namespace stickers {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        pieces.push_back(Trim(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

std::optional<float> ParseOne(std::string_view piece) {
    // from_chars does not accept a leading plus sign.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value,
                                              std::chars_format::general);
    // Leftover characters as in "12px" are refused, and so are "inf" and "nan", which from_chars
    // itself accepts.
    if (error != std::errc() || end != piece.data() + piece.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool AllDigits(std::string_view piece) {
    if (piece.empty()) return false;
    for (char c : piece)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string FormatNumber(float value) {
    if (!std::isfinite(value)) value = 0;
    if (value == 0) value = 0;  // no "-0"
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

std::string JoinNumbers(std::initializer_list<float> values) {
    std::string text;
    for (float value : values) {
        if (!text.empty()) text += ',';
        text += FormatNumber(value);
    }
    return text;
}

// Without a precision, to_chars writes the shortest text that reads back as the same float:
// 16777216 stays whole here, while the seven digits of FormatNumber give 1.677722e+07.
std::string JoinExactNumbers(std::initializer_list<float> values) {
    std::string text;
    for (float value : values) {
        if (!text.empty()) text += ',';
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.append(buffer, result.ptr);
    }
    return text;
}

std::optional<std::vector<float>> ParseNumbers(std::string_view text, size_t count) {
    const std::vector<std::string_view> pieces = Split(text);
    // A decimal-comma text has twice the pieces and no '.', each second piece
    // being the digits after the mark.
    bool decimalComma = pieces.size() == count * 2 && text.find('.') == std::string_view::npos;
    // A sign or an empty piece rules the decimal comma out: for a count of 1, "1,-5" is read as
    // plain numbers and gives 1.
    for (size_t i = 1; decimalComma && i < pieces.size(); i += 2)
        decimalComma = AllDigits(pieces[i]);
    std::vector<float> values;
    for (size_t i = 0; i < count; ++i) {
        std::optional<float> value;
        if (decimalComma) {
            // For a count of 2, "1,5,2,25" gives 1.5 and 2.25.
            value = ParseOne(std::string(pieces[2 * i]) + "." + std::string(pieces[2 * i + 1]));
        } else if (i < pieces.size()) {
            value = ParseOne(pieces[i]);
        }
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

}  // namespace stickers
