#include "ui/main/hud/main_page.h"

#include "ui/main/hud/main_info_bar_page.h"
#include "ui/main/hud/season_pass_entrance.h"

// TODO(#9): everything in this file.
namespace Pellix {
Ref<PellixMainPage> PellixMainPage::Get() { return {}; }
void PellixMainPage::OnOpen() {}
void PellixMainPage::OnCreate() {}
void PellixMainPage::OnUpdate() {}
void PellixMainPage::UpdateButtonState() {}
void PellixMainPage::ResetOpenTime() {}
bool PellixMainPage::CheckStatisticsRewardPage() { return false; }
void PellixMainPage::MarkedReadyMovieTasks() {}
void PellixMainPage::SetBtnState(std::string_view, bool) {}
void PellixMainPage::SetAdBtnState(std::string_view, AdBtnState) {}
void PellixMainPage::ShowTaskFinger() {}
void PellixMainPage::HideTaskFinger() {}
Ref<PellixMainInfoBarPage> PellixMainInfoBarPage::Get() { return {}; }
void PellixMainInfoBarPage::OnOpen() {}
void PellixMainInfoBarPage::OnCreate() {}
void PellixMainInfoBarPage::OnUpdate() {}
void PellixMainInfoBarPage::SwitchButtonState(bool) {}
void PellixSeasonPassEntrance::RefreshState() {}
void PellixSeasonPassEntrance::OnCreate() {}
void PellixSeasonPassEntrance::OnUpdate() {}
}  // namespace Pellix
