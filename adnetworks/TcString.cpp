/*
 * Turns the dotted base64url text of a consent string into TcString fields and back. Decode splits
 * the text at its dots, unpacks the first part into bits and reads the fields one after another;
 * Encode writes the same fields and packs them into text. Neither side stores field positions:
 * each read or write moves on by its own width, so both lists must keep the same order and widths.
 * Encode writes the first part alone and puts vendors in bit fields, so text that was decoded can
 * come back different though the vendors are the same.
 */
#include "adnetworks/TcString.h"

#include <algorithm>

namespace adnetworks {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Bits of one base64url segment, most significant first; past the end reads 0.
class BitReader {
public:
    // A character's index in the alphabet gives six bits: 'C' is 2, so 000010. One foreign
    // character, '=' padding included, rejects the whole text; empty text gives a reader without
    // bits.
    static std::optional<BitReader> From(std::string_view text) {
        BitReader r;
        for (char c : text) {
            const size_t v = kAlphabet.find(c);
            if (v == std::string_view::npos) return std::nullopt;
            for (int b = 5; b >= 0; --b) r.bits_.push_back((v >> b) & 1);
        }
        return r;
    }
    // Text cut short does not fail here: the missing bits count as 0 and the position still moves
    // on.
    int64_t Read(int count) {
        int64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 1) | (pos_ < bits_.size() ? bits_[pos_++] : (++pos_, 0));
        return value;
    }
    bool Bool() { return Read(1) != 0; }
    // Ids start at 1, so the bits 101 read with count 3 give {1, 3}.
    std::set<int> Field(int count) {
        std::set<int> ids;
        for (int id = 1; id <= count; ++id)
            if (Bool()) ids.insert(id);
        return ids;
    }
    // Two statements, because the first letter must be read before the second. 0 is 'A', so 4 and
    // 13 give "EN".
    std::string Letters() {
        std::string s;
        s += char('A' + Read(6));
        s += char('A' + Read(6));
        return s;
    }
    // MaxVendorId, then a bit field or ranges.
    std::set<int> Vendors(int& maxId) {
        maxId = int(Read(16));
        if (!Bool()) return Field(maxId);
        std::set<int> ids;
        const int entries = int(Read(12));
        for (int e = 0; e < entries; ++e) {
            const bool range = Bool();
            const int start = int(Read(16));
            // A single id carries no end field, so nothing more may be read for it or the next
            // entry would start 16 bits late.
            const int end = range ? int(Read(16)) : start;
            // Ranges are cut at maxId: with maxId 10, the range 8 to 12 adds 8, 9 and 10. An end
            // below the start adds nothing.
            for (int id = start; id <= std::min(end, maxId); ++id) ids.insert(id);
        }
        return ids;
    }

private:
    std::vector<uint8_t> bits_;
    size_t pos_ = 0;
};

class BitWriter {
public:
    // Writes the lowest `count` bits, highest first. Larger values lose their upper bits: 70 in 6
    // bits becomes 6.
    void Write(int64_t value, int count) {
        for (int b = count - 1; b >= 0; --b) bits_.push_back((value >> b) & 1);
    }
    void Field(const std::set<int>& ids, int count) {
        for (int id = 1; id <= count; ++id) Write(ids.count(id), 1);
    }
    // A missing letter is written as 0 and reads back as 'A'.
    void Letters(const std::string& two) {
        for (size_t i = 0; i < 2; ++i) Write(i < two.size() ? two[i] - 'A' : 0, 6);
    }
    std::string Text() const {
        std::string out;
        // The last character is filled up with zero bits: 8 bits give two characters, the second
        // with four zeros at its end.
        for (size_t i = 0; i < bits_.size(); i += 6) {
            int v = 0;
            for (size_t b = i; b < i + 6; ++b) v = (v << 1) | (b < bits_.size() ? bits_[b] : 0);
            out += kAlphabet[v];
        }
        return out;
    }

private:
    std::vector<uint8_t> bits_;
};

}  // namespace

std::optional<TcString> TcString::Decode(std::string_view text) {
    std::vector<std::string_view> parts;
    // Runs at least once, so parts[0] exists even for empty text.
    for (size_t start = 0;;) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    auto core = BitReader::From(parts[0]);
    if (!core || parts[0].empty()) return std::nullopt;
    TcString tc;
    BitReader& r = *core;
    tc.version = int(r.Read(6));
    if (tc.version != 2) return std::nullopt;
    tc.created = r.Read(36);
    tc.lastUpdated = r.Read(36);
    tc.cmpId = int(r.Read(12));
    tc.cmpVersion = int(r.Read(12));
    tc.consentScreen = int(r.Read(6));
    tc.consentLanguage = r.Letters();
    tc.vendorListVersion = int(r.Read(12));
    tc.policyVersion = int(r.Read(6));
    tc.isServiceSpecific = r.Bool();
    tc.useNonStandardStacks = r.Bool();
    tc.specialFeatureOptIns = r.Field(12);
    tc.purposeConsents = r.Field(24);
    tc.purposeLegitimateInterests = r.Field(24);
    tc.purposeOneTreatment = r.Bool();
    tc.publisherCC = r.Letters();
    tc.vendorConsents = r.Vendors(tc.maxVendorConsentId);
    tc.vendorLegitimateInterests = r.Vendors(tc.maxVendorLegitimateInterestId);
    // Of the later segments only the 3-bit type is kept. An empty one, as after a trailing dot,
    // reads as type 0 and is listed as Other.
    for (size_t i = 1; i < parts.size(); ++i) {
        auto segment = BitReader::From(parts[i]);
        if (!segment) return std::nullopt;
        const int type = int(segment->Read(3));
        tc.segments.push_back(type == 1 || type == 3 ? Segment(type) : Segment::Other);
    }
    return tc;
}

std::string TcString::Encode() const {
    BitWriter w;
    w.Write(version, 6);
    w.Write(created, 36);
    w.Write(lastUpdated, 36);
    w.Write(cmpId, 12);
    w.Write(cmpVersion, 12);
    w.Write(consentScreen, 6);
    w.Letters(consentLanguage);
    w.Write(vendorListVersion, 12);
    w.Write(policyVersion, 6);
    w.Write(isServiceSpecific, 1);
    w.Write(useNonStandardStacks, 1);
    w.Field(specialFeatureOptIns, 12);
    w.Field(purposeConsents, 24);
    w.Field(purposeLegitimateInterests, 24);
    w.Write(purposeOneTreatment, 1);
    w.Letters(publisherCC);
    // The length comes from the largest id present, not from the stored maximum: {2, 5} writes 5,
    // a 0 bit and 01001. An empty set takes 17 zero bits.
    auto vendors = [&](const std::set<int>& ids) {
        const int maxId = ids.empty() ? 0 : *ids.rbegin();
        w.Write(maxId, 16);
        w.Write(0, 1);  // bit field
        w.Field(ids, maxId);
    };
    vendors(vendorConsents);
    vendors(vendorLegitimateInterests);
    w.Write(0, 12);  // no publisher restrictions
    return w.Text();
}

// Id 1 is the first character: {1, 3} with count 4 gives "1010". Ids above count are left out.
std::string TcString::Bits(const std::set<int>& ids, int count) {
    std::string out;
    for (int id = 1; id <= count; ++id) out += ids.count(id) ? '1' : '0';
    return out;
}

}  // namespace adnetworks
