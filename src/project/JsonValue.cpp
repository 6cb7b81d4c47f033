/*
 * Reads a JSON text by recursive descent into a tree of JsonValue. ParseJson refuses oversized
 * input and hands the rest to a Parser, whose methods share one position and one line counter.
 * Each parsing method returns false at the first error after storing its message and line, and its
 * callers pass that straight up, so no later step overwrites it. Run then returns either the whole
 * tree or the error, not a partial tree.
 */
#include "project/JsonValue.h"

#include <charconv>
#include <cstdint>
#include <unordered_set>

namespace quil {

namespace {

// Holds a view of the text, which must outlive the parser. An object serves one Run, since
// position and line are not reset.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonParse Run()
    {
        JsonValue value;
        skipSpace();
        if (!parseValue(value, 0))
            return {std::nullopt, error_};
        skipSpace();
        // A second value or stray characters after the first value make the whole text invalid.
        if (pos_ != text_.size())
            return fail("unexpected text after the end of the document");
        return {std::move(value), {}};
    }

private:
    JsonParse fail(const std::string& message)
    {
        error_ = {line_, message};
        return {std::nullopt, error_};
    }
    // Counterpart of fail for the methods that return bool. The line recorded is the one reached
    // so far, which can lie below the start of the value.
    bool stop(const std::string& message)
    {
        error_ = {line_, message};
        return false;
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // Callers must rule out atEnd first, as the index is not checked here.
    char peek() const { return text_[pos_]; }

    void skipSpace()
    {
        while (!atEnd()) {
            const char c = peek();
            // Lines are counted here alone. That suffices because strings refuse raw line breaks,
            // so every accepted one passes through this loop.
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++pos_;
        }
    }

    bool literal(std::string_view word)
    {
        // Only the letters of the word are compared. In "truex" the x is left over, and the caller
        // refuses it as a missing comma or as trailing text.
        if (text_.substr(pos_, word.size()) != word)
            return stop("unknown word (a value is a string, number, object, array, true, false or null)");
        pos_ += word.size();
        return true;
    }

    bool parseValue(JsonValue& value, int depth)
    {
        // Taken before parsing, while line_ is still the line of the first character; callers skip
        // white space beforehand for this reason.
        value.line = line_;
        if (atEnd())
            return stop("the document ends where a value should be");
        switch (peek()) {
        case '{':
            // Only containers add to the depth. The outermost is level 1, so 16 nested ones pass
            // and the 17th is refused.
            return parseObject(value, depth + 1);
        case '[':
            return parseArray(value, depth + 1);
        case '"':
            value.kind = JsonValue::Kind::String;
            return parseString(value.text);
        case 't':
            value.kind = JsonValue::Kind::Bool;
            value.boolean = true;
            return literal("true");
        case 'f':
            value.kind = JsonValue::Kind::Bool;
            // The boolean is left at its default of false, so value must arrive freshly made.
            return literal("false");
        case 'n':
            return literal("null");
        // Anything unknown is tried as a number, and parseNumber reports that a value is expected
        // when no digit follows.
        default:
            value.kind = JsonValue::Kind::Number;
            return parseNumber(value.number);
        }
    }

    bool parseObject(JsonValue& value, int depth)
    {
        // Bounds the recursion, so that a long run of opening brackets cannot exhaust the stack.
        if (depth > kMaxJsonDepth)
            return stop("nested too deeply");
        value.kind = JsonValue::Kind::Object;
        ++pos_;
        skipSpace();
        // The empty object is accepted only here. After a comma the loop insists on a name, which
        // refuses {"a":1,}.
        if (!atEnd() && peek() == '}') {
            ++pos_;
            return true;
        }
        std::unordered_set<std::string> names;
        for (;;) {
            skipSpace();
            if (atEnd() || peek() != '"')
                return stop("a member name in quotes is expected");
            std::string name;
            if (!parseString(name))
                return false;
            if (!names.insert(name).second)
                return stop("the member \"" + name + "\" appears twice");
            skipSpace();
            if (atEnd() || peek() != ':')
                return stop("a colon is expected after \"" + name + "\"");
            ++pos_;
            skipSpace();
            JsonValue member;
            // The depth goes on unchanged, because parseValue adds the next level itself.
            if (!parseValue(member, depth))
                return false;
            value.members.push_back({std::move(name), std::move(member)});
            skipSpace();
            if (atEnd())
                return stop("the document ends inside an object");
            if (peek() == '}') {
                ++pos_;
                return true;
            }
            if (peek() != ',')
                return stop("a comma or a closing brace is expected");
            ++pos_;
        }
    }

    bool parseArray(JsonValue& value, int depth)
    {
        if (depth > kMaxJsonDepth)
            return stop("nested too deeply");
        value.kind = JsonValue::Kind::Array;
        ++pos_;
        skipSpace();
        // As with objects, the closing bracket right after the opening one is a special case; in
        // [1,] the bracket is read as a missing value.
        if (!atEnd() && peek() == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            skipSpace();
            JsonValue item;
            if (!parseValue(item, depth))
                return false;
            value.items.push_back(std::move(item));
            skipSpace();
            if (atEnd())
                return stop("the document ends inside an array");
            if (peek() == ']') {
                ++pos_;
                return true;
            }
            if (peek() != ',')
                return stop("a comma or a closing bracket is expected");
            ++pos_;
        }
    }

    // Splits the code into groups of six bits from the low end, with the lead byte telling the
    // length: 0x20AC becomes E2 82 AC. Surrogate halves must be sorted out by the caller.
    static void appendUtf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool hex4(std::uint32_t& code)
    {
        // pos_ is at most the text size, so this subtraction cannot wrap.
        if (text_.size() - pos_ < 4)
            return stop("a \\u escape needs four hexadecimal digits");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return stop("a \\u escape needs four hexadecimal digits");
        }
        return true;
    }

