/*
 * Opens offer and income pages with fixed sample values. Three of them are opened first and then
 * filled through the page that Open returns; the offline page is passed no value, so its data goes
 * into the save beforehand.
 */
#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "ui/main/offers/main_ad_pop_page.h"
#include "ui/main/report/triple_cash_page.h"

using namespace Pellix;

namespace Playtest {
namespace {

const PageSample extraCash("ExCashPage", [] {
    PellixUIManager::Open<PellixMainAdPopPage>(UIConfig::Instance()->ExCashPage)->SetValueText("+12.35K");
});

const PageSample quickPass("QuickPage", [] {
    PellixUIManager::Open<PellixMainAdPopPage>(UIConfig::Instance()->QuickPage)->SetValueModelText("60");
});

const PageSample triple("TripleCashPage", [] {
    const auto page = PellixUIManager::Open<PellixTripleCashPage>(UIConfig::Instance()->TripleCashPage);
    page->SetTaskRewardValue(500, TaskRewardType::Cash);
    page->isFromTaskPage = true;
});

const PageSample offline("OffLinePage", [] {
    // The pool of 135 minutes, two and a quarter hours, is put in the current level's record
    // before the page opens.
    PellixRecordManager::Data()->GetCurrentGameLevelRecordData().offLineTimePool = TimeSpan::FromMinutes(135);
    PellixUIManager::Open(UIConfig::Instance()->OffLinePage);
});

}  // namespace
}  // namespace Playtest
