/*
 * Checks the JSON reader from both ends: text goes through ParseJsonAs into sample structs, or
 * through ParseJson alone where only the document or its error matters. The FromJson overloads
 * below map the structs, and their defaults are unusual values, so a field that was skipped looks
 * different from one that was zeroed. Most tests walk a table of cases and name the current one
 * with SCOPED_TRACE, so a failure tells which input caused it. Together they fix two kinds of
 * outcome: a field that does not match keeps its value while the call succeeds, and a malformed or
 * oversized document fails with an error text.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Unit {
    std::string id = "built-in";
    bool enabled = true;
};
// Version starts at -1 so that an array element without the key can be told from one that says 0.
struct Promo {
    std::string title;
    int version = -1;
};
struct Document {
    Unit banner;
    int version = 7;
    float minutes = 2.5f;
    double ratio = 0.5;
    std::vector<Promo> promos;
    std::vector<std::string> words;
};

// The reader finds FromJson through the namespace of its argument, so each overload has to live
// beside its struct. This one must also be declared before the Document overload, whose Read of a
// Unit is only viable once FromJson for Unit is known.
void FromJson(const JsonObjectReader& in, Unit& out) {
    in.Read("Id", out.id);
    in.Read("Enabled", out.enabled);
}
void FromJson(const JsonObjectReader& in, Promo& out) {
    in.Read("Title", out.title);
    in.Read("Version", out.version);
}
// Banner recurses into the Unit overload, and Promos calls the Promo overload once for each
// element that is an object.
void FromJson(const JsonObjectReader& in, Document& out) {
    in.Read("Banner", out.banner);
    in.Read("Version", out.version);
    in.Read("Minutes", out.minutes);
    in.Read("Ratio", out.ratio);
    in.Read("Promos", out.promos);
    in.Read("Words", out.words);
}

TEST(Json, MapsPresentFieldsAndIgnoresUnknownOnes) {
    auto doc = ParseJsonAs<Document>(R"({
        "Banner": {"Id": "abc", "Enabled": false, "Extra": [1, 2]},
        "Version": 12, "Minutes": 0.25, "Ratio": 1e-3, "Unknown": {"deep": null},
        "Promos": [{"Title": "one", "Version": 3}, {"Title": "two"}, 5],
        "Words": ["a", 1, "c"]
    })");
    ASSERT_TRUE(doc.ok()) << doc.error();
    EXPECT_EQ(doc->banner.id, "abc");
    EXPECT_FALSE(doc->banner.enabled);
    EXPECT_EQ(doc->version, 12);
    // 0.25 has an exact binary form, so comparing floats with == is sound here.
    EXPECT_EQ(doc->minutes, 0.25f);
    EXPECT_EQ(doc->ratio, 0.001);
    // ASSERT, not EXPECT: the lines below index the list and must not run if it is shorter.
    ASSERT_EQ(doc->promos.size(), 3u);
    EXPECT_EQ(doc->promos[0].title, "one");
    EXPECT_EQ(doc->promos[0].version, 3);
    EXPECT_EQ(doc->promos[1].title, "two");
    EXPECT_EQ(doc->promos[1].version, -1);  // absent: the default
    EXPECT_EQ(doc->promos[2].title, "");    // not an object: a default element
    // The number 1 cannot become a string, so the middle element stays empty and "c" keeps index
    // 2.
    EXPECT_EQ(doc->words, (std::vector<std::string>{"a", "", "c"}));
}

TEST(Json, AbsentNullAndWrongTypedFieldsKeepTheirDefaults) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Each text leaves every field checked below untouched in its own way. An object given for
    // Promos is not an array, so Read returns before it replaces the list.
    const Case cases[] = {
        {"empty object", "{}"},
        {"nulls", R"({"Banner": null, "Version": null, "Minutes": null, "Promos": null})"},
        {"wrong types",
         R"({"Banner": "x", "Version": "12", "Minutes": true, "Ratio": "1", "Promos": {}})"},
        {"wrong types inside", R"({"Banner": {"Id": 5, "Enabled": "false"}})"},
        {"keys differ in case", R"({"banner": {"id": "x"}, "version": 3})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = ParseJsonAs<Document>(c.text);
        // A field of the wrong type is not an error, so even these documents must succeed.
        ASSERT_TRUE(doc.ok()) << doc.error();
        EXPECT_EQ(doc->banner.id, "built-in");
        EXPECT_TRUE(doc->banner.enabled);
        EXPECT_EQ(doc->version, 7);
        EXPECT_EQ(doc->minutes, 2.5f);
        EXPECT_EQ(doc->ratio, 0.5);
        EXPECT_TRUE(doc->promos.empty());
    }
}

// Optional fields tell a value the document gave from one it left out.
TEST(Json, OptionalFieldsAreSetOnlyByAValueOfTheirType) {
    struct Settings {
        std::optional<bool> on;
        std::optional<int> count;
        std::optional<float> minutes;
    };
    struct Case {
        const char* text;
        std::optional<bool> on;
        std::optional<int> count;
        std::optional<float> minutes;
    };
    // Read assigns the value to two probes that start at 0 and 1 and sets the field if they end up
    // equal. The rows with 0 and 1 matter because each equals one probe's starting value: 0 turns
    // both probes into 0 and is taken, while "3" leaves them at 0 and 1, so the field stays empty.
    const Case cases[] = {
        {"{}", std::nullopt, std::nullopt, std::nullopt},
        {R"({"On": false, "Count": 0, "Minutes": 0})", false, 0, 0.0f},
        {R"({"On": true, "Count": 1, "Minutes": 1})", true, 1, 1.0f},
        {R"({"On": null, "Count": "3", "Minutes": true})", std::nullopt, std::nullopt,
         std::nullopt},
        {R"({"On": 1, "Count": 2.5, "Minutes": 1e300})", std::nullopt, std::nullopt, std::nullopt},
        {R"({"Count": -4, "Minutes": 2.5})", std::nullopt, -4, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto json = ParseJson(c.text);
        ASSERT_TRUE(json.ok());
        Settings s;
        // The reader keeps a reference to the parsed value, so json has to outlive it.
        const JsonObjectReader in(*json);
        in.Read("On", s.on);
        in.Read("Count", s.count);
        in.Read("Minutes", s.minutes);
        EXPECT_EQ(s.on, c.on);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.minutes, c.minutes);
    }
}

TEST(Json, NumbersThatDoNotFitTheFieldKeepTheDefault) {
    struct Case {
        const char* number;
        int expectedVersion;
        float expectedMinutes;
    };
    // The first four rows sit on both edges of a 32-bit int: 2147483647 is stored, one more leaves
    // 7. The float column rounds each number just as the parsed value is rounded, so equality
    // holds. For "-0" the comparison does not see the sign, since -0.0f equals 0.0f.
    const Case cases[] = {
        {"2147483647", 2147483647, 2147483647.0f},
        {"-2147483648", -2147483648, -2147483648.0f},
        {"2147483648", 7, 2147483648.0f},
        {"-2147483649", 7, -2147483649.0f},
        {"18446744073709551615", 7, 18446744073709551615.0f},
        {"99999999999999999999", 7, 99999999999999999999.0f},  // beyond 64 bits: a double
        {"1.5", 7, 1.5f},
        {"-0", 0, -0.0f},
        {"1e300", 7, 2.5f},  // fits a double, not a float
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // One number feeds both fields, so each row shows how the same text fares as an int and as
        // a float.
        const std::string text =
            std::string(R"({"Version": )") + c.number + R"(, "Minutes": )" + c.number + "}";
        auto doc = ParseJsonAs<Document>(text);
        ASSERT_TRUE(doc.ok()) << doc.error();
        EXPECT_EQ(doc->version, c.expectedVersion);
        EXPECT_EQ(doc->minutes, c.expectedMinutes);
    }
}

TEST(Json, BadDocumentsAreErrorsNotExceptions) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // empty: only the prefix "invalid JSON: " is fixed
    };
    // The byte cases break UTF-8 in different ways: 0x28 is no continuation byte, C0 AF spends two
    // bytes on a character that needs one, and E2 82 lacks its third byte. The nesting cases use
    // 257 levels, one above the default limit, and far more.
    const Case cases[] = {
        {"empty", "", ""},
        {"truncated", R"({"Version": 1)", ""},
        {"trailing garbage", R"({"Version": 1} x)", ""},
        {"number too large for a double", R"({"Version": 1e400})", ""},
        {"bad UTF-8 byte", "{\"Id\": \"\xC3\x28\"}", ""},
        {"overlong UTF-8", "{\"Id\": \"\xC0\xAF\"}", ""},
        {"UTF-8 cut short", "{\"Id\": \"\xE2\x82\"}", ""},
        {"lone surrogate escape", R"({"Id": "\uD800"})", ""},
        {"comment", R"({"Version": 1 /* no */})", ""},
        {"single quotes", "{'Version': 1}", ""},
        {"nested too deep", std::string(257, '[') + std::string(257, ']'),
         "JSON document is nested deeper than 256 levels"},
        {"very deep nesting", std::string(100000, '['),
         "JSON document is nested deeper than 256 levels"},
        {"too deep in objects",
         [] {
             // The 300 objects are never closed, yet the expected error is the depth, which shows
             // that the limit stops the parser before it reaches the missing end.
             std::string text;
             for (int i = 0; i < 300; ++i) text += R"({"a":)";
             return text;
         }(),
         "JSON document is nested deeper than 256 levels"},
        {"top level is not an object", "[1, 2]", "JSON document is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = ParseJsonAs<Document>(c.text);
        ASSERT_FALSE(doc.ok());
        if (c.error.empty()) {
            // rfind with position 0 can only match at the start, so this tests for a prefix.
            EXPECT_EQ(doc.error().rfind("invalid JSON: ", 0), 0u) << doc.error();
        } else {
            EXPECT_EQ(doc.error(), c.error);
        }
    }
}

