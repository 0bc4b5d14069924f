/*
 * Builds the district and facility rows of every cinema from one shared plan. For each facility,
 * CinemaBuilder makes columns, one list of values per field from level 1, scales their money to
 * the cinema, and then cuts them across into one record per level. A body uses its own figures,
 * while a part's money is a share of its district's curves. Ids are computed from the cinema, the
 * district's type and the position in the plan, so reordering the plan changes them.
 */
#include <fmt/format.h>

#include <set>

#include "content/tables/curves.h"
#include "content/tables/sources.h"
#include "engine/text/json_fields.h"

namespace Content {
namespace {

// The tutorial knows the first cinema's second screening room by this id.
constexpr int kTutorialRoomId = 701;
constexpr int kFirstSingleNumber = 99001;

const std::set<std::string_view> kEarnings{"Tip", "Spending", "TicketPrice"};
const std::set<std::string_view> kFractions{"Traffic", "QueueTime", "ReduceOtherQueueTime"};
// The rest of a level's fields are figures, which entry 0 marks as present or absent.
const std::set<std::string_view> kNoFigures{"PreDistrictId", "PreDistrictLevel", "PreRank", "InteractionTime"};

struct FacilityPlan {
    FacilityType Type = FacilityType::SingleFacility;
    std::string name;
    int InitLevel = 0;
    float SpawnStarChance = 0;
    // A series for each field of FacilityLevelInfo, from level 1. A part's money is a share of its district's curves.
    std::map<std::string, Json> levels;
    // Replaces the cash price of the top level.
    std::map<std::string, int> topPrice;
    FIELDS(Type, name, InitLevel, SpawnStarChance, levels, topPrice);
};

// The parts are named by their key in Plan::parts, so several districts can use the same list.
// Prices and earnings are series over all the levels of a part.
struct DistrictPlan {
    DistrictType Type{};
    std::string parts;
    Json prices, earnings;
    FacilityPlan body;
    FIELDS(Type, parts, prices, earnings, body);
};

struct Plan {
    // With 5 and 10, a part has 15 levels: five that need the body at level 1 and ten that need it
    // at level 2.
    std::vector<int> partLevelsPerBodyLevel;
    int starsWaitingMax = 0;
    std::vector<DistrictPlan> districts;
    std::map<std::string, std::vector<FacilityPlan>> parts;
    std::vector<FacilityPlan> singles;
    FIELDS(partLevelsPerBodyLevel, starsWaitingMax, districts, parts, singles);
};

// Each field's value at levels 1 and up.
using Columns = std::map<std::string, std::vector<double>, std::less<>>;

// Adds the districts and facilities of one cinema.
class CinemaBuilder {
public:
    CinemaBuilder(const Plan& plan, const CinemaScale& cinema, Tables& tables)
        : plan(plan), cinema(cinema), tables(tables) {}

    void Build() {
        for (const DistrictPlan& district : plan.districts) AddDistrict(district);
        // Counts up from here in the order of the plan: in cinema 2 the singles get 2,099,001,
        // 2,099,002 and so on.
        int id = cinema.id * 1'000'000 + kFirstSingleNumber;
        for (const FacilityPlan& single : plan.singles)
            AddFacility(id++, single, Scaled(ColumnsOf(single, ListedLevels(single, "UpCostDiamond")), 1), nullptr);
    }

private:
    // The length of the price list decides how many levels the facility has, and every other
    // series is expanded to match.
    static int ListedLevels(const FacilityPlan& facility, const char* price) {
        if (!facility.levels.contains(price))
            throw JsonError(fmt::format("{} needs {}", EnumName(facility.Type), price));
        return Count(facility.levels.at(price).AsArray());
    }

    static Columns ColumnsOf(const FacilityPlan& facility, int levelCount) {
        Columns columns;
        for (const auto& [field, source] : facility.levels) columns[field] = Series(source, levelCount);
        return columns;
    }

    // The rating at level L is L, up to the given level.
    static std::vector<double> Ratings(int levelCount, int highest) {
        std::vector<double> ratings;
        for (int level = 1; level <= levelCount; ++level) ratings.push_back(std::min(level, highest));
        return ratings;
    }

    // Prices come out round, and every level earns more than the one before, except that a 0 stays 0: a table
    // says so for a facility that earns nothing.
    Columns Scaled(Columns columns, double priceFactor) const {
        // With earnings of 0.1, the values 10 and 11 would both round to 1, so the second is
        // raised to 2. The count starts afresh for each field, and the smallest earning that isn't
        // 0 is 1.
        for (auto& [field, values] : columns) {
            double before = 0;
            for (double& value : values) {
                if (field == "UpCostCash") value = Tidy(value * priceFactor, 2);
                if (kEarnings.contains(field) && value != 0)
                    before = value = std::max(std::round(value * cinema.earnings), before + 1);
            }
        }
        return columns;
    }

    Columns BodyColumns(const DistrictPlan& district) const {
        const int levelCount = ListedLevels(district.body, "UpCostCash");
        Columns columns = ColumnsOf(district.body, levelCount);
        columns["Rating"] = Ratings(levelCount, levelCount);
        // The office sets the cash cap, which is the same in every cinema, and so are its prices.
        return Scaled(std::move(columns), district.Type == DistrictType::Office ? 1 : cinema.prices);
    }

