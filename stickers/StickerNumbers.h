#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stickers {

// Number text of stored positions and colours. Written culture-independent
// ("12.5,-3"), up to 7 significant digits. Read in that form and also in the
// form of a culture whose decimal mark is "," ("12,5,-3,25" for 12.5 and
// -3.25), which older stores may hold.
std::string FormatNumber(float value);
std::string JoinNumbers(std::initializer_list<float> values);
// The shortest text that reads back as exactly these floats (for undo, not
// for the store).
std::string JoinExactNumbers(std::initializer_list<float> values);

// The first `count` numbers of `text`; nullopt when there are fewer, when one is
// not a number or not finite. Never throws.
std::optional<std::vector<float>> ParseNumbers(std::string_view text, size_t count);

}  // namespace stickers