TEST(Json, ErrorsSayWhereAndWhatButQuoteNoDocumentText) {
    const std::string secret = "SeCrEtKeY_0123456789";
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text breaks off or goes wrong right after the key, where a parser message that shows
    // its latest input would repeat it.
    const Case cases[] = {
        {"cut inside a string", R"({"AdsManager":{"Applovin":{"SdkKey":")" + secret},
        {"cut after a string", R"({"SdkKey":")" + secret + "\""},
        {"bad literal after it", R"({"SdkKey":")" + secret + R"(", x)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = ParseJson(c.text);
        ASSERT_FALSE(doc.ok());
        EXPECT_EQ(doc.error().rfind("invalid JSON: ", 0), 0u) << doc.error();
        // Searching for the first four characters also catches a message that quotes only part of
        // the value.
        EXPECT_EQ(doc.error().find("SeCr"), std::string::npos) << doc.error();
        // nlohmann's own messages introduce the quoted input with "last read", so that part must
        // be gone as well.
        EXPECT_EQ(doc.error().find("last read"), std::string::npos) << doc.error();
        EXPECT_NE(doc.error().find(" at byte "), std::string::npos) << doc.error();
    }
}

TEST(Json, AnythingButWhitespaceAfterTheValueIsRefused) {
    using namespace std::string_literals;
    // Space, tab, carriage return and line feed are the whitespace that JSON allows after the
    // value.
    EXPECT_TRUE(ParseJson("{\"Version\": 1} \r\n\t ").ok());
    // The parser alone stops at a NUL byte and would take the document.
    const auto nul = ParseJson("{\"Version\": 1}\0garbage"s);
    ASSERT_FALSE(nul.ok());
    // The document itself takes 14 bytes, so the NUL is the 15th: positions count from one. The s
    // suffix on the literal keeps the bytes after the NUL, which a plain C string would lose.
    EXPECT_EQ(nul.error(), "invalid JSON: a NUL byte at byte 15");
    EXPECT_FALSE(ParseJson("{\"Version\": 1}\0"s).ok());
    EXPECT_FALSE(ParseJson("{\"Version\": 1} {}").ok());
}