    Columns PartColumns(const DistrictPlan& district, const FacilityPlan& part) const {
        // Holds the body level that each part level needs: 2 and 3 in the plan give 1, 1, 2, 2, 2.
        std::vector<double> bodyLevels;
        for (int i = 0; i < Count(plan.partLevelsPerBodyLevel); ++i)
            bodyLevels.insert(bodyLevels.end(), plan.partLevelsPerBodyLevel[i], i + 1);
        const int levelCount = Count(bodyLevels);

        Columns columns = ColumnsOf(part, levelCount);
        // Only money is multiplied by a curve; other fields stand as written. A share of 0.5 on
        // prices of 10, 20 and 30 gives 5, 10 and 15.
        for (auto& [field, shares] : columns) {
            if (field != "UpCostCash" && !kEarnings.contains(field)) continue;
            const std::vector<double> curve =
                Series(field == "UpCostCash" ? district.prices : district.earnings, levelCount);
            std::ranges::transform(shares, curve, shares.begin(), std::multiplies{});
        }
        // Comes after the shares, so that the price isn't multiplied by a curve. A price of 50
        // diamonds on 15 levels makes that column fourteen zeros and a 50, and the last cash price
        // 0.
        for (const auto& [currency, price] : part.topPrice) {
            columns["UpCostCash"].back() = 0;
            columns[currency].assign(levelCount, 0);
            columns[currency].back() = price;
        }
        columns["PreDistrictLevel"] = bodyLevels;
        // The top level adds no rating: 15 levels are rated 1 to 14 and then 14 again.
        columns["Rating"] = Ratings(levelCount, levelCount - 1);
        return Scaled(std::move(columns), cinema.prices);
    }

    // Level n is at index n - 1 of each column, and level 0 is the state before the first. The
    // values pass through JSON so that fields can be set by name.
    static FacilityLevelInfo LevelOf(const Columns& columns, int level) {
        Json fields = Json::Object{};
        for (const auto& [field, values] : columns) {
            const double value = level == 0 ? 0 : values[level - 1];
            // Fractions keep two decimals, so 0.126 becomes 0.13; all else becomes a whole number.
            fields[field] = kFractions.contains(field) ? std::round(value * 100) / 100 : std::round(value);
        }
        auto info = FromJson<FacilityLevelInfo>(fields, JsonRules::Strict);
        if (level > 0) return info;
        // In entry 0, a figure that the facility has stays 0 and one that it lacks becomes -1.
        ForEachField(info, [&](std::string_view field, auto& value) {
            if (!columns.contains(field) && !kNoFigures.contains(field)) value = -1;
        });
        // Replaces the 0 set above: a part needs its body at level 1 even before its own first
        // level.
        if (columns.contains("PreDistrictLevel")) info.PreDistrictLevel = 1;
        return info;
    }

    // A null district means a facility that stands alone, which gets district id 0 and no prefab.
    void AddFacility(int id, const FacilityPlan& facility, const Columns& columns, const DistrictData* district) {
        const int districtId = district ? district->Id : 0;
        const std::string name = facility.name.empty() ? EnumName(facility.Type) : facility.name;
        FacilityData row;
        row.Id = id;
        row.LevelId = cinema.id;
        row.Type = facility.Type;
        row.InitLevel = facility.InitLevel;
        // A screening room's body takes its name from the district, so it can't be one of the
        // singles.
        const bool isRoom = facility.Type == FacilityType::ScreeningRoomMainBody;
        // Pages tell the screening rooms apart by their main bodies' names.
        row.IDTName = isRoom ? district->IDTName : "Facility_Name_" + name;
        row.IDTDesc = "Facility_Desc_" + name;
        row.IconName = "facility_" + name;
        row.ControllerPrefab = districtId == 0 ? "" : name;
        row.SpawnStarChance = facility.SpawnStarChance;
        row.SpawnStarMaxCount = facility.SpawnStarChance > 0 ? plan.starsWaitingMax : 0;
        // All columns are equally long, so the first one gives the level count. The loop includes
        // it, as entry 0 comes on top.
        for (int level = 0; level <= Count(columns.begin()->second); ++level)
            row.LevelInfo.emplace_back(LevelOf(columns, level)).PreDistrictId = districtId;
        tables.TbFacilites.Add(std::move(row));
    }

    void AddDistrict(const DistrictPlan& district) {
        // A type with the value 1002 gets the number 3002 in cinema 3.
        const int number = cinema.id * 1000 + ToInt(district.Type) % 1000;
        DistrictData row;
        // Only the district's own id is swapped; its facilities are still numbered from the usual
        // number.
        row.Id = number == ToInt(DistrictType::ScreeningRoomLaser) ? kTutorialRoomId : number;
        row.LevelId = cinema.id;
        row.Type = district.Type;
        row.IDTName = fmt::format("District_Name_{}", ToInt(district.Type));
        row.IconName = row.PreviewIcon = fmt::format("district_{}", ToInt(district.Type));
        // Facilities are numbered in the order they are added, so the body gets 3002001 and the
        // first part 3002002. The row's id and name must be set by now, because AddFacility reads
        // them.
        const auto add = [&](const FacilityPlan& facility, const Columns& columns) {
            row.FacilityIds.push_back(number * 1000 + Count(row.FacilityIds) + 1);
            AddFacility(row.FacilityIds.back(), facility, columns, &row);
        };
        add(district.body, BodyColumns(district));
        if (!district.parts.empty()) {
            if (!plan.parts.contains(district.parts)) throw JsonError("no parts are named " + district.parts);
            for (const FacilityPlan& part : plan.parts.at(district.parts)) add(part, PartColumns(district, part));
        }
        // Moved last, since adding facilities fills its list of ids.
        tables.TbDistricts.Add(std::move(row));
    }

    const Plan& plan;
    const CinemaScale& cinema;
    Tables& tables;
};

}  // namespace

void AddDistricts(const Json& file, const Cinemas& cinemas, Tables& tables) {
    const Plan plan = FromJson<Plan>(file, JsonRules::Strict);
    for (const CinemaScale& cinema : cinemas) CinemaBuilder(plan, cinema, tables).Build();
}

}  // namespace Content
