#include "project/LinedJson.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace quil {

namespace {

using Json = nlohmann::ordered_json;

// Walks the text for the parser and remembers the last byte it read, which
// is where the value just reported ends (or one byte past it).
class TrackingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator() = default;
    TrackingIterator(const char* at, const char** lastRead) : at_(at), lastRead_(lastRead) {}
    reference operator*() const
    {
        *lastRead_ = at_;
        return *at_;
    }
    TrackingIterator& operator++()
    {
        ++at_;
        return *this;
    }
    TrackingIterator operator++(int)
    {
        TrackingIterator before = *this;
        ++at_;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_ = nullptr;
    const char** lastRead_ = nullptr;
};

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Line numbers of byte offsets, from the offsets where lines start.
class LineTable {
public:
    explicit LineTable(std::string_view text) : text_(text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                starts_.push_back(i + 1);
    }
    // The line of the last byte at or before offset that is not white space:
    // a value's last byte, as the parser may have read one byte past it.
    int LineOfValueEndingAt(std::size_t offset) const
    {
        if (text_.empty())
            return 1;
        while (offset > 0 && IsJsonSpace(text_[offset]))
            --offset;
        return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin()) + 1;
    }

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
};

// The parser's description of a syntax error, without its own prefix
// ("[json.exception.parse_error.101] parse error at line 3, column 1: ").
std::string SyntaxProblem(const std::string& what)
{
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Builds the document and the lines of its values as the parser reports
// them; ends the parse at nesting too deep or a member named twice.
class LinedBuilder : public nlohmann::json_sax<Json> {
public:
    LinedBuilder(std::string_view text, const char** lastRead) : text_(text), table_(text), lastRead_(lastRead) {}

    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t&) override { return put(value); }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t&) override { return fail(line(), "holds binary data"); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override
    {
        Open& object = open_.back();
        if (object.value->contains(name))
            return fail(line(), "the member name \"" + name + "\" appears twice");
        object.key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override
    {
        return fail(errorLine(), SyntaxProblem(problem.what()));
    }

    LinedJsonParse Result()
    {
        if (failed_)
            return {std::nullopt, error_};
        return {std::move(json_), {}};
    }

private:
    struct Open {
        Json* value;
        std::string path;
        std::string key;
    };

    int line() const { return table_.LineOfValueEndingAt(static_cast<std::size_t>(*lastRead_ - text_.data())); }
    // Where the parser stopped reading, past any white space it skipped.
    int errorLine() const
    {
        const std::size_t offset = static_cast<std::size_t>(*lastRead_ - text_.data());
        return static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n')) + 1;
    }

    bool fail(int at, std::string message)
    {
        if (!failed_)
            error_ = {at, std::move(message)};
        failed_ = true;
        return false;
    }

    // Places a value where the parser is and returns it with its path.
    std::pair<Json*, std::string> place(Json&& value)
    {
        if (open_.empty()) {
            json_.value = std::move(value);
            return {&json_.value, ""};
        }
        Open& parent = open_.back();
        if (parent.value->is_array()) {
            const std::string path = ItemPath(parent.path, parent.value->size());
            parent.value->push_back(std::move(value));
            return {&parent.value->back(), path};
        }
        Json& member = (*parent.value)[parent.key];
        member = std::move(value);
        return {&member, MemberPath(parent.path, parent.key)};
    }

    bool put(Json&& value)
    {
        json_.lines[place(std::move(value)).second] = line();
        return true;
    }

    bool open(Json&& container)
    {
        if (static_cast<int>(open_.size()) >= kMaxJsonDepth)
            return fail(line(), "nested too deeply");
        const int at = line();
        auto [placed, path] = place(std::move(container));
        json_.lines[path] = at;
        open_.push_back({placed, std::move(path), {}});
        return true;
    }

    bool close()
    {
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    LineTable table_;
    const char** lastRead_;
    LinedJson json_;
    std::vector<Open> open_;
    bool failed_ = false;
    JsonError error_;
};

}  // namespace

int LinedJson::LineOf(const std::string& field) const
{
    const auto found = lines.find(field);
    return found == lines.end() ? 1 : found->second;
}

std::string MemberPath(const std::string& object, const std::string& name)
{
    return object.empty() ? name : object + "." + name;
}

std::string ItemPath(const std::string& list, std::size_t index)
{
    return list + "[" + std::to_string(index) + "]";
}

LinedJsonParse ParseLinedJson(std::string_view text)
{
    if (text.size() > kMaxJsonBytes)
        return {std::nullopt, {1, "the file is too long (more than " + std::to_string(kMaxJsonBytes / 1024) + " KiB)"}};
    const char* lastRead = text.data();
    LinedBuilder builder(text, &lastRead);
    Json::sax_parse(TrackingIterator(text.data(), &lastRead), TrackingIterator(text.data() + text.size(), &lastRead),
                    &builder);
    return builder.Result();
}

}  // namespace quil
