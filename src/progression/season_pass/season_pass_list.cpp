/*
 * Fills the recycled rows of the season pass and marks how far the player has come. LoadData
 * counts the rows and reloads the list, which gets its rows from GetCellView.
 */
#include "progression/season_pass/season_pass_list.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "progression/season_pass/season_pass_reward_button.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSeasonPassRewardCellItem);
REGISTER_COMPONENT(PellixSeasonPassScrollerController);

void PellixSeasonPassRewardCellItem::SetData(int dataIndex) {
    index = dataIndex;
    const bool isHeading = index <= 0;
    // Rows are one ahead of the reward list, as row 0 is the heading. Its level of -1 lies below
    // any level the player can have reached.
    const int level = isHeading ? -1 : CinemaRow().SeasonPassRewardList().at(index - 1)->Level;
    const int reached = CinemaRecord().CurrentSeasonLevel;
    TopPanel->SetActive(isHeading);
    Item->SetActive(!isHeading);
    bottomLine->SetActive(level == reached);
    // With level 3 reached, the row of level 2 gets both parts of the line, that of level 3 the
    // top part and bottomLine, and that of level 4 none.
    verticalLineTop->SetActive(level <= reached);
    verticalLineBottom->SetActive(level < reached);
    if (isHeading) return;

    levelText->SetText(level);
    levelText->SetColor(level <= reached ? kWhite : lockedColor);
    Level->SetSprite(level <= reached ? bgGetLevelSprite : bgNotGetLevelSprite);
    freeButton->RefreshState(index - 1, false);
    paidButton->RefreshState(index - 1, true);
}

void PellixSeasonPassScrollerController::LoadData() {
    numberOfCells = Count(CinemaRow().SeasonPassRewardList()) + 1;
    Scroller().ReloadData();
    // At level 0 the target would be -1, so it is held at the heading.
    Scroller().JumpToDataIndex(std::clamp(CinemaRecord().CurrentSeasonLevel - 1, 0, numberOfCells - 1), {0.5f, 0.5f});
}

Ref<CellView> PellixSeasonPassScrollerController::GetCellView(RecyclingList& list, int dataIndex) {
    const auto cell = list.GetCellView<PellixSeasonPassRewardCellItem>(levelCellViewPrefab);
    cell->Object().SetName("Cell " + std::to_string(dataIndex));
    cell->SetData(dataIndex);
    return cell;
}

}  // namespace Pellix
