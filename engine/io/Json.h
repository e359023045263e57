#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Result.h"

namespace engine {

// Both limits are checked before a document can use much memory or stack:
// the size before parsing, the depth while parsing.
struct JsonLimits {
    size_t maxBytes = size_t(4) << 20;
    int maxDepth = 256;  // arrays and objects nested in each other
};

// Parses a whole document. Bad or oversized JSON is an error, never an exception.
Result<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits = {});

class JsonObjectReader;

// A struct maps itself by declaring, next to it:
//     void FromJson(const engine::JsonObjectReader& in, MyStruct& out);
// and calling in.Read("Key", out.field) for each field.
template <class T>
concept JsonMappable = requires(const JsonObjectReader& in, T& out) {
    FromJson(in, out);
};

// Copies the fields of one JSON object onto a struct. A key that is absent, null
// or of another type leaves the field as it was (the struct's default); keys the
// struct does not read are ignored. Numbers that do not fit the field are treated
// as the wrong type.
class JsonObjectReader {
public:
    explicit JsonObjectReader(const nlohmann::json& value) : value_(value) {}

    void Read(std::string_view key, std::string& field) const;
    void Read(std::string_view key, bool& field) const;
    void Read(std::string_view key, int& field) const;
    void Read(std::string_view key, float& field) const;
    void Read(std::string_view key, double& field) const;
    // A string sets it; absent, null or another type leaves it as it was.
    void Read(std::string_view key, std::optional<std::string>& field) const;
    // The same for a number or a switch: empty tells that the document did not say.
    template <class T>
    requires(std::same_as<T, bool> || std::same_as<T, int> ||
             std::same_as<T, float>) void Read(std::string_view key,
                                               std::optional<T>& field) const {
        const nlohmann::json* found = Find(key);
        if (!found) return;
        // Two different starting values agree afterwards only when the value was taken.
        T zero = T(0), one = T(1);
        Assign(*found, zero);
        Assign(*found, one);
        if (zero == one) field = zero;
    }

    template <JsonMappable T>
    void Read(std::string_view key, T& field) const {
        if (const nlohmann::json* found = Find(key)) Assign(*found, field);
    }

    // An array replaces the list; an element of the wrong type becomes a
    // default-constructed element so positions are kept.
    template <class T>
    void Read(std::string_view key, std::vector<T>& field) const {
        const nlohmann::json* found = Find(key);
        if (!found || !found->is_array()) return;
        std::vector<T> list(found->size());
        for (size_t i = 0; i < list.size(); ++i) Assign((*found)[i], list[i]);
        field = std::move(list);
    }

    static void Assign(const nlohmann::json& value, std::string& field);
    static void Assign(const nlohmann::json& value, bool& field);
    static void Assign(const nlohmann::json& value, int& field);
    static void Assign(const nlohmann::json& value, float& field);
    static void Assign(const nlohmann::json& value, double& field);
    template <JsonMappable T>
    static void Assign(const nlohmann::json& value, T& field) {
        if (value.is_object()) FromJson(JsonObjectReader(value), field);
    }

private:
    const nlohmann::json* Find(std::string_view key) const;
    const nlohmann::json& value_;
};

// Parses text and maps the top-level object onto a default-constructed T.
template <JsonMappable T>
Result<T> ParseJsonAs(std::string_view text, const JsonLimits& limits = {}) {
    Result<nlohmann::json> document = ParseJson(text, limits);
    if (!document) return Error{document.error()};
    if (!document->is_object()) return Error{"JSON document is not an object"};
    T out{};
    FromJson(JsonObjectReader(*document), out);
    return out;
}

}  // namespace engine
