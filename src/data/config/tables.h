/*
 * Declares the table types and the set that holds one of each. Building a set from a loader walks
 * the FIELDS list twice: first each table is read from the file that its field name gives, then
 * ResolveRef links the rows. Field names and their order therefore carry meaning: a new name needs
 * a matching file, and a table must come after those whose resolved rows it builds on. To add a
 * table, give it a type, a member and a place in FIELDS.
 */
#pragma once

#include <cctype>
#include <functional>

#include "data/config/cinema_rows.h"
#include "data/config/movie_rows.h"
#include "data/config/progression_rows.h"
#include "data/config/table.h"

namespace Cfg::IdleGame {

// Enough for Loader, which just names it as a return type; code that calls or writes a loader
// needs the full header.
class ByteBuf;

using TbRandomName = Table<RandomName>;
using TbActivityTask = Table<ActivityTask>;
using TbActivityShop = Table<ActivityShop>;
using TbFacilites = Table<FacilityData>;
using TbFacilites_B = Table<FacilityData>;
using TbDistricts = Table<DistrictData>;
using TbLine = Table<LineData>;
using TbCars = Table<CarData>;
using TbBuses = Table<BusData>;
using TbPassengers = Table<PassengerData>;
using TbMovies = Table<MovieData>;
using TbMovieQualities = Table<MovieQualityData>;
using TbTasks = Table<TaskData>;
using TbTasks_B = Table<TaskData>;
using TbAdTasks = Table<AdTaskData>;
using TbSeasonPassReward = Table<SeasonPassRewardData>;
using TbSeasonPassConfig = Table<SeasonPassConfigData>;
using TbGachaBox = Table<GachaBoxData>;
using TbGiftPack = Table<GiftPackData>;
using TbAssistant = Table<AssistantData>;
using TbFund = Table<FundData>;
using TbEliteManager = Table<EliteManagerData>;
using TbCollection = Table<CollectionData>;
using TbSignIn = Table<SignInData>;
using TbOnlineTime = Table<OnlineTimeData>;
using TbSuperAcceleration = Table<SuperAccelerationData>;
using TbMovieElite = Table<MovieEliteData>;
using TbGoldCoinBuilding = Table<GoldCoinBuildingData>;
using TbExCash = Table<ExCashData>;
using TbMovieTask = Table<MovieTaskData>;
using DailyIncome = Table<DailyIncomeData>;
using MovieFragments = Table<MovieFragmentsData>;
using MovieTaskIDT = Table<MovieTaskIDTData>;
using TbRank = Table<RankData>;
using TbRankReward = Table<RankReward>;

// The cinemas, in the order in which they unlock.
class TbLevels : public Table<LevelData> {
public:
    // By position, not by id.
    const LevelData& Item(int index) const { return DataList().at(index); }
    // 0 for an unknown id.
    int GetIndexById(int id) const;
    // Sums the value of this type over the whole list of cinemas, not just one.
    float GetTotalDataValueCurLevel(FacilityDataType type) const;
};

// All the tables. Rows point at each other, so a set of tables stays where it was made.
class Tables {
public:
    using Loader = std::function<ByteBuf(const std::string& file)>;

    // Gives empty tables: nothing is read and no references are resolved.
    Tables() = default;
    // Lets exceptions from the loader through, so a half-read set never reaches the caller.
    explicit Tables(const Loader& loader);
    // Deleting the copies also keeps moves from being generated, so a set is held by pointer.
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    // TbMovies lies in "idlegame_tbmovies".
    static std::string FileName(std::string_view table) {
        std::string name = "idlegame_";
        // The file names are lower case throughout, so TbExCash becomes "idlegame_tbexcash".
        for (const char letter : table) name += static_cast<char>(std::tolower(letter));
        // The test looks at the capital B of the field name, before lowering: TbTasksB turns into
        // "idlegame_tbtasksb" and then "idlegame_tbtasks_b".
        return table.ends_with('B') ? name.insert(name.size() - 1, "_") : name;
    }
    // Runs after the last table is read, so that a row can refer to a table that comes later than
    // its own.
    void ResolveRef();

    IdleGame::TbRandomName TbRandomName;
    IdleGame::TbActivityTask TbActivityTask;
    IdleGame::TbActivityShop TbActivityShop;
    IdleGame::TbLevels TbLevels;
    IdleGame::TbFacilites TbFacilites;
    // Has the same row type as TbFacilites but its own file, "idlegame_tbfacilites_b".
    IdleGame::TbFacilites_B TbFacilitesB;
    IdleGame::TbDistricts TbDistricts;
    IdleGame::TbLine TbLine;
    IdleGame::TbCars TbCars;
    IdleGame::TbBuses TbBuses;
    IdleGame::TbPassengers TbPassengers;
    IdleGame::TbMovies TbMovies;
    IdleGame::TbMovieQualities TbMovieQualities;
    IdleGame::TbTasks TbTasks;
    IdleGame::TbTasks_B TbTasksB;
    IdleGame::TbAdTasks TbAdTasks;
    IdleGame::TbSeasonPassReward TbSeasonPassReward;
    IdleGame::TbSeasonPassConfig TbSeasonPassConfig;
    IdleGame::TbGachaBox TbGachaBox;
    IdleGame::TbGiftPack TbGiftPack;
    IdleGame::TbAssistant TbAssistant;
    IdleGame::TbFund TbFund;
    IdleGame::TbEliteManager TbEliteManager;
    IdleGame::TbCollection TbCollection;
    IdleGame::TbSignIn TbSignIn;
    IdleGame::TbOnlineTime TbOnlineTime;
    IdleGame::TbSuperAcceleration TbSuperAcceleration;
    IdleGame::TbMovieElite TbMovieElite;
    IdleGame::TbGoldCoinBuilding TbGoldCoinBuilding;
    IdleGame::TbExCash TbExCash;
    IdleGame::TbMovieTask TbMovieTask;
    IdleGame::DailyIncome DailyIncome;
    IdleGame::MovieFragments MovieFragments;
    IdleGame::MovieTaskIDT MovieTaskIDT;
    IdleGame::TbRank TbRank;
    IdleGame::TbRankReward TbRankReward;
    // The constructor and ResolveRef see just what is listed here; a member left out would stay
    // empty. TbFacilites has to stay ahead of TbDistricts.
    FIELDS(TbRandomName, TbActivityTask, TbActivityShop, TbLevels, TbFacilites, TbFacilitesB, TbDistricts, TbLine,
           TbCars, TbBuses, TbPassengers, TbMovies, TbMovieQualities, TbTasks, TbTasksB, TbAdTasks, TbSeasonPassReward,
           TbSeasonPassConfig, TbGachaBox, TbGiftPack, TbAssistant, TbFund, TbEliteManager, TbCollection, TbSignIn,
           TbOnlineTime, TbSuperAcceleration, TbMovieElite, TbGoldCoinBuilding, TbExCash, TbMovieTask, DailyIncome,
           MovieFragments, MovieTaskIDT, TbRank, TbRankReward);
};

}  // namespace Cfg::IdleGame
