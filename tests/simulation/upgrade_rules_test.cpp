#include <fmt/format.h>

#include <map>

#include "data/storage/io_utils.h"
#include "playtest/session.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/facilities/upgrade_rules.h"
#include "simulation/game/current.h"
#include "support/testing.h"

namespace Pellix {
namespace {

std::vector<const FacilityData*> DistrictFacilities(const LevelData& cinema) {
    std::vector<const FacilityData*> facilities;
    for (const FacilityData* facility : cinema.FacilityList())
        if (facility->DistrictData()) facilities.push_back(facility);
    return facilities;
}

// Asking about a cinema that was never played must not make records for its districts: a save would then hold a
// cinema the player has not seen, as the rating sums of the pages do.
TEST(UpgradeRules, ReadingACinemaNotInPlayWritesNothingToTheSave) {
    Playtest::Session game({.skipTutorial = true});
    game.Run("ready");
    const LevelData& third = TableManager::TbLevels().GetById(3);
    for (const DistrictData* district : third.DistrictList()) SaveRecord().districtRecordData.erase(district->Id);
    const std::string before = IOUtils::SerializeObject(SaveRecord());

    const UpgradeRules rules = UpgradeRules::Away(SaveRecord(), third, DateTime::Now());
    int open = 0, asked = 0;
    for (const FacilityData* facility : DistrictFacilities(third)) {
        open += rules.IsConditionEnough(*facility);
        asked += rules.IsDistrictLevelEnough(*facility) + rules.IsPowerEnough(*facility) +
                 rules.IsRankEnough(*facility) + rules.IsAllFacilityMaxLevel(*facility->DistrictData());
    }
    EXPECT_EQ(IOUtils::SerializeObject(SaveRecord()), before);
    // A new cinema has its first buildings on offer, and not every level.
    EXPECT_GT(open, 0);
    EXPECT_LT(asked, 4 * Count(DistrictFacilities(third)));

    // The sums that the pages show do write, so the comparison above can tell.
    static_cast<void>(third.GetTotalDataValueCurLevel(FacilityDataType::Rating));
    EXPECT_NE(IOUtils::SerializeObject(SaveRecord()), before);
}

// What the reading says of a cinema not in play is what the game's own checks say once that cinema is loaded: the
// load gives first levels, and ends constructions that came due while it was away.
struct Answers {
    bool districtLevel, power, rank, partsAtTop, condition;
};

std::string ToString(const Answers& answers) {
    return fmt::format("district level {}, power {}, rating {}, parts at top {}, all {}", answers.districtLevel,
                       answers.power, answers.rank, answers.partsAtTop, answers.condition);
}

Answers AnswersOf(const UpgradeRules& rules, const FacilityData& facility) {
    return {rules.IsDistrictLevelEnough(facility), rules.IsPowerEnough(facility), rules.IsRankEnough(facility),
            rules.IsAllFacilityMaxLevel(*facility.DistrictData()), rules.IsConditionEnough(facility)};
}

Answers AnswersOf(const PellixFacilityController& facility) {
    return {facility.IsUpdateDistrictLevelEnough(), facility.IsUpdatePowerEnough(), facility.IsUpdateRankEnough(),
            facility.District->isAllFacilityMaxLevel(), facility.IsUpdateConditionEnough(true)};
}

struct Afar {
    const char* save;
    int cinema;
};

class ReadFromAfar : public testing::TestWithParam<Afar> {};

TEST_P(ReadFromAfar, AgreesWithTheGameOnceTheCinemaIsInPlay) {
    Playtest::Options options;
    options.skipTutorial = true;
    if (*GetParam().save) options.record = std::filesystem::path("tests/fixtures/saves") / GetParam().save;
    Playtest::Session game(options);
    game.Run("ready");
    ASSERT_NE(SaveRecord().currentGameLevelID, GetParam().cinema);

    const LevelData& cinema = TableManager::TbLevels().GetById(GetParam().cinema);
    const UpgradeRules rules = UpgradeRules::Away(SaveRecord(), cinema, DateTime::Now());
    std::map<int, Answers> afar;
    for (const FacilityData* facility : DistrictFacilities(cinema))
        afar.emplace(facility->Id, AnswersOf(rules, *facility));

    game.Run(fmt::format("cinema {}\nwait 1.5", GetParam().cinema));
    int open = 0, compared = 0;
    for (const auto& [id, facility] : PellixDistrictsManager::Current->FacilityControllers) {
        ASSERT_TRUE(afar.contains(id)) << id;
        const Answers near = AnswersOf(*facility);
        EXPECT_EQ(ToString(near), ToString(afar.at(id))) << "facility " << id;
        open += near.condition;
        ++compared;
    }
    EXPECT_EQ(compared, Count(afar));
    // Some levels are on offer and some are not, so both answers were compared.
    EXPECT_GT(open, 0);
    EXPECT_LT(open, compared);
}

INSTANTIATE_TEST_SUITE_P(Saves, ReadFromAfar,
                         testing::Values(Afar{"", 2}, Afar{"", 3}, Afar{"late_game.json", 1}, Afar{"late_game.json", 2},
                                         Afar{"late_first_cinema.json", 2}));

}  // namespace
}  // namespace Pellix