TEST(Json, AcceptsNestingUpToTheLimit) {
    const std::string atLimit = std::string(256, '[') + std::string(256, ']');
    EXPECT_TRUE(ParseJson(atLimit).ok());
    JsonLimits shallow;
    shallow.maxDepth = 2;
    // The object is level one and the array level two, which just fits; the extra array in the
    // next case makes three.
    EXPECT_TRUE(ParseJson(R"({"a": [1]})", shallow).ok());
    EXPECT_EQ(ParseJson(R"({"a": [[1]]})", shallow).error(),
              "JSON document is nested deeper than 2 levels");
}

TEST(Json, ChecksTheSizeBeforeParsing) {
    JsonLimits limits;
    // The limit is inclusive: a document of exactly 12 bytes still parses.
    limits.maxBytes = 12;
    EXPECT_TRUE(ParseJson(R"({"a": "bc"})", limits).ok());   // 11 bytes
    EXPECT_TRUE(ParseJson(R"({"a": "bcd"})", limits).ok());  // 12 bytes
    // Over the limit it is rejected even though it would not parse anyway.
    EXPECT_EQ(ParseJson(R"({"a": "bcde"   )", limits).error(),
              "JSON document of 15 bytes is larger than the limit of 12");
}

}  // namespace
}  // namespace engine