    bool escape(std::string& out)
    {
        if (atEnd())
            return stop("the document ends inside a string");
        const char c = text_[pos_++];
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return stop("unknown escape in a string");
        }
        std::uint32_t code = 0;
        if (!hex4(code))
            return false;
        // A low half may only follow a high one, so meeting it first is an error.
        if (code >= 0xDC00 && code <= 0xDFFF)
            return stop("a \\u escape holds half a character");
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            // A high half needs its partner as the very next escape, with nothing between them.
            if (text_.substr(pos_, 2) != "\\u")
                return stop("a \\u escape holds half a character");
            pos_ += 2;
            if (!hex4(low))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return stop("a \\u escape holds half a character");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    bool parseString(std::string& out)
    {
        // Steps over the opening quote, which the caller has already seen.
        ++pos_;
        for (;;) {
            if (atEnd())
                return stop("the document ends inside a string");
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // there and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return stop(c == '\n' ? "a string runs past the end of its line" : "a control character in a string");
            ++pos_;
            if (c == '\\') {
                if (!escape(out))
                    return false;
            } else {
                out += c;
            }
        }
    }

    // The grammar is checked here; from_chars then reads the digits.
    bool parseNumber(double& number)
    {
        // Kept so that the digits can be converted in one go once the grammar has been checked.
        const std::size_t start = pos_;
        const auto digits = [&] {
            const std::size_t from = pos_;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++pos_;
            return pos_ > from;
        };
        if (!atEnd() && peek() == '-')
            ++pos_;
        // A leading zero ends the whole part, so 012 is read as 0 and the caller then stumbles
        // over the 1.
        if (!atEnd() && peek() == '0')
            ++pos_;
        else if (!digits())
            return stop("a value is expected (a string, number, object, array, true, false or null)");
        if (!atEnd() && peek() == '.') {
            ++pos_;
            if (!digits())
                return stop("a number needs digits after its point");
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            ++pos_;
            if (!atEnd() && (peek() == '+' || peek() == '-'))
                ++pos_;
            if (!digits())
                return stop("a number needs digits in its exponent");
        }
        const char* first = text_.data() + start;
        // from_chars ignores the locale, so the point is always the decimal separator. A value
        // such as 1e999 fits no double and is reported as out of range.
        const auto [end, problem] = std::from_chars(first, text_.data() + pos_, number);
        if (problem != std::errc() || end != text_.data() + pos_)
            return stop("a number out of range");
        return true;
    }

    std::string_view text_;
    // Stays within 0 and text_.size(): each advance follows a check that the characters are there.
    std::size_t pos_ = 0;
    int line_ = 1;
    JsonError error_;
};

}  // namespace

// Searches in file order and returns a pointer into members, which goes stale when that vector
// changes.
const JsonValue* JsonValue::Find(std::string_view name) const
{
    for (const auto& [key, value] : members)
        if (key == name)
            return &value;
    return nullptr;
}

JsonParse ParseJson(std::string_view text)
{
    if (text.size() > kMaxJsonBytes)
        return {std::nullopt, {1, "the file is too long (more than " + std::to_string(kMaxJsonBytes / 1024) + " KiB)"}};
    return Parser(text).Run();
}

}  // namespace quil
