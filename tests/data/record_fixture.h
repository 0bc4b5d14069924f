/*
 * Gives a test the shipped content, an initialised time manager and a blank record in shared
 * singletons, before its body runs. What the helpers change there, the code under test sees at
 * once.
 */
#pragma once

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "engine/core/device.h"
#include "framework/core/time_manager.h"
#include "support/testing.h"

namespace Pellix {

// The shipped tables and a blank live record, with no cinema loaded.
class RecordFixture : public testing::Test {
protected:
    RecordFixture() {
        Testing::MountContent();
        TimeManager::Instance()->Init();
        PellixRecordManager::SetData(std::make_shared<RecordData>(RecordData::kCurrentVersion));
    }

    static RecordData& Record() { return *PellixRecordManager::Data(); }
    // Looked up at each call, so it follows a change of currentGameLevelID.
    static GameLevelRecordData& Cinema() { return Record().GetCurrentGameLevelRecordData(); }
    static GameConfig& Config() { return *GameConfig::Instance(); }
    static void Pass(double seconds) { Device::Current().Advance(seconds); }
    // Writes the wall clock's ticks directly, so negative seconds turn it back.
    static void MoveClock(double seconds) { Device::Current().unixTicks += TimeSpan::FromSeconds(seconds).ticks; }
    // A facility's level is kept under its district, which its table row names.
    static void SetLevel(int facilityId, int level) {
        const int districtId = TableManager::GetFacilityDataById(facilityId).DistrictData()->Id;
        Record().GetDistrictRecordDataByID(districtId).SetFacilityLevel(facilityId, level);
    }
};

}  // namespace Pellix
