#pragma once

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "simulation/game/game_level_manager.h"

// Short names for what nearly every rule of the simulation reads.
namespace Pellix {

inline RecordData& SaveRecord() { return *PellixRecordManager::Data(); }
inline GameLevelRecordData& CinemaRecord() { return SaveRecord().GetCurrentGameLevelRecordData(); }
inline const LevelData& CinemaRow() { return *PellixGameLevelManager::CurrentLevelTableData; }
inline float CinemaTotal(FacilityDataType stat) { return CinemaRow().GetTotalDataValueCurLevel(stat); }
inline const GameConfig& Rules() { return *GameConfig::Instance(); }

}  // namespace Pellix
