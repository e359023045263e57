// Any text through the JSON parser and the struct mapper: no exception, no
// crash, whatever the nesting, numbers or encoding.
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

namespace {

// ParseJsonAs fills a Document through the FromJson overload of each type, so one input can reach
// nested objects, arrays of objects and of strings, booleans, an integer and both float widths.
struct Item {
    std::string title;
    int version = 0;
};
struct Section {
    bool enabled = false;
    float minutes = 0;
    std::vector<Item> items;
};
struct Document {
    Section settings;
    std::string name;
    double ratio = 0;
    std::vector<std::string> words;
};

void FromJson(const engine::JsonObjectReader& in, Item& out) {
    in.Read("Title", out.title);
    in.Read("Version", out.version);
}
void FromJson(const engine::JsonObjectReader& in, Section& out) {
    in.Read("Enabled", out.enabled);
    in.Read("Minutes", out.minutes);
    in.Read("Items", out.items);
}
void FromJson(const engine::JsonObjectReader& in, Document& out) {
    in.Read("Settings", out.settings);
    in.Read("Name", out.name);
    in.Read("Ratio", out.ratio);
    in.Read("Words", out.words);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::JsonLimits limits;
    // 1 << 20 is 1,048,576 bytes, a 1 MiB cap on one input.
    limits.maxBytes = 1 << 20;
    // A refused text counts as much as a mapped one, so the result is not looked at.
    auto document = engine::ParseJsonAs<Document>(text, limits);
    (void)document;
    return 0;
}
