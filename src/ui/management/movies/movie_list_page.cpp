/*
 * Runs the page that lists movies by quality. Opening it shows all qualities, and RefreshSelect
 * can then narrow the manager's selection and have the grid read it again. While the page is open
 * the info bar goes without its shortcuts, and once opening completes the camera renders only the
 * UI; OnClose undoes both.
 */
#include "ui/management/movies/movie_list_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/click_binding.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/movies/movies_manager.h"
#include "store/analytics/analytics_util.h"
#include "ui/management/movies/movie_list_cells.h"
#include "ui/management/movies/movie_poster.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieListPage);
REGISTER_HANDLER(PellixMovieListPage, RefreshSelect);

void PellixMovieListPage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    // This listener only makes the sound; the change of tab is done by RefreshSelect, registered
    // above as a handler.
    for (const Ref<Button>& tab : qualityTabs) tab->OnClick(this, [] { PlayClickSound(); });
    getMovieBtn->OnClick(this, &PellixMovieListPage::OnGetMovieClick);
    movieInfoBtn->OnClick(this, [] {
        PlayClickSound();
        PellixUIManager::Open(UIConfig::Instance()->MovieInfoDescPage);
    });
    OnOpenComplete.Add(this, [] { PellixCameraController::Instance()->OnlyRenderUI(); });
}

void PellixMovieListPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    RefreshSelect(kAllQualities);
    totalMovieCountText->SetText(
        Loc::GetModelText("Movie_Txt_Quantity", Count(PellixMoviesManager::Instance()->UnlockedMovieIds)));
    PageLinks::ShowInfoBar(false);
}

void PellixMovieListPage::OnClose() {
    PellixUIBasePage::OnClose();
    PageLinks::ShowInfoBar(true);
    PellixCameraController::Instance()->RenderDefault();
}

void PellixMovieListPage::OnCloseClick() {
    PellixUIBasePage::OnCloseClick();
    PageLinks::CheckReport();
}

void PellixMovieListPage::RefreshSelect(int qualityId) {
    // Tab 0 is for all qualities, so quality C lands on tab 1 and the id after it on tab 2.
    ShowChosenTab(qualityTabs, qualityId == kAllQualities ? 0 : 1 + qualityId - ToInt(MovieQualityType::C));
    // The selection must change before LoadData, which counts and draws whatever the manager then
    // holds.
    PellixMoviesManager::Instance()->SelectMoviedByQuailty(qualityId);
    pellixMovieListScrollerController->LoadData();
}

void PellixMovieListPage::RefreshActiveCellViews() const {
    pellixMovieListScrollerController->RefreshActiveCellViews();
}

void PellixMovieListPage::OnGetMovieClick() {
    PlayClickSound();
    // Skips this page's OnCloseClick and with it the CheckReport call made there.
    OnClose();
    PageLinks::OpenShopForMovies();
    AnalyticsUtil::OnShopEnter("movielist");
}

}  // namespace Pellix
