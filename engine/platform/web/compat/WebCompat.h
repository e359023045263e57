/*
 * Builds the conversions on strtof, strtod and snprintf and adapts their results to the
 * conventions of from_chars and to_chars. The std overloads at the end forward to the templates in
 * web_compat: reading parses a terminated copy of the range, writing without a format searches for
 * the shortest text, and writing with a format and precision is a single snprintf. Both writers
 * compose the text in a local buffer and pass it to Written, which checks the caller's range
 * before copying.
 */
#pragma once
// What C++20 code here takes from the standard library and emscripten 3.1.6's
// libc++ 13 lacks, given to every file of the web build (-include): bit_cast
// and the floating-point from_chars and to_chars, in the "C" locale that a
// WebAssembly program always runs in.
#ifdef __cplusplus
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

namespace web_compat {

// On failure value keeps what it held, since it is assigned only after every check has passed.
template <class T>
from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // strtod also takes spaces, a plus sign and hexadecimal; from_chars does not.
    const bool number = p != last && ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'i' ||
                                      *p == 'I' || *p == 'n' || *p == 'N');
    const bool hex = last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (!number || hex) return {first, errc::invalid_argument};
    // The range need not end in a zero byte, which strtod relies on, hence the copy. Where parsing
    // stops in the copy is carried back as an offset: "1.5px" stops after 3 characters, so the
    // result points at first + 3.
    const string text(first, last);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a stale ERANGE would
    // make a good number look out of range.
    errno = 0;
    const T parsed =
        is_same_v<T, float> ? T(strtof(text.c_str(), &end)) : T(strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

template <class T>
bool RoundTrips(const char* text, T value) {
    return (is_same_v<T, float> ? T(strtof(text, nullptr)) : T(strtod(text, nullptr))) == value;
}

// All or nothing: text that does not fit leaves the range untouched. A negative length is how the
// callers say they have no complete text. No terminating zero is written.
template <class T>
to_chars_result Written(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = text[i];
    return {first + length, errc()};
}

// The shortest text that reads back as value, fixed or scientific, fixed
// when both are as short.
template <class T>
to_chars_result ShortestToChars(char* first, char* last, T value) {
    // Nine significant digits are enough to read back any finite float, 17 any finite double.
    // "%.*e" prints p + 1 digits, so p stops at 8 or 16.
    constexpr int digits = is_same_v<T, float> ? 9 : 17;
    char scientific[64], fixed[400];
    int scientificLength = -1, fixedLength = -1;
    for (int p = 0; p < digits && scientificLength < 0; ++p) {
        const int n = snprintf(scientific, sizeof scientific, "%.*e", p, double(value));
        if (RoundTrips(scientific, value)) scientificLength = n;
    }
    for (int p = 0; p < 340 && fixedLength < 0; ++p) {
        const int n = snprintf(fixed, sizeof fixed, "%.*f", p, double(value));
        if (n > 0 && n < int(sizeof fixed) && RoundTrips(fixed, value)) fixedLength = n;
    }
    // 0.1 is "1e-01" or "0.1", so fixed wins; 100000 is "1e+05" or "100000", so scientific wins;
    // 10000 takes five characters either way and stays fixed.
    if (fixedLength >= 0 && (scientificLength < 0 || fixedLength <= scientificLength))
        return Written<T>(first, last, fixed, fixedLength);
    return Written<T>(first, last, scientific, scientificLength);
}

template <class T>
to_chars_result FormattedToChars(char* first, char* last, T value, chars_format format,
                                 int precision) {
    char text[400];
    const char* spec = format == chars_format::fixed        ? "%.*f"
                       : format == chars_format::scientific ? "%.*e"
                       : format == chars_format::hex        ? "%.*a"
                                                            : "%.*g";
    // snprintf returns the length the whole text would have had, so 400 or more means it was cut;
    // -1 makes Written report that instead of copying a truncated number.
    const int n = snprintf(text, sizeof text, spec, precision, double(value));
    return Written<T>(first, last, text, n < int(sizeof text) ? n : -1);
}

}  // namespace web_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return web_compat::FloatFromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return web_compat::FloatFromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::ShortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::ShortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format,
                                int precision) {
    return web_compat::FormattedToChars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    return web_compat::FormattedToChars(first, last, value, format, precision);
}

}  // namespace std
#endif
