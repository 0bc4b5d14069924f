/*
 * Fills a page with the progress held in the cloud's record and carries out the player's choice.
 * Either button first goes through Confirm, which runs KeepLocal or TakeCloud only on a yes. Both
 * of these end in Close, which lets start-up go on.
 */
#include "data/cloud/cloud_save_choose_page.h"

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "framework/utilities/extensions.h"
#include "progression/activity/activity_manager.h"
#include "progression/ranking/rank_manager.h"
#include "simulation/game/game_manager.h"
#include "store/app/app_manager.h"

namespace Pellix {
namespace {

// Hides the screen by scaling its width to zero, and does nothing when the scene has no such
// object.
void ShowLoadingScreen(bool show) {
    if (const Ref<GameObject> loading = Scenes::FindObject("LoadingUI"))
        TransformExtensions::SetLocalScaleX(*loading, show ? 1 : 0);
}

}  // namespace

REGISTER_COMPONENT(PellixCloudSaveChoosePage);

void PellixCloudSaveChoosePage::OnCreate() {
    btnLocal->OnClick(this, &PellixCloudSaveChoosePage::OnLocalClick);
    btnCloud->OnClick(this, &PellixCloudSaveChoosePage::OnCloudClick);
}

void PellixCloudSaveChoosePage::OnOpen() {
    PellixUIBasePage::OnOpen();
    // The page holds on to this record, so TakeCloud installs the same one whose figures were
    // shown.
    cloudData = AppManager::cachedStorage;
    const GameLevelRecordData& progress = cloudData->GetGameLevelRecordData(cloudData->maxUnlockedGameLevelID);
    const LevelData& cinema = TableManager::TbLevels().GetById(progress.GameLevelID);
    const int taskCount = Count(cinema.TaskList());
    cinema.TaskMapClear();
    // A record without a brief shows the defaults of an empty one.
    const GameBriefInformation brief = cloudData->gameBriefInformation.value_or(GameBriefInformation{});

    // Both counts are cast because integer division would give 0 until the last task: 3 of 12 has
    // to fill 0.25.
    iamgeProgress->SetFillAmount(static_cast<float>(progress.MaxNormalTaskIndex) / static_cast<float>(taskCount));
    txtMapTask->SetText(Format("{0}{1}/{2}", Loc::GetText("Save_Text_Task"), progress.MaxNormalTaskIndex, taskCount));
    txtMapName->SetText(Loc::GetText(cinema.NameIdt));
    txtGem->SetText(cloudData->diamond);
    txtMovie->SetText(brief.MoviesCount);
    txtMoney->SetText(PellixUIManager::GetMoneyStr(brief.DailyIncome));
    ShowLoadingScreen(false);
}

void PellixCloudSaveChoosePage::OnLocalClick() {
    Confirm("Save_Text_NewData_Desc", &PellixCloudSaveChoosePage::KeepLocal);
}
void PellixCloudSaveChoosePage::OnCloudClick() {
    Confirm("Save_Text_UseCloud_Desc", &PellixCloudSaveChoosePage::TakeCloud);
}

// The choice is a pointer to one of the page's own methods. On a no, nothing is called, so the
// page stays open and both records remain as they were.
void PellixCloudSaveChoosePage::Confirm(std::string_view question, void (PellixCloudSaveChoosePage::*choice)()) {
    PlayClickSound();
    const auto onAnswer = [this, choice](bool isSure) {
        if (isSure) (this->*choice)();
    };
    PellixUIManager::CommonPop(Loc::GetText(question), Loc::GetText("Common_Button_Confirm"),
                               Loc::GetText("Common_Button_Cancel"), {this, onAnswer}, "",
                               UIConfig::Instance()->GetSpriteByName("haoping_th_1"));
}

void PellixCloudSaveChoosePage::KeepLocal() {
    Close();
    PellixRecordManager::Instance()->Save();
}

void PellixCloudSaveChoosePage::TakeCloud() {
    // The discarded record's new day need not be one for the cloud's.
    PellixRankManager::Instance()->ForgetNewDay();
    PellixActivityManager::Instance()->ForgetNewDay();
    // The cloud's record becomes the current one before Init runs, so whatever looks it up through
    // the record manager meanwhile does not meet the discarded one.
    PellixRecordManager::SetData(cloudData);
    cloudData->Init(false);
    Close();
}

// Marks initialisation as over and brings back the loading screen that OnOpen hid, before the page
// itself closes.
void PellixCloudSaveChoosePage::Close() {
    PellixGameManager::Instance()->initOver = true;
    ShowLoadingScreen(true);
    OnClose();
}

}  // namespace Pellix
