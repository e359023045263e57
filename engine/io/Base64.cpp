/*
 * Converts bytes to Base64 text and back. Both directions work on groups of 24 bits, three bytes
 * on one side and four 6-bit characters on the other, and treat a short last group apart. Decoding
 * looks characters up in a table built at compile time and returns an Error at the first problem
 * found.
 */
#include "engine/io/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> MakeDecodeTable() {
    std::array<uint8_t, 256> table{};
    // Zero would not do as the default, since it is the value of 'A'. '=' keeps kInvalid too,
    // which is how misplaced padding is caught.
    for (auto& entry : table) entry = kInvalid;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = uint8_t(i);
    return table;
}
constexpr std::array<uint8_t, 256> kDecode = MakeDecodeTable();

std::string Encode(const uint8_t* data, size_t size) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, 0 bytes give 0.
    out.resize((size + 2) / 3 * 4);
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
        *o++ = kAlphabet[v >> 18];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = kAlphabet[(v >> 6) & 63];
        *o++ = kAlphabet[v & 63];
    }
    const size_t rest = size - i;
    if (rest > 0) {
        // The absent bytes count as zero bits. For "f" (0x66), v is 0x660000, so the digits are 25
        // and 32 and the text is "Zg==".
        const uint32_t v = uint32_t(data[i]) << 16 | (rest == 2 ? uint32_t(data[i + 1]) << 8 : 0);
        *o++ = kAlphabet[v >> 18];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        *o++ = '=';
    }
    return out;
}

Error BadCharacterAt(size_t index) {
    return Error{"invalid Base64 character at offset " + std::to_string(index)};
}

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    return Encode(bytes.data(), bytes.size());
}

std::string EncodeBase64(std::string_view bytes) {
    return Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

Result<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return Error{"invalid Base64 length " + std::to_string(text.size())};
    }
    size_t padding = 0;
    // The length check above makes a non-empty text at least four long, so size - 2 is in range. A
    // third '=' is not counted here; it fails later as a bad character.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<uint8_t> out(text.size() / 4 * 3 - padding);
    const auto* in = reinterpret_cast<const uint8_t*>(text.data());
    const size_t fullQuads = text.size() / 4 - (padding ? 1 : 0);
    uint8_t* o = out.data();
    for (size_t q = 0; q < fullQuads; ++q) {
        const uint8_t* s = in + q * 4;
        const uint8_t a = kDecode[s[0]], b = kDecode[s[1]], c = kDecode[s[2]], d = kDecode[s[3]];
        // One test covers four characters; the scan inside runs on failure, to name the first bad
        // one.
        if ((a | b | c | d) & 0xC0) {  // only kInvalid has the top bits set
            for (size_t k = 0; k < 4; ++k) {
                if (kDecode[s[k]] == kInvalid) return BadCharacterAt(q * 4 + k);
            }
        }
        const uint32_t v = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | d;
        *o++ = uint8_t(v >> 16);
        *o++ = uint8_t(v >> 8);
        *o++ = uint8_t(v);
    }
    if (padding) {
        const size_t base = fullQuads * 4;
        const size_t dataChars = 4 - padding;
        uint32_t v = 0;
        for (size_t k = 0; k < dataChars; ++k) {
            const uint8_t sextet = kDecode[in[base + k]];
            if (sextet == kInvalid) return BadCharacterAt(base + k);
            // Puts the digits where a full group has them: shifts 18, 12 and, with one pad, 6.
            v |= uint32_t(sextet) << (18 - 6 * k);
        }
        // Non-zero bits under the padding would let two texts decode alike.
        const uint32_t unusedMask = padding == 2 ? 0xFFFF : 0xFF;
        // "Zh==" gives v = 0x661000, and the 0x1000 under the mask rejects it.
        if (v & unusedMask) return Error{"invalid Base64 padding: unused bits are not zero"};
        *o++ = uint8_t(v >> 16);
        if (padding == 1) *o++ = uint8_t(v >> 8);
    }
    return out;
}

}  // namespace engine
