/*
 * Gives static access to one current set of tables, which is loaded on first use. The table
 * accessors go through Tables(), so the first of them to be called may read the files and throw
 * when they are bad. A later Init swaps the pointer: new calls see the new set, while references
 * taken earlier keep showing the old rows.
 */
#pragma once

#include "data/config/tables.h"

namespace Cfg::IdleGame {

// The game's way to its tables. Rows stay valid for the rest of the run.
class TableManager {
public:
    // Reads all tables anew. When that fails it throws, and the previous ones stand.
    static void Init();
    // The loader is called once per table with a name such as "idlegame_tbcars", without folder or
    // extension.
    static void Init(const IdleGame::Tables::Loader& loader);
    // The loader that Init() uses. It throws when the file cannot be read, and Init adds the path
    // to the message.
    static ByteBuf LoadByteBuf(const std::string& file);
    static bool IsLoaded() { return current != nullptr; }
    // Loads the tables if nobody has yet.
    static const IdleGame::Tables& Tables() {
        // After a failed Init the pointer is still null, so the next call tries again.
        if (!current) [[unlikely]]
            Init();
        return *current;
    }

    // Looks in TbFacilities, not in the separate TbFacilitesB.
    static const FacilityData& GetFacilityDataById(int id) { return TbFacilities().GetById(id); }

    // Inside this class the method names hide the table types of the same name, hence the
    // IdleGame:: before each type. TbFacilitesB and TbTasksB have no shortcut here and are reached
    // through Tables().
    static const IdleGame::TbRandomName& TbRandomName() { return Tables().TbRandomName; }
    static const IdleGame::TbActivityTask& TbActivityTask() { return Tables().TbActivityTask; }
    static const IdleGame::TbActivityShop& TbActivityShop() { return Tables().TbActivityShop; }
    static const IdleGame::TbLevels& TbLevels() { return Tables().TbLevels; }
    static const IdleGame::TbFacilites& TbFacilities() { return Tables().TbFacilites; }
    static const IdleGame::TbDistricts& TbDistricts() { return Tables().TbDistricts; }
    static const IdleGame::TbLine& TbLine() { return Tables().TbLine; }
    static const IdleGame::TbCars& TbCars() { return Tables().TbCars; }
    static const IdleGame::TbBuses& TbBuses() { return Tables().TbBuses; }
    static const IdleGame::TbPassengers& TbPassengers() { return Tables().TbPassengers; }
    static const IdleGame::TbMovies& TbMovies() { return Tables().TbMovies; }
    static const IdleGame::TbMovieQualities& TbMovieQualities() { return Tables().TbMovieQualities; }
    static const IdleGame::TbTasks& TbTasks() { return Tables().TbTasks; }
    static const IdleGame::TbAdTasks& TbAdTasks() { return Tables().TbAdTasks; }
    static const IdleGame::TbSeasonPassReward& TbSeasonPassReward() { return Tables().TbSeasonPassReward; }
    static const IdleGame::TbSeasonPassConfig& TbSeasonPassConfig() { return Tables().TbSeasonPassConfig; }
    static const IdleGame::TbGachaBox& TbGachaBox() { return Tables().TbGachaBox; }
    static const IdleGame::TbGiftPack& TbGiftPack() { return Tables().TbGiftPack; }
    static const IdleGame::TbAssistant& TbAssistant() { return Tables().TbAssistant; }
    static const IdleGame::TbFund& TbFund() { return Tables().TbFund; }
    static const IdleGame::TbEliteManager& TbEliteManager() { return Tables().TbEliteManager; }
    static const IdleGame::TbCollection& TbCollection() { return Tables().TbCollection; }
    static const IdleGame::TbSignIn& TbSignIn() { return Tables().TbSignIn; }
    static const IdleGame::TbOnlineTime& TbOnlineTime() { return Tables().TbOnlineTime; }
    static const IdleGame::TbSuperAcceleration& TbSuperAcceleration() { return Tables().TbSuperAcceleration; }
    static const IdleGame::TbMovieElite& TbMovieElite() { return Tables().TbMovieElite; }
    static const IdleGame::TbGoldCoinBuilding& TbGoldCoinBuilding() { return Tables().TbGoldCoinBuilding; }
    static const IdleGame::TbExCash& TbExCash() { return Tables().TbExCash; }
    static const IdleGame::TbMovieTask& TbMovieTask() { return Tables().TbMovieTask; }
    // In Tables this field and the next two lack the Tb prefix, and their file names follow the
    // field names.
    static const IdleGame::DailyIncome& TbDailyIncome() { return Tables().DailyIncome; }
    static const IdleGame::MovieFragments& TbMovieFragments() { return Tables().MovieFragments; }
    static const IdleGame::MovieTaskIDT& TbMovieTaskIDT() { return Tables().MovieTaskIDT; }
    static const IdleGame::TbRank& TbRank() { return Tables().TbRank; }
    static const IdleGame::TbRankReward& TbRankReward() { return Tables().TbRankReward; }

private:
    // Null until the first successful load. It does not own the set; the list inside Init does.
    static inline const IdleGame::Tables* current = nullptr;
};

}  // namespace Cfg::IdleGame
