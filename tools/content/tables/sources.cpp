/*
 * Loads the JSON sources into the typed tables. The levels come first, because their ids and
 * factors make up the list of cinemas that the districts and all repeating tables are expanded
 * with. An error gathers its context on the way out: AddRow puts the row's id in front, and
 * WithFile the file's path.
 */
#include "content/tables/sources.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/node.h"
#include "engine/text/json_fields.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

// Built from districts.json, or shipped empty.
const std::set<std::string_view> kWithoutOwnFile{"TbDistricts", "TbFacilites", "TbFacilitesB", "TbTasksB"};

// The callback runs inside the try, so a failure in expanding or adding rows names the file too.
void WithFile(const fs::path& file, const std::function<void(const Json&)>& use) {
    try {
        const std::ifstream stream(file);
        if (!stream) throw std::runtime_error("the file is missing");
        std::ostringstream text;
        text << stream.rdbuf();
        use(Json::Parse(text.str()));
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

template <class Row>
void AddRow(Json row, Table<Row>& table) {
    // Drops members such as priceFactor and keeps Id, so the strict parse sees only fields.
    std::erase_if(row.AsObject(), [](const Json::Member& member) { return std::islower(member.first[0]); });
    try {
        table.Add(FromJson<Row>(row, JsonRules::Strict));
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("row {}, {}", row.At("Id").Dump(), error.what()));
    }
}

}  // namespace

void ReadSources(const fs::path& folder, Tables& tables) {
    Cinemas cinemas;
    WithFile(folder / "TbLevels.json", [&](const Json& file) {
        // There are no cinemas to repeat for yet, so a perCinema group here would give no rows.
        for (const Json& row : ExpandRows(file, {}))
            cinemas.push_back(
                {row.At("Id").AsInt(), row.At("priceFactor").AsDouble(), row.At("earningsFactor").AsDouble()});
    });
    WithFile(folder / "districts.json", [&](const Json& file) { AddDistricts(file, cinemas, tables); });
    ForEachField(tables, [&](std::string_view name, auto& table) {
        if (kWithoutOwnFile.contains(name)) return;
        WithFile(folder / fmt::format("{}.json", name), [&](const Json& file) {
            for (const Json& row : ExpandRows(file, cinemas)) AddRow(row, table);
        });
    });
}

}  // namespace Content
