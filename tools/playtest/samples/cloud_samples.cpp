/*
 * Opens the cloud save page against a made-up cloud record, which is filled in and put in the app
 * manager's shared slot before the page opens.
 */
#include "data/save/record_data.h"
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "store/app/app_manager.h"

using namespace Pellix;

namespace Playtest {
namespace {

const PageSample cloudSave("CloudSaveChoosePage", [] {
    const auto cloud = std::make_shared<RecordData>(RecordData::kCurrentVersion);
    cloud->maxUnlockedGameLevelID = 2;
    cloud->GetGameLevelRecordData(2).MaxNormalTaskIndex = 35;
    cloud->diamond = 1280;
    cloud->gameBriefInformation = {.DailyIncome = 2'450'000, .MoviesCount = 31};
    AppManager::cachedStorage = cloud;
    PellixUIManager::Open(UIConfig::Instance()->CloudSaveChoosePage);
});

}  // namespace
}  // namespace Playtest
