/*
 * Opens the collection pages with fixed choices: the first movie of the config table, an opened
 * box, and tabs 2 and 3 of the main collection page. The tabs go through the page's own click
 * handler.
 */
#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "ui/management/collection/collect_movie_info_page.h"
#include "ui/management/collection/collect_open_box_page.h"
#include "ui/management/collection/collect_page.h"

using namespace Pellix;

namespace Playtest {
namespace {

const PageSample movie("CollectMovieInfoPage",
                       [] { PellixCollectMovieInfoPage::Show(TableManager::TbMovies().DataList().front().Id, true); });

const PageSample box("CollectOpenBoxPage", [] {
    const auto page = PellixUIManager::Open<PellixCollectOpenBoxPage>(UIConfig::Instance()->CollectOpenBoxPage);
    // Both calls act on the page that Open returned, so the box is opened only once its page
    // exists.
    page->OpenBox();
    page->ShowUIPane();
});

// The tabs that a fresh open does not show, as the player's tap on them shows them.
void OpenCollectTab(int tab) {
    PellixUIManager::Open<PellixCollectPage>(UIConfig::Instance()->CollectPage)->OnBtnClicked(tab);
}

const PageSample managers("CollectPage:managers", [] { OpenCollectTab(2); });
const PageSample items("CollectPage:items", [] { OpenCollectTab(3); });

}  // namespace
}  // namespace Playtest
