/*
 * Checks ParseJson from both sides: texts that must give a tree of JsonValue nodes, and texts that
 * must give no value but an error with a line and a message. The accepted texts are checked by
 * walking the tree through Find and items. The refused ones sit in a table run by one
 * parameterised test, and the depth limit is tried on both sides of its edge.
 */
#include "project/JsonValue.h"

#include <gtest/gtest.h>

#include <string>

namespace quil {
namespace {

TEST(JsonValue, ReadsEveryKindWithTheLineItStartsOn)
{
    const JsonParse parsed = ParseJson("{\n  \"a\": [1, -2.5e1, true, false, null],\n  \"b\": {\"c\": \"x\"}\n}");
    ASSERT_TRUE(parsed.value) << parsed.error.message;
    const JsonValue& root = *parsed.value;
    ASSERT_EQ(root.kind, JsonValue::Kind::Object);
    const JsonValue* a = root.Find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->line, 2);
    ASSERT_EQ(a->items.size(), 5u);
    EXPECT_EQ(a->items[0].number, 1);
    EXPECT_EQ(a->items[1].number, -25);
    EXPECT_TRUE(a->items[2].boolean);
    EXPECT_EQ(a->items[3].kind, JsonValue::Kind::Bool);
    EXPECT_EQ(a->items[4].kind, JsonValue::Kind::Null);
    const JsonValue* b = root.Find("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->line, 3);
    EXPECT_EQ(b->Find("c")->text, "x");
    EXPECT_EQ(root.Find("missing"), nullptr);
}

TEST(JsonValue, StringEscapesBecomeUtf8)
{
    const JsonParse parsed = ParseJson(R"(["q\"b\\s\/\b\f\n\r\t", "\u00e9\u20ac", "\ud83d\ude00", "ü raw"])");
    ASSERT_TRUE(parsed.value) << parsed.error.message;
    const auto& items = parsed.value->items;
    EXPECT_EQ(items[0].text, "q\"b\\s/\b\f\n\r\t");
    EXPECT_EQ(items[1].text, "\xC3\xA9\xE2\x82\xAC");
    // The two escapes are one surrogate pair: 0x10000 + (0x3d << 10) + 0x200 = 0x1f600, which
    // takes four bytes in UTF-8.
    EXPECT_EQ(items[2].text, "\xF0\x9F\x98\x80");
    EXPECT_EQ(items[3].text, "\xC3\xBC raw");
}

// The text is a std::string because the two limit cases are built from kMaxJsonDepth and
// kMaxJsonBytes; says is a part of the expected message, not the whole.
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
    const JsonParse parsed = ParseJson(c.text);
    ASSERT_FALSE(parsed.value);
    EXPECT_EQ(parsed.error.line, c.line);
    EXPECT_NE(parsed.error.message.find(c.says), std::string::npos) << parsed.error.message;
}

// Where a text spans lines, the line shows which spot is blamed: the second "a" in DuplicateName,
// the closing brace in TrailingComma. LeadingZero expects a complaint about a missing comma, since
// 0 is already a complete number when the 1 follows.
const BadJson kBadJson[] = {
    {"Empty", "", 1, "ends where a value should be"},
    {"TrailingComma", "{\n\"a\": 1,\n}", 3, "member name"},
    {"MissingColon", "{\"a\" 1}", 1, "colon"},
    {"DuplicateName", "{\"a\": 1,\n \"a\": 2}", 2, "appears twice"},
    {"UnclosedObject", "{\"a\": 1", 1, "ends inside an object"},
    {"UnclosedArray", "[1, 2", 1, "ends inside an array"},
    {"UnclosedString", "[\"abc", 1, "ends inside a string"},
    {"NewlineInString", "[\n\"ab\ncd\"]", 2, "past the end of its line"},
    {"BadEscape", R"(["\x"])", 1, "unknown escape"},
    {"ShortUnicode", R"(["\u12"])", 1, "four hexadecimal digits"},
    {"LoneLowSurrogate", R"(["\udc00"])", 1, "half a character"},
    {"LoneHighSurrogate", R"(["\ud800x"])", 1, "half a character"},
    {"LeadingZero", "[01]", 1, "comma or a closing bracket"},
    {"BarePoint", "[1.]", 1, "digits after its point"},
    {"BareExponent", "[1e]", 1, "exponent"},
    {"HugeNumber", "[1e999]", 1, "out of range"},
    {"UnknownWord", "[nul]", 1, "unknown word"},
    {"TextAfterTheEnd", "{}\n{}", 2, "after the end"},
    {"TooDeep", std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'), 1, "nested too deeply"},
    {"TooLong", "[\"" + std::string(kMaxJsonBytes, 'a') + "\"]", 1, "too long"},
};

INSTANTIATE_TEST_SUITE_P(Texts, BadJsonTest, ::testing::ValuesIn(kBadJson),
                         [](const ::testing::TestParamInfo<BadJson>& info) { return info.param.name; });

TEST(JsonValue, NestingUpToTheLimitIsRead)
{
    const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(deepest).value);
}

}  // namespace
}  // namespace quil
