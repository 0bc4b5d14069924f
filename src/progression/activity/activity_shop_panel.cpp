/*
 * Turns the event's offers into rows of cells and lets the player buy from them. The panel cuts
 * the manager's offer list into rows as the recycling list asks for them, a row hands ids to its
 * cells, and a cell looks its offer up in the table and draws it. The manager decides whether a
 * purchase goes through, and the cell then presents the reward. Cells redraw on the bought message
 * and recheck their button on the cash message.
 */
#include "progression/activity/activity_shop_panel.h"

#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/activity/activity_page.h"
#include "progression/prizes.h"
#include "simulation/game/current.h"
#include "store/boxes/shop_open_box_page.h"
#include "ui/management/collection/collect_movie_info_page.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

REGISTER_COMPONENT(PellixActivityShopCell);
REGISTER_COMPONENT(PellixActivityShopCellView);
REGISTER_COMPONENT(PellixActivityShopPanel);

namespace {

constexpr int kUnlimited = -1, kInRow = PellixActivityShopCellView::kOffersInRow;

const std::vector<int>& Offers() { return PellixActivityManager::Instance()->ShowedShopItemList; }
// Meaningful for limited offers alone: with Times at kUnlimited and 2 bought it gives -3.
// UpdateCanCost tests for kUnlimited first, and UpdateUI hides the label that would show such a
// number.
int TimesLeft(const ActivityShop& offer) { return offer.Times - SaveRecord().GetActivityShopBuyTimes(offer.Id); }

int BoxFor(MovieQualityType quality) {
    switch (quality) {
        case MovieQualityType::B: return 1;
        case MovieQualityType::A:
        case MovieQualityType::S: return 2;
        case MovieQualityType::SPlus: return 3;
        default: return 0;
    }
}

void RevealMovie(MovieFacts movie) {
    const auto box = PellixUIManager::Open<PellixShopOpenBoxPage>(UIConfig::Instance()->ShopOpenBoxPage);
    box->SetData(movie.Record());
    box->SetMode(PellixShopOpenBoxPage::BoxMode::Movie);
    box->PlayOpenBoxAnim(BoxFor(movie.Quality().MovieQualityType()));
}

}  // namespace

// The bought message reaches all listening cells, not just the one pressed, because spending
// tokens can change what the other offers' buttons allow.
void PellixActivityShopCell::OnCreate() {
    buyBtn->OnClick(this, &PellixActivityShopCell::OnBuyBtnPressed);
    movieInfoBtn->OnClick(this, &PellixActivityShopCell::OnMoveInfoBtnPressed);
    Messenger<int>::AddListener("OnActivityShopItemBought", this, &PellixActivityShopCell::UpdateUI);
    Messenger<int>::AddListener("OnCashUpdate", this, &PellixActivityShopCell::UpdateCanCost);
}

// Cells are recycled, so this can replace an earlier offer. An id with no row leaves data null,
// and UpdateUI then returns at once.
void PellixActivityShopCell::SetData(int id) {
    data = TableManager::TbActivityShop().GetOrDefault(id);
    Object().SetName("offer" + std::to_string(id));
    UpdateUI();
}

void PellixActivityShopCell::UpdateUI() {
    if (!data) return;
    costText->SetText(data->CostValue);
    costIcon->SetSprite(PellixActivityPage::TokenOf(data->CostType));
    backdrop->SetSprite(data->CostType == ActivityType::Daily ? dailyBackdrop : challengeBackdrop);

    // RewardValue is a movie's id for a movie and an amount for the other kinds, so the two
    // branches must not be mixed.
    const bool isMovie = data->RewardType == ActivityShopRewardType::Movie;
    rewardIcon->SetActive(!isMovie);
    movieInfoBtn->SetActive(isMovie);
    if (isMovie) {
        poster->Show(data->RewardValue);
        rewardText->SetText(Loc::GetText(MovieFacts(data->RewardValue).Row().IdtName));
    } else {
        const RankRewardType kind = Prizes::KindOf(data->RewardType);
        rewardIcon->SetSprite(mainSprites.at(ToInt(kind)));
        rewardText->SetText((kind == RankRewardType::Cash ? "" : "x ") + Prizes::Label(kind, data->RewardValue));
    }
    limitLayer->SetActive(data->Times != kUnlimited);
    limitText->SetText(Format("{0}/{1}", TimesLeft(*data), data->Times));
    UpdateCanCost();
}

// The button needs stock, enough to pay with, and a reward that would not be wasted. An offer with
// Times 3 that was bought 3 times has 0 left and stays disabled whatever the player holds.
void PellixActivityShopCell::UpdateCanCost() {
    if (!data || !IsLive()) return;
    const bool isInStock = data->Times == kUnlimited || TimesLeft(*data) > 0;
    buyBtn->SetInteractable(isInStock && PellixActivityManager::CheckShopItemCost(*data) &&
                            !PellixActivityManager::WouldBeWasted(*data));
}

void PellixActivityShopCell::OnBuyBtnPressed() {
    PellixUIBasePage::PlayClickSound();
    // A refused purchase ends here, so nothing is celebrated that was not bought.
    if (!PellixActivityManager::Instance()->BuyShopItem(data->Id)) return;
    if (data->RewardType == ActivityShopRewardType::Movie) return RevealMovie(MovieFacts(data->RewardValue));
    Object().GetComponentInParent<PellixActivityPage>()->Celebrate(Prizes::KindOf(data->RewardType), data->RewardValue);
}

void PellixActivityShopCell::OnMoveInfoBtnPressed() {
    PellixUIBasePage::PlayClickSound();
    PellixCollectMovieInfoPage::Show(data->RewardValue, true);
}

// The span may run past this row: it holds the offers from here to the end of the list, and the
// number of cells sets how many are taken. Cells beyond the span are hidden, as a recycled row may
// have shown more offers before.
void PellixActivityShopCellView::SetData(std::span<const int> ids) const {
    for (int i = 0; i < Count(cellList); ++i) {
        cellList[i]->SetActive(i < Count(ids));
        if (i < Count(ids)) cellList[i]->SetData(ids[i]);
    }
}

// Rounds up so that a part-filled last row counts: 7 offers give (7 + 2) / 3 = 3 rows, and none
// give 2 / 3 = 0.
int PellixActivityShopPanel::GetNumberOfCells(RecyclingList&) { return (Count(Offers()) + kInRow - 1) / kInRow; }

Ref<CellView> PellixActivityShopPanel::GetCellView(RecyclingList& list, int dataIndex) {
    const auto row = list.GetCellView<PellixActivityShopCellView>(itemPrefab);
    // With 7 offers, row 2 starts at offer 6 and receives a single id, so its other two cells are
    // hidden.
    row->SetData(std::span(Offers()).subspan(dataIndex * kInRow));
    return row;
}

}  // namespace Pellix
