/*
 * Shows which movie grouping is in force and, on a different choice, writes it straight to the
 * collection manager, closes, and only then tells the opener through its callback.
 */
#include "ui/management/collection/collect_movie_sort_page.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "simulation/collection/collect_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCollectMovieSortPage);

namespace {

using enum CollectMovieSortType;
// Button i of `btnSorts` stands for entry i, so button 2 chooses A. Keep the two in step: `at`
// throws for a sixth button.
constexpr std::array kTypes{Unlocked, S, A, B, C};

CollectMovieSortType& Chosen() { return PellixCollectManager::Instance()->collectMovieSortType; }

}  // namespace

void PellixCollectMovieSortPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    CloseWith(btnCloseBg);
    for (int i = 0; i < Count(btnSorts); ++i) btnSorts[i]->OnClick(this, [this, i] { OnSortBtnClicked(i); });
}

void PellixCollectMovieSortPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    for (int i = 0; i < Count(btnSorts); ++i)
        btnSorts[i]->GetImage()->SetSprite(kTypes.at(i) == Chosen() ? "button_mid_1" : "button_mid_3");
}

void PellixCollectMovieSortPage::OnSortBtnClicked(int index) {
    PlayClickSound();
    if (Chosen() == kTypes.at(index)) return;
    Chosen() = kTypes[index];
    OnClose();
    onSortValueChanged();
}

}  // namespace Pellix
