#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quil {

// A parsed JSON text together with the line each value starts on, keyed by
// its field path ("palettes[1].bank"; "" for the whole text), so a reader
// can say where a wrong field is.
struct LinedJson {
    nlohmann::ordered_json value;
    std::unordered_map<std::string, int> lines;

    // The line of that field; line 1 for one not in the text.
    int LineOf(const std::string& field) const;
};

struct JsonError {
    int line = 1;
    std::string message;
};

struct LinedJsonParse {
    std::optional<LinedJson> json;  // none: error says why
    JsonError error;
};

// Files a user would write by hand are small; anything longer is refused
// before it is parsed, and so is nesting deeper than a project needs.
inline constexpr std::size_t kMaxJsonBytes = 1 << 20;
inline constexpr int kMaxJsonDepth = 16;

// The field path of a member of an object, and of an item of a list.
std::string MemberPath(const std::string& object, const std::string& name);
std::string ItemPath(const std::string& list, std::size_t index);

// One JSON text (RFC 8259) in UTF-8; duplicate member names are an error.
LinedJsonParse ParseLinedJson(std::string_view text);

}  // namespace quil
