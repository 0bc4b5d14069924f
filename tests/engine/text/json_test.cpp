#include "engine/core/ordered_map.h"
#include "engine/text/json_fields.h"
#include "support/testing.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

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
    const std::string text = R"({"count":7,"share":0.1,"mood":4,"maybe":null,"names":{"9":"a\"é\n","2":"b"}})";
    EXPECT_EQ(ToJson(Sample{.names = {{9, "a\"é\n"}, {2, "b"}}}).Dump(), text);
    EXPECT_EQ(ToJson(Read(text)).Dump(), text);
}

TEST(Json, ToleratesWhatIsAbsentNullOrOutOfRange) {
    const Sample sample = Read(R"({"count":1e30,"share":"NaN","mood":null,"maybe":[1,null,2],"other":{}})");
    EXPECT_EQ(ToJson(sample).Dump(), R"({"count":2147483647,"share":0.0,"mood":4,"maybe":[1,2],"names":{}})");
    EXPECT_EQ(Read(R"({"COUNT":1})").count, 7);
    EXPECT_EQ(Read(R"({"COUNT":1})", JsonRules::IgnoringCase).count, 1);
}

TEST(Json, SaysWhereAValueDoesNotFit) {
    EXPECT_THAT([] { Read(R"({"names":{"4":5}})"); }, ThrowsMessage<JsonError>(HasSubstr("/names/4")));
    EXPECT_THAT([] { Read(R"({"cuont":5})", JsonRules::Strict); }, ThrowsMessage<JsonError>(HasSubstr("cuont")));
    for (const std::string text : {"", "{", "{} x", "[1e999]"}) EXPECT_THROW(Json::Parse(text), JsonError) << text;
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

TEST(Json, WhateverIsWrittenCanBeRead) {
    const Json::Array awkward{std::nanf(""), HUGE_VALF, -HUGE_VAL, "bad \xFF byte"};
    EXPECT_EQ(Json::Parse(Json(awkward).Dump()).AsArray().back().AsString(), "bad \uFFFD byte");
}

}  // namespace
