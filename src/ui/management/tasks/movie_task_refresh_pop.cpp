/*
 * Puts a yes-or-no question to the player and passes the answer to the callback given to Ask. It
 * shows how many refreshes are left and the time until the next day, but changes neither.
 */
#include "ui/management/tasks/movie_task_refresh_pop.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieTaskRefreshPop);

void PellixMovieTaskRefreshPop::Ask(Callback<bool> onResult) {
    PlayClickSound();
    // The callback is stored on the page that Open returns, replacing the one from an earlier
    // question.
    PellixUIManager::Open<PellixMovieTaskRefreshPop>(UIConfig::Instance()->MovieTaskRefreshPop)->resultAction =
        std::move(onResult);
}

void PellixMovieTaskRefreshPop::OnCreate() {
    btnOk->OnClick(this, &PellixMovieTaskRefreshPop::OnOkClick);
    CloseWith(btnCancel);
}

void PellixMovieTaskRefreshPop::OnOpen() {
    PellixUIBasePage::OnOpen();
    const int left = SaveRecord().GetMovieTaskRefreshCountLeft();
    // With two of five refreshes left, the text is given "2/5".
    textDesc->SetText(
        Loc::GetModelText("FilmTask_Refresh_Tips", Format("{0}/{1}", left, Rules().MovieTaskRefreshDailyCount)));
    PellixUIManager::ChangeGreenButtonTextColorInteractable(btnOk, left > 0);
    OnUpdate();
}

void PellixMovieTaskRefreshPop::OnUpdate() {
    textCd->SetText(PellixUIManager::GetCDStringMin(SaveRecord().GetNextDayCd()));
}

void PellixMovieTaskRefreshPop::OnOkClick() {
    PlayClickSound();
    resultAction(true);
    // Closes through OnClose and not OnCloseClick, which would call the callback a second time,
    // with false.
    OnClose();
}

void PellixMovieTaskRefreshPop::OnCloseClick() {
    resultAction(false);
    PellixUIBasePage::OnCloseClick();
}

}  // namespace Pellix
