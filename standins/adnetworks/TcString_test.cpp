/*
 * Checks the consent string codec against complete sample strings, malformed text and its own
 * output. The samples exercise Decode alone: ids, versions, purposes, vendor sections and the
 * kinds of the further segments. The round trip then fills a TcString, encodes it and decodes the
 * result, so it shows that the two directions agree, while the samples show that the layout itself
 * is right.
 */
#include "standins/adnetworks/TcString.h"

#include <gtest/gtest.h>

namespace adnetworks {
namespace {

using Segment = TcString::Segment;

// Both ends are included: Range(1, 4) is {1, 2, 3, 4}. A from above to gives an empty set.
std::set<int> Range(int from, int to) {
    std::set<int> ids;
    for (int i = from; i <= to; ++i) ids.insert(i);
    return ids;
}

TEST(TcString, DecodesTheThreePublishedExamples) {
    struct Case {
        const char* name;
        const char* text;
        int cmpId, cmpVersion, vendorListVersion, policyVersion;
        int serviceSpecific;  // -1: not stated for this example
        std::string publisherCC;
        std::set<int> purposeConsents, purposeLI, specialFeatures;
        std::vector<Segment> segments;
    };
    // Many fields fill whole characters and can be checked by hand. In the first text, after 'C'
    // (version 2) and two times of six characters each, "Ab" is 0 * 64 + 27, the cmpId 27. "AP"
    // after "EN" is the vendor list version 15. In the second text "Nw" is 13 * 64 + 48 = 880.
    const Case cases[] = {
        {"until mid-2025",
         "COvFyGBOvFyGBAbAAAENAPCAAOAAAAAAAAAAAEEUACCKAAA.IFoEUQQgAIQwgIwQABAEAAAAOIAACAIAAAAQAIAg"
         "EAACEAAAAAgAQBAAAAAAAGBAAgAAAAAAAFAAECAAAgAAQARAEQAAAAAJAAIAAgAAAYQEAAAQmAgBC3ZAYzUw",
         27,
         0,
         15,
         2,
         0,
         "AA",
         {1, 2, 3},
         {},
         {},
         {Segment::DisclosedVendors}},
        {"current",
         "CQSbk4AQSbk4ANwAAAENAwCgAAAAAAAAAAYgACPAAAAA.IDKQA4AAgAKAGQAygAAA",
         880,
         0,
         48,
         2,
         1,
         "DE",
         {},
         {},
         {},
         {Segment::DisclosedVendors}},
        {"current with publisher segment",
         "CQSbk4AQSbk4ANwAAAENAwCgAAAAAAAAAAYgACPAAAAA.IDKQA4AAgAKAGQAygAAA.YAAAAAAAAAAA",
         880,
         0,
         48,
         2,
         1,
         "DE",
         {},
         {},
         {},
         {Segment::DisclosedVendors, Segment::PublisherTC}},
        {"older format",
         "CLcVDxRMWfGmWAVAHCENAXCkAKDAADnAABRgA5mdfCKZuYJez-NQm0TBMYA4oCAAGQYIAAAAAAEAIAEgAA."
         "argAC0gAAAAAAAAAAAA",
         21,
         7,
         23,
         2,
         -1,
         "KM",
         {1, 3, 9, 10},
         {3, 4, 5, 8, 9, 10},
         {2},
         {Segment::PublisherTC}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tc = TcString::Decode(c.text);
        // An assertion that ends the test on failure, since the lines below dereference the
        // optional.
        ASSERT_TRUE(tc);
        EXPECT_EQ(tc->version, 2);
        EXPECT_EQ(tc->cmpId, c.cmpId);
        EXPECT_EQ(tc->cmpVersion, c.cmpVersion);
        EXPECT_EQ(tc->vendorListVersion, c.vendorListVersion);
        EXPECT_EQ(tc->policyVersion, c.policyVersion);
        if (c.serviceSpecific >= 0) {
            EXPECT_EQ(tc->isServiceSpecific, bool(c.serviceSpecific));
        }
        EXPECT_EQ(tc->publisherCC, c.publisherCC);
        EXPECT_EQ(tc->purposeConsents, c.purposeConsents);
        EXPECT_EQ(tc->purposeLegitimateInterests, c.purposeLI);
        EXPECT_EQ(tc->specialFeatureOptIns, c.specialFeatures);
        EXPECT_EQ(tc->segments, c.segments);
        EXPECT_EQ(tc->vendorConsents.count(755), 0u) << "no example has Google's vendor";
    }
}

// Covers the vendor sections, which come last in the core and have no fixed length. An error in
// the width of an earlier field would shift them, so the exact sets also guard the fields before
// them.
TEST(TcString, ReadsTheVendorSectionsOfEachExample) {
    auto first = TcString::Decode(
        "COvFyGBOvFyGBAbAAAENAPCAAOAAAAAAAAAAAEEUACCKAAA.IFoEUQQgAIQwgIwQABAEAAAAOIAACAIAAAAQAIAg");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->consentLanguage, "EN");
    // The count of tenths of a second is above what 32 bits hold (about 4.29 billion), so this
    // also covers the 36-bit read into a 64-bit field.
    EXPECT_EQ(first->created, 15822430593);  // 2020-02-20T23:57:39.3Z
    EXPECT_EQ(first->vendorConsents, (std::set<int>{2, 6, 8}));
    EXPECT_EQ(first->vendorLegitimateInterests, (std::set<int>{2, 6, 8}));

    auto current = TcString::Decode("CQSbk4AQSbk4ANwAAAENAwCgAAAAAAAAAAYgACPAAAAA");
    ASSERT_TRUE(current);
    EXPECT_EQ(current->vendorConsents, Range(1, 4));

    auto older = TcString::Decode(
        "CLcVDxRMWfGmWAVAHCENAXCkAKDAADnAABRgA5mdfCKZuYJez-NQm0TBMYA4oCAAGQYIAAAAAAEAIAEgAA");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->vendorConsents.size(), 56u);
    // The stored maximum and the number of ids are separate things: 56 vendors have consent among
    // ids up to 115.
    EXPECT_EQ(older->maxVendorConsentId, 115);
    EXPECT_EQ(older->vendorLegitimateInterests,
              (std::set<int>{1, 9, 26, 27, 30, 36, 37, 43, 86, 97, 110, 113}));
}

TEST(TcString, RejectsTextThatIsNotATcString) {
    // Each text fails for its own reason: no core at all, a '+' outside the alphabet, and a
    // leading 'B', which is version 1. In the last, 'a' is 26, so the version check refuses it
    // before the '=' in the second part is reached.
    for (const char* bad : {"", "COvF+GBO", "BOEFEAyOEFEAyAHABDENAI4AAAB9vABAASA", "abc.d=f"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TcString::Decode(bad));
    }
}

// The maximum vendor ids are left at 0 on purpose of the check below: the writer derives them from
// the sets, so 755 comes back.
TEST(TcString, WhatItWritesReadsBackTheSame) {
    TcString tc;
    tc.cmpId = 300;
    tc.cmpVersion = 2;
    tc.vendorListVersion = 48;
    tc.policyVersion = 4;
    tc.created = tc.lastUpdated = 17000000000;
    tc.purposeConsents = {1, 2, 3, 4, 7, 9, 10};
    tc.purposeLegitimateInterests = Range(2, 10);
    // A single high id gives a bit field of 754 zeros and a one, so an offset of one in either
    // direction would lose it or change it.
    tc.vendorConsents = {755};
    tc.vendorLegitimateInterests = {1, 755};
    auto back = TcString::Decode(tc.Encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cmpId, 300);
    EXPECT_EQ(back->created, 17000000000);
    EXPECT_EQ(back->purposeConsents, tc.purposeConsents);
    EXPECT_EQ(back->purposeLegitimateInterests, tc.purposeLegitimateInterests);
    EXPECT_EQ(back->vendorConsents, tc.vendorConsents);
    EXPECT_EQ(back->vendorLegitimateInterests, tc.vendorLegitimateInterests);
    EXPECT_EQ(back->maxVendorConsentId, 755);
    EXPECT_EQ(TcString::Bits({1, 3}, 4), "1010");
}

}  // namespace
}  // namespace adnetworks
