/*
 * Checks that JSON text and C++ structs turn into each other without loss, and what happens when
 * the text does not suit the struct. A struct names its members in FIELDS, and the same list
 * drives reading, building a tree and writing straight to a string. Most tests compare dumped
 * text, so the order and spelling of numbers count as well as their values.
 */
#include "engine/core/ordered_map.h"
#include "engine/text/json_fields.h"
#include "support/testing.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Wild follows Calm = 3 and so is 4, which is the number that the expected texts carry for mood.
NAMED_ENUM(Mood, Calm = 3, Wild);

struct Sample {
    int count = 7;
    float share = 0.1f;
    Mood mood = Mood::Wild;
    std::optional<std::vector<int>> maybe;
    OrderedMap<int, std::string> names;
    FIELDS(count, share, mood, maybe, names);
};

Sample Read(std::string_view text, JsonRules rules = JsonRules::Lenient) {
    return FromJson<Sample>(Json::Parse(text), rules);
}

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
    // The keys 9 and 2 stand in insertion order, not sorted, and integer keys become strings. The
    // float 0.1f must come out as 0.1, not as the longer decimal of its double value.
    const std::string text = R"({"count":7,"share":0.1,"mood":4,"maybe":null,"names":{"9":"a\"é\n","2":"b"}})";
    EXPECT_EQ(ToJson(Sample{.names = {{9, "a\"é\n"}, {2, "b"}}}).Dump(), text);
    EXPECT_EQ(ToJson(Read(text)).Dump(), text);
}

TEST(Json, ToleratesWhatIsAbsentNullOrOutOfRange) {
    const Sample sample = Read(R"({"count":1e30,"share":"NaN","mood":null,"maybe":[1,null,2],"other":{}})");
    // 1e30 is clamped to the largest int, and the text "NaN" reads as 0 rather than leaving the
    // default 0.1. A null mood keeps its default 4, a null list element is dropped, and the
    // unknown "other" is ignored.
    EXPECT_EQ(ToJson(sample).Dump(), R"({"count":2147483647,"share":0.0,"mood":4,"maybe":[1,2],"names":{}})");
    EXPECT_EQ(Read(R"({"COUNT":1})").count, 7);
    EXPECT_EQ(Read(R"({"COUNT":1})", JsonRules::IgnoringCase).count, 1);
}

TEST(Json, SaysWhereAValueDoesNotFit) {
    EXPECT_THAT([] { Read(R"({"names":{"4":5}})"); }, ThrowsMessage<JsonError>(HasSubstr("/names/4")));
    EXPECT_THAT([] { Read(R"({"cuont":5})", JsonRules::Strict); }, ThrowsMessage<JsonError>(HasSubstr("cuont")));
    for (const std::string text : {"", "{", "{} x", "[1e999]"}) EXPECT_THROW(Json::Parse(text), JsonError) << text;
    // The brackets balance, so the text is well formed and must be refused for its depth alone,
    // before recursion could exhaust the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

// Writes as a tree of its own would, which the writer must leave to ToJson.
struct Custom {
    int value = 0;
    Json ToJson() const { return Json::Object{{"custom", value}, {"twice", value * 2}}; }
};

struct Everything {
    bool flag = true;
    int64_t large = -9'000'000'000'000;
    double wide = 0.1;
    std::string text = "plain";
    DateTime moment;
    TimeSpan span;
    Vec3 place{0.1f, -2, 1e-7f};
    std::shared_ptr<Sample> shared;
    std::vector<Sample> samples;
    OrderedMap<std::string, std::vector<float>> floats;
    std::deque<Custom> customs;
    Json loose;
    FIELDS(flag, large, wide, text, moment, span, place, shared, samples, floats, customs, loose);
};

TEST(Json, WritingStraightGivesWhatTheTreeGives) {
    const auto straight = [](const auto& value) {
        std::string out = "kept";
        out.clear();
        JsonWriter writer(out);
        WriteJson(writer, value);
        return out;
    };
    const Everything empty{.text = "", .loose = nullptr};
    const Everything full{
        .flag = false,
        .wide = std::nan(""),
        .text = "tab\t \"quoted\" \xFF \u00e9",
        .moment = DateTime(2027, 3, 1, 12, 30, 5, DateTime::Zone::Utc) + TimeSpan{2'500'000},
        .span = TimeSpan::FromHours(-26.5),
        .shared = std::make_shared<Sample>(Sample{.maybe = std::vector{1, 2}}),
        .samples = {Sample{}, Sample{.share = HUGE_VALF, .names = {{-3, ""}, {40, "x"}}}},
        .floats = {{"none", {}}, {"a \"name\"\n", {1, 0.3f, -0.0f, 1e30f, 3.4e38f, std::nanf("")}}},
        .customs = {{1}, {-4}},
        .loose = Json::Parse(R"({"a":[1,2.5,{}],"b":null,"c":[]})"),
    };
    // The tree's dump serves as the reference, so the two ways of writing must agree on escapes,
    // non-finite numbers, null pointers and nested types without the test spelling them out.
    for (const Everything& value : {empty, full}) EXPECT_EQ(straight(value), ToJson(value).Dump());
    // An empty optional inside a list keeps its place as null, so the later elements keep their
    // indices.
    EXPECT_EQ(straight(std::vector<std::optional<int>>{1, std::nullopt, 3}), "[1,null,3]");
    EXPECT_EQ(straight(std::vector<Sample>{}), "[]");
}

TEST(Json, WhateverIsWrittenCanBeRead) {
    // JSON has no form for NaN or infinity, and a lone 0xFF is not UTF-8. Dump has to replace
    // them, or Parse would throw on its own output.
    const Json::Array awkward{std::nanf(""), HUGE_VALF, -HUGE_VAL, "bad \xFF byte"};
    EXPECT_EQ(Json::Parse(Json(awkward).Dump()).AsArray().back().AsString(), "bad \uFFFD byte");
}

}  // namespace
