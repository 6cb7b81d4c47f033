/*
 * Feeds short JSON texts to ParseLinedJson and checks both outcomes: a value whose parts can be
 * asked for their line by path, or an error with a line and a message. Paths look like b.c and
 * a[1], and the empty path is the whole document. Good texts have a test each, while bad ones are
 * rows of a table that one parameterised test runs through.
 */
#include "project/LinedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace quil {
namespace {

TEST(LinedJson, EveryValueHasTheLineItStartsOn)
{
    const LinedJsonParse parsed =
        ParseLinedJson("{\n  \"a\": [1,\n -2.5e1, true, false, null],\n  \"b\": {\"c\": \"x\",\n\"d\": 7\n}\n}");
    ASSERT_TRUE(parsed.json) << parsed.error.message;
    const LinedJson& json = *parsed.json;
    EXPECT_EQ(json.LineOf(""), 1);
    EXPECT_EQ(json.LineOf("a"), 2);
    EXPECT_EQ(json.LineOf("a[0]"), 2);
    EXPECT_EQ(json.LineOf("a[1]"), 3);
    EXPECT_EQ(json.LineOf("a[4]"), 3);
    EXPECT_EQ(json.LineOf("b"), 4);
    EXPECT_EQ(json.LineOf("b.c"), 4);
    EXPECT_EQ(json.LineOf("b.d"), 5);
    EXPECT_EQ(json.value["a"][1].get<double>(), -25);
    EXPECT_EQ(json.value["b"]["c"], "x");
}

TEST(LinedJson, StringEscapesBecomeUtf8)
{
    const LinedJsonParse parsed = ParseLinedJson(R"(["q\"b\\s\/\b\f\n\r\t", "\u00e9\u20ac", "\ud83d\ude00", "ü raw"])");
    ASSERT_TRUE(parsed.json) << parsed.error.message;
    const auto& items = parsed.json->value;
    EXPECT_EQ(items[0], "q\"b\\s/\b\f\n\r\t");
    EXPECT_EQ(items[1], "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(items[2], "\xF0\x9F\x98\x80");
    EXPECT_EQ(items[3], "\xC3\xBC raw");
}

struct BadJson {
    const char* name;
    std::string text;
    int line;
    const char* says;
};

class BadJsonTest : public ::testing::TestWithParam<BadJson> {};

TEST_P(BadJsonTest, IsRefusedWithTheLineAndWhy)
{
    const BadJson& c = GetParam();
    const LinedJsonParse parsed = ParseLinedJson(c.text);
    ASSERT_FALSE(parsed.json);
    EXPECT_EQ(parsed.error.line, c.line) << parsed.error.message;
    EXPECT_NE(parsed.error.message.find(c.says), std::string::npos) << parsed.error.message;
    // The JSON library tags its own messages with this word; the tag must not reach the text shown
    // to the user.
    EXPECT_EQ(parsed.error.message.find("json.exception"), std::string::npos) << parsed.error.message;
}

// In TooDeepOnALaterLine the outer object counts as a level too, so kMaxJsonDepth arrays inside it
// are one level too many.
const BadJson kBadJson[] = {
    {"Empty", "", 1, "unexpected end of input"},
    {"TrailingComma", "{\n\"a\": 1,\n}", 3, "object key"},
    {"MissingColon", "{\"a\" 1}", 1, "object separator"},
    {"DuplicateName", "{\"a\": 1,\n \"a\": 2}", 2, "appears twice"},
    {"UnclosedObject", "{\"a\": 1", 1, "unexpected end of input"},
    {"UnclosedArray", "[1, 2", 1, "unexpected end of input"},
    {"UnclosedString", "[\"abc", 1, "missing closing quote"},
    {"NewlineInString", "[\n\"ab\ncd\"]", 2, "control character"},
    {"BadEscape", R"(["\x"])", 1, "after backslash"},
    {"ShortUnicode", R"(["\u12"])", 1, "must be followed by 4 hex digits"},
    {"LoneLowSurrogate", R"(["\udc00"])", 1, "surrogate"},
    {"LoneHighSurrogate", R"(["\ud800x"])", 1, "surrogate"},
    {"LeadingZero", "[01]", 1, "syntax error"},
    {"BarePoint", "[1.]", 1, "invalid number"},
    {"BareExponent", "[1e]", 1, "invalid number"},
    {"UnknownWord", "[nul]", 1, "invalid literal"},
    {"BrokenUtf8", "[\"\xC3(\"]", 1, "UTF-8"},
    {"TextAfterTheEnd", "{}\n{}", 2, "end of input"},
    {"LaterLine", "{\n\n\n  \"a\": tru}", 4, "invalid literal"},
    {"TooDeep", std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'), 1, "nested too deeply"},
    {"TooDeepOnALaterLine", "{\"a\":\n" + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "}", 2,
     "nested too deeply"},
    {"TooLong", "[\"" + std::string(kMaxJsonBytes, 'a') + "\"]", 1, "too long"},
};

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Texts, BadJsonTest, ::testing::ValuesIn(kBadJson),
                         [](const ::testing::TestParamInfo<BadJson>& info) { return info.param.name; });

TEST(LinedJson, NestingUpToTheLimitIsRead)
{
    // TooDeep has one bracket more and is refused, so the two together fix the limit from both
    // sides.
    const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseLinedJson(deepest).json);
}

}  // namespace
}  // namespace quil
