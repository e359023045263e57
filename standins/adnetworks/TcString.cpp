/*
 * Turns consent strings into a TcString and back, bit by bit. Decode splits the text at its dots,
 * unpacks the first part into a BitReader and runs CoreFields over it; Encode runs the same
 * CoreFields over a BitWriter. Reader and writer offer methods of the same names, so one list of
 * fields sets the layout for both directions. Of the further segments only the kind is kept, and
 * Encode writes none of them.
 */
#include "standins/adnetworks/TcString.h"

#include <algorithm>

namespace adnetworks {
namespace {

// A character's position is its 6-bit value, so the order must not change: 'A' is 0, 'C' is 2, '_'
// is 63.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Bits of one base64url segment, most significant first; past the end reads 0.
class BitReader {
public:
    static std::optional<BitReader> From(std::string_view text) {
        BitReader r;
        for (char c : text) {
            const size_t v = kAlphabet.find(c);
            if (v == std::string_view::npos) return std::nullopt;
            // Each character gives six bits, highest first: 'O' is 14 and becomes 001110.
            for (int b = 5; b >= 0; --b) r.bits_.push_back((v >> b) & 1);
        }
        return r;
    }
    int64_t Read(int count) {
        int64_t value = 0;
        // pos_ moves on even past the end, where zeros come back, so a shortened string decodes
        // with its missing fields as 0 and no read goes outside bits_.
        for (int i = 0; i < count; ++i)
            value = (value << 1) | (pos_ < bits_.size() ? bits_[pos_++] : (++pos_, 0));
        return value;
    }

    // The fields of CoreFields, read.
    template <typename T>
    void Number(T& value, int count) {
        value = T(Read(count));
    }
    void Flag(bool& value) { value = Read(1) != 0; }
    void Field(std::set<int>& ids, int count) {
        ids.clear();
        for (int id = 1; id <= count; ++id)
            if (Read(1)) ids.insert(id);
    }
    void Letters(std::string& two) {
        two.clear();
        // Each letter is stored as its distance from 'A' in 6 bits: 4 and 13 give "EN".
        for (int i = 0; i < 2; ++i) two += char('A' + Read(6));
    }
    // MaxVendorId, then a bit field or ranges.
    void Vendors(std::set<int>& ids, int& maxId) {
        maxId = int(Read(16));
        // The flag after the highest id picks the form: 0 means one bit per id up to maxId, 1
        // means a counted list of entries.
        if (!Read(1)) return Field(ids, maxId);
        ids.clear();
        const int entries = int(Read(12));
        for (int e = 0; e < entries; ++e) {
            const bool range = Read(1);
            const int start = int(Read(16));
            const int end = range ? int(Read(16)) : start;
            // An entry that is not a range has end equal to start and adds one id. Ranges are cut
            // at maxId: with maxId 10, a range of 8 to 20 adds 8, 9 and 10.
            for (int id = start; id <= std::min(end, maxId); ++id) ids.insert(id);
        }
    }

private:
    std::vector<uint8_t> bits_;
    size_t pos_ = 0;
};

class BitWriter {
public:
    void Write(int64_t value, int count) {
        for (int b = count - 1; b >= 0; --b) bits_.push_back((value >> b) & 1);
    }
    std::string Text() const {
        std::string out;
        for (size_t i = 0; i < bits_.size(); i += 6) {
            int v = 0;
            // The last group is filled up with zeros: leftover bits 101 become 101000, which is
            // 40, written as 'o'. A reader sees the filling as zeros past the last field.
            for (size_t b = i; b < i + 6; ++b) v = (v << 1) | (b < bits_.size() ? bits_[b] : 0);
            out += kAlphabet[v];
        }
        return out;
    }

    // The fields of CoreFields, written.
    template <typename T>
    void Number(T value, int count) {
        Write(int64_t(value), count);
    }
    void Flag(bool value) { Write(value, 1); }
    void Field(const std::set<int>& ids, int count) {
        for (int id = 1; id <= count; ++id) Write(ids.count(id), 1);
    }
    void Letters(const std::string& two) {
        // A missing letter is written as 0, which reads back as 'A'.
        for (size_t i = 0; i < 2; ++i) Write(i < two.size() ? two[i] - 'A' : 0, 6);
    }
    // As a bit field up to the highest id in the set.
    void Vendors(const std::set<int>& ids, int) {
        const int maxId = ids.empty() ? 0 : *ids.rbegin();
        Write(maxId, 16);
        Write(0, 1);  // bit field
        Field(ids, maxId);
    }

private:
    std::vector<uint8_t> bits_;
};

// The core segment's fields in their order and widths, for reading (a
// BitReader over a TcString) and writing (a BitWriter over a const one).
template <typename Bits, typename Tc>
void CoreFields(Bits& bits, Tc& tc) {
    bits.Number(tc.version, 6);
    bits.Number(tc.created, 36);
    bits.Number(tc.lastUpdated, 36);
    bits.Number(tc.cmpId, 12);
    bits.Number(tc.cmpVersion, 12);
    bits.Number(tc.consentScreen, 6);
    bits.Letters(tc.consentLanguage);
    bits.Number(tc.vendorListVersion, 12);
    bits.Number(tc.policyVersion, 6);
    bits.Flag(tc.isServiceSpecific);
    bits.Flag(tc.useNonStandardStacks);
    bits.Field(tc.specialFeatureOptIns, 12);
    bits.Field(tc.purposeConsents, 24);
    bits.Field(tc.purposeLegitimateInterests, 24);
    bits.Flag(tc.purposeOneTreatment);
    bits.Letters(tc.publisherCC);
    bits.Vendors(tc.vendorConsents, tc.maxVendorConsentId);
    bits.Vendors(tc.vendorLegitimateInterests, tc.maxVendorLegitimateInterestId);
}

}  // namespace

std::optional<TcString> TcString::Decode(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t dot = text.find('.', start);
        // Without a further dot the length is npos, which makes substr take the rest. parts
        // therefore holds at least one entry, even for empty text.
        parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    auto core = BitReader::From(parts[0]);
    if (!core || parts[0].empty()) return std::nullopt;
    TcString tc;
    CoreFields(*core, tc);
    if (tc.version != 2) return std::nullopt;
    for (size_t i = 1; i < parts.size(); ++i) {
        auto segment = BitReader::From(parts[i]);
        if (!segment) return std::nullopt;
        // A segment opens with a 3-bit type: 'I' is 001000, so type 1, and 'Y' is 011000, so type
        // 3. Any other type, or an empty segment, is recorded as Other.
        const int type = int(segment->Read(3));
        tc.segments.push_back(type == 1 || type == 3 ? Segment(type) : Segment::Other);
    }
    return tc;
}

std::string TcString::Encode() const {
    BitWriter w;
    CoreFields(w, *this);
    w.Write(0, 12);  // no publisher restrictions
    return w.Text();
}

std::string TcString::Bits(const std::set<int>& ids, int count) {
    std::string out;
    for (int id = 1; id <= count; ++id) out += ids.count(id) ? '1' : '0';
    return out;
}

}  // namespace adnetworks
