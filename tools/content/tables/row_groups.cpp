/*
 * Expands the compact groups of a table's source into one complete JSON object for each row.
 * ExpandRows reads the groups and goes through the cinemas; AddGroup then names the columns, gives
 * the id, fills in the defaults and evaluates the shorthands, in that order. One id counter runs
 * through all groups of a cinema, so the order of the source decides the ids.
 */
#include <fmt/format.h>

#include "content/tables/curves.h"
#include "content/tables/sources.h"
#include "engine/text/json_fields.h"

namespace Content {
namespace {

// Cinema 2 starts at 2 * 1000 + 1 = 2001.
constexpr int kIdsPerCinema = 1000;

// Rows that share columns and defaults.
struct RowGroup {
    // Restarts the counter at this group; without it the ids run on from the group before.
    std::optional<int> firstId;
    // The field that takes the cinema's id, when the rows repeat for each cinema.
    std::string perCinema;
    std::vector<std::string> columns;
    Json defaults = Json::Object{};
    Json::Array rows;
    FIELDS(firstId, perCinema, columns, defaults, rows);
};

// A list stands as written, whatever its length, so a caller that needs exactly count items has to
// check.
Json::Array CurveItems(const Json& source, int count) {
    if (source.IsArray()) return source.AsArray();
    Json::Array items;
    for (const double number : Series(source, count)) items.emplace_back(number);
    return items;
}

// A list of objects, from a series for each of their fields.
Json::Array Zip(const Json& fields, int count) {
    Json::Array objects(count);
    for (const auto& [name, source] : fields.AsObject()) {
        const Json::Array items = CurveItems(source, count);
        if (Count(items) != count) throw JsonError(fmt::format("{} needs {} entries", name, count));
        for (int i = 0; i < count; ++i) objects[i][name] = items[i];
    }
    return objects;
}

// Any list of just a string and a number passes as a reward, and Evaluate then replaces the string
// by its CommonRewardType number.
bool IsRewardPair(const Json::Array& items) { return items.size() == 2 && items[0].IsString() && items[1].IsNumber(); }

// Works out the shorthands that may stand for a value.
Json Evaluate(Json value, const CinemaScale& cinema) {
    // The first entry is for cinema 1. The chosen entry may be a shorthand itself, so it is
    // evaluated again.
    if (const Json* choices = value.Find("byCinema")) return Evaluate(choices->AsArray().at(cinema.id - 1), cinema);
    if (const Json* cash = value.Find("cash")) return Tidy(cash->AsDouble() * cinema.earnings, 3);
    if (const Json* fields = value.Find("fields")) return Zip(*fields, value.At("count").AsInt());
    if (value.Find("from")) return CurveItems(value, value.At("count").AsInt());
    if (value.IsArray()) {
        Json::Array& items = value.AsArray();
        if (IsRewardPair(items)) items[0] = ToInt(ParseAs<CommonRewardType>(items[0].AsString()));
        for (Json& item : items) item = Evaluate(item, cinema);
    }
    // An object without any of these keys comes back untouched, even if shorthands lie deeper
    // inside it.
    return value;
}

// Replaces "{Id}" and the like by the row's own values.
std::string Fill(std::string text, const Json& row) {
    for (const auto& [name, value] : row.AsObject()) {
        const std::string mark = "{" + name + "}";
        if (const size_t at = text.find(mark); at != text.npos)
            text.replace(at, mark.size(), value.IsString() ? value.AsString() : value.Dump());
    }
    return text;
}

Json NameColumns(const RowGroup& group, const Json& source) {
    if (source.IsObject()) return source;
    if (source.AsArray().size() != group.columns.size()) throw JsonError(source.Dump() + " does not fit the columns");
    Json row;
    for (size_t i = 0; i < group.columns.size(); ++i) row[group.columns[i]] = source.AsArray()[i];
    return row;
}

void AddGroup(const RowGroup& group, const CinemaScale& cinema, int& nextId, Json::Array& rows) {
    nextId = group.firstId.value_or(nextId);
    for (const Json& source : group.rows) {
        const Json* only = source.Find("only");
        // Skipped before an id is taken, so a row for another cinema leaves no gap.
        if (only && only->AsInt() != cinema.id) continue;
        Json row = NameColumns(group, only ? source.At("row") : source);
        row["Id"] = nextId++;
        if (!group.perCinema.empty()) row[group.perCinema] = cinema.id;
        // The id and the cinema are set by now, so a default's text can use them, as well as any
        // default added before it.
        for (const auto& [name, value] : group.defaults.AsObject())
            if (!row.Find(name)) row[name] = value.IsString() ? Fill(value.AsString(), row) : value;
        // Comes last so that it reaches the defaults too; Fill has therefore seen the values as
        // written.
        for (auto& [name, value] : row.AsObject()) value = Evaluate(value, cinema);
        rows.push_back(std::move(row));
    }
}

}  // namespace

Json::Array ExpandRows(const Json& file, const Cinemas& cinemas) {
    const auto groups =
        FromJson<std::vector<RowGroup>>(file.IsArray() ? file : Json(Json::Array{file}), JsonRules::Strict);
    // The first group decides for the whole file.
    const bool repeats = !groups.empty() && !groups.front().perCinema.empty();
    Json::Array rows;
    // A table that does not repeat gets one default cinema, with id 0 and factors of 1, so its ids
    // start at 1.
    for (const CinemaScale& cinema : repeats ? cinemas : Cinemas(1)) {
        int nextId = cinema.id * kIdsPerCinema + 1;
        for (const RowGroup& group : groups) AddGroup(group, cinema, nextId, rows);
    }
    return rows;
}

}  // namespace Content
