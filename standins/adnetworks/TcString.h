#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace adnetworks {

// An IAB TCF v2 transparency and consent string: the core segment, and the
// kind of each further segment. What a consent platform writes beside the
// IABTCF_ keys, and what a network reads back.
struct TcString {
    enum class Segment { Core = 0, DisclosedVendors = 1, PublisherTC = 3, Other = -1 };

    int version = 2;
    int64_t created = 0, lastUpdated = 0;  // deciseconds since 1970
    int cmpId = 0, cmpVersion = 0, consentScreen = 0;
    std::string consentLanguage = "EN";
    int vendorListVersion = 0, policyVersion = 0;
    bool isServiceSpecific = false, useNonStandardStacks = false, purposeOneTreatment = false;
    std::set<int> specialFeatureOptIns, purposeConsents, purposeLegitimateInterests;
    std::string publisherCC = "AA";
    int maxVendorConsentId = 0, maxVendorLegitimateInterestId = 0;
    std::set<int> vendorConsents, vendorLegitimateInterests;
    std::vector<Segment> segments;  // after the core, in order

    // Nullopt when a character is not base64url or the version is not 2.
    static std::optional<TcString> Decode(std::string_view text);
    // The core segment alone, vendors as a bit field.
    std::string Encode() const;

    // "0"/"1" per id from 1 up to the highest id in the set, as the IABTCF_ keys hold them.
    static std::string Bits(const std::set<int>& ids, int count);
};

}  // namespace adnetworks
