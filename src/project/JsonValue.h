#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quil {

struct JsonMember;

// A parsed JSON value with the line it starts on, so a reader can say where
// a wrong field is. Object members keep the file's order.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    int line = 1;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;

    // The member of that name; none when absent or when this is no object.
    const JsonValue* Find(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

struct JsonError {
    int line = 1;
    std::string message;
};

struct JsonParse {
    std::optional<JsonValue> value;  // none: error says why
    JsonError error;
};

// Files a user would write by hand are small; anything longer is refused
// before it is parsed, and so is nesting deeper than a project needs.
inline constexpr std::size_t kMaxJsonBytes = 1 << 20;
inline constexpr int kMaxJsonDepth = 16;

// One JSON text (RFC 8259) in UTF-8; duplicate member names are an error.
JsonParse ParseJson(std::string_view text);

}  // namespace quil
