/*
 * Shows the movie tasks as rows on one tab and the fragment exchange on the other, with counters
 * for fragments and money. Each opening has the manager mend the task list before the rows are
 * built from it. Purchases reload the rows, and fragment messages refresh the counters. While the
 * page is fully open the camera draws just the UI, and closing brings normal rendering back.
 */
#include "ui/management/tasks/movie_task_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/click_binding.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/game/current.h"
#include "tutorial/novice_manager.h"
#include "ui/main/hud/main_page.h"
#include "ui/management/fragments/exchange_fragmentation.h"
#include "ui/management/movies/movie_poster.h"
#include "ui/management/tasks/movie_task_cell_item.h"
#include "ui/management/tasks/movie_task_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieTaskPage);
REGISTER_HANDLER(PellixMovieTaskPage, SelectTab);

Ref<PellixMovieTaskPage> PellixMovieTaskPage::Get() {
    return PellixUIManager::GetPage<PellixMovieTaskPage>(UIConfig::Instance()->MovieTaskPage);
}

void PellixMovieTaskPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    AfterPurchase({this, &PellixMovieTaskPage::LoadData});
    Messenger<>::AddListener("OnMovieFragmentationUpdate", this, &PellixMovieTaskPage::RefreshFragmentation);
    // Switching at the end of the opening keeps the scene drawn while the page is still coming in.
    OnOpenComplete.Add(this, [] { PellixCameraController::Instance()->OnlyRenderUI(); });
    OnCloseComplete.Add(this, [this] {
        // Reading the flag also clears it, so the next ordinary close does not open the shop.
        if (std::exchange(isBoundForShop, false)) PellixUIManager::Open(UIConfig::Instance()->ShopPage, true);
    });
}

void PellixMovieTaskPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    Btn_leftButton->Press();
    LoadData();
    exchangeFragmentation->SetData();
    RefreshFragmentation();
}

void PellixMovieTaskPage::OnClose() {
    PellixUIManager::Open(UIConfig::Instance()->MainInfoBarPage);
    PellixUIBasePage::OnClose();
    if (const auto mainPage = PellixMainPage::Get()) mainPage->MarkedReadyMovieTasks();
    PellixCameraController::Instance()->RenderDefault();
}

void PellixMovieTaskPage::LoadData() {
    // Has to run before the list is read: in the tutorial it puts a new object in the first place,
    // and rows built earlier would show the old one.
    PellixMovieTaskManager::Instance()->CheckMovieTaskRecordDataValid(PellixNoviceManager::IsGuidePlaying());
    const auto& tasks = SaveRecord().movieTaskRecordDatas;
    // The lambda holds a copy of the list, so rows filled later still find the tasks of this load,
    // even if the record's list has changed since.
    ShowRows<PellixMovieTaskCellItem>(Count(tasks), [tasks](auto& row, int i) { row.SetData(tasks[i]); });
}

void PellixMovieTaskPage::RefreshFragmentation() {
    const RecordData& record = SaveRecord();
    FragmentationS->SetText(record.sGeneralDebrisCount);
    FragmentationA->SetText(record.aGeneralDebrisCount);
    FragmentationB->SetText(record.bGeneralDebrisCount);
    FragmentationC->SetText(record.cGeneralDebrisCount);
    FragmentationGneral->SetText(record.generalDebrisCount);
    Cash->SetText(PellixUIManager::GetMoneyStr(CinemaRecord().cash));
    diamond->SetText(PellixUIManager::GetMoneyStr(record.diamond));
    exchangeFragmentation->RefreshPage();
}

void PellixMovieTaskPage::SelectTab(int index) {
    ShowChosenTab(std::array{Btn_leftButton, Btn_rightButton}, index);
    paneTasks->SetActive(index == 0);
    exchangeFragmentation->Object().SetActive(index == 1);
}

// The flag is set before closing starts, because the handler for the completed close reads it. The
// selection page goes first, as it lies over this one.
void PellixMovieTaskPage::LeaveForShop() {
    isBoundForShop = true;
    PellixUIManager::Close(UIConfig::Instance()->MovieTaskSelectPage);
    OnClose();
}

}  // namespace Pellix
