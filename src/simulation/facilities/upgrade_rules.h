#pragma once

#include <optional>

#include "engine/time/date_time.h"
#include "framework/namespaces.h"

namespace Cfg::IdleGame {
enum class FacilityDataType : int;
struct DistrictData;
struct FacilityData;
struct LevelData;
}  // namespace Cfg::IdleGame

namespace PellixQuenby {
class RecordData;
}

namespace Pellix {

// What a facility's next level waits on besides its price: the main body it names at its level, its district not
// being built, the cinema's rating and spare power, and for a main body, no part left that it lets go higher. Read
// from the save and the tables alone, so any cinema can be asked, whether it is in play or not, and asking writes
// nothing to the save: a district that has no record yet reads as a new one.
class UpgradeRules {
public:
    // For the cinema in play the save is the truth: its districts end their constructions as they come due.
    static UpgradeRules InPlay(const RecordData& save, const LevelData& cinema) { return {save, cinema, {}}; }
    // A cinema not in play ends the constructions that have come due as it loads, so those read as ended.
    static UpgradeRules Away(const RecordData& save, const LevelData& cinema, DateTime now) {
        return {save, cinema, now};
    }

    // The saved level.
    int LevelOf(const FacilityData& facility) const;
    bool IsBuilding(const DistrictData& district) const;
    // Its main body's level, less the one being built.
    int FinishedLevelOf(const DistrictData& district) const;
    // The level whose price and conditions stand next: while the district is being built, the one in construction.
    int NextLevelOf(const FacilityData& facility) const;
    // Over the cinema's built districts at their saved levels, as its own totals count them.
    float Total(FacilityDataType stat) const;

    bool IsDistrictLevelEnough(const FacilityData& facility) const;
    bool IsPowerEnough(const FacilityData& facility) const;
    bool IsRankEnough(const FacilityData& facility) const;
    // True when no part of the district can go any higher until its main body does.
    bool IsAllFacilityMaxLevel(const DistrictData& district) const;
    // Every condition above that applies to it.
    bool IsConditionEnough(const FacilityData& facility) const;
    // The power a level takes; a new building comes with its first parts.
    int PowerNeededAt(const FacilityData& facility, int level) const;

private:
    UpgradeRules(const RecordData& save, const LevelData& cinema, std::optional<DateTime> now)
        : save(save), cinema(cinema), now(now) {}

    bool IsMainBody(const FacilityData& facility) const;
    float Rating() const;
    float SparePower() const;

    const RecordData& save;
    const LevelData& cinema;
    // Set for a cinema not in play.
    std::optional<DateTime> now;
    // Summed at first need: a reading is asked about many facilities at once.
    mutable std::optional<float> rating, sparePower;
};

}  // namespace Pellix
