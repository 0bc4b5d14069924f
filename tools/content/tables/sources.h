#pragma once

#include <filesystem>

#include "data/config/tables.h"
#include "engine/text/json.h"

// Turns the files of content/tables into rows; docs/tables.md describes them.
namespace Content {

using namespace Engine;
using namespace Cfg::IdleGame;

// How much dearer and richer a cinema is than the first.
struct CinemaScale {
    int id = 0;
    double prices = 1, earnings = 1;
};
using Cinemas = std::vector<CinemaScale>;

// One complete object for each row of a table's file. Members in lower case are the author's, and no fields.
Json::Array ExpandRows(const Json& file, const Cinemas& cinemas);

// Builds every cinema's districts and facilities from the one plan in districts.json.
void AddDistricts(const Json& file, const Cinemas& cinemas, Tables& tables);

// Throws a ContentError that names the file.
void ReadSources(const std::filesystem::path& folder, Tables& tables);

}  // namespace Content
