/*
 * Opens the common pop-up, the diamond cost page and the ranking help. The common one takes ready
 * text, so its words are looked up here by term; the cost page is given its price after it opens.
 */
#include "data/settings/ui_config.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "progression/ranking/rank_pages.h"
#include "ui/main/popups/diamond_cost_page.h"

using namespace Pellix;

namespace Playtest {
namespace {

const PageSample commonPop("CommonPop", [] {
    PellixUIManager::CommonPop(Loc::GetText("Common_Tips_NoDiamonds"), Loc::GetText("Common_Button_Confirm"),
                               Loc::GetText("Common_Button_Cancel"), {}, Loc::GetText("Info_Title"));
});

const PageSample diamondCost("DiamondCostPage", [] {
    PellixUIManager::Open<PellixDiamondCostPage>(UIConfig::Instance()->DiamondCostPage)->DiamondInit(30);
});

// Its text comes from the chart that opens it.
const PageSample rankInfo("RankInfoPage", &PellixRankPage::OpenHelp);

}  // namespace
}  // namespace Playtest
