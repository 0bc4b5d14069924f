/*
 * Hands a row's data to a cell and has it redraw along with the cells nested in it, and draws the
 * section headings. A heading picks its icon and title by section, then asks for its remaining
 * time again on a timer of its own, apart from the redraws that the list or an event brings.
 */
#include "store/shop/shop_cell.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/game/current.h"
#include "store/shop/offers.h"
#include "store/shop/shop_page.h"

namespace Pellix {

void PellixShopPagePaneCellItem::SetData(PellixShopPagePaneData data) {
    row = std::move(data);
    // Only this cell receives the new row. Nested cells redraw with the row they already have, so
    // they must not expect the outer cell's product id in theirs.
    for (const auto& cell : Object().GetComponentsInChildren<PellixShopPagePaneCellItem>()) cell->UpdateStates();
}

void PellixShopPagePaneCellItem::RefreshIfShown() {
    if (Object().IsActiveInHierarchy()) UpdateStates();
}

Ref<PellixShopPage> PellixShopPagePaneCellItem::Shop() {
    return PellixUIManager::GetPage<PellixShopPage>(UIConfig::Instance()->ShopPage);
}

// A section's heading, with the time until its goods change.
class PellixShopPagePaneHeadCellItem : public PellixShopPagePaneCellItem {
    static constexpr float kTickSeconds = 0.5f;

    void UpdateStates() override {
        // The enum's value is the index, so both lists need an entry for each section in enum
        // order: DailyPack, at 2, takes the third. A list that is too short throws here.
        const auto section = static_cast<size_t>(row.shopPageId);
        imageIcon->SetSprite(sprites.at(section));
        textTitle->SetTerm(idts.at(section));
        ShowTimeLeft();
    }

    void OnUpdate() override {
        // Unscaled time keeps the countdown going while the game is paused. With frames of 0.25 s
        // the third one passes, at 0.75, since exactly 0.5 is not enough.
        if ((timer += Time::UnscaledDelta()) <= kTickSeconds) return;
        timer = 0;
        if (row.shopPageId != ShopPageId::SeasonPass) ShowTimeLeft();
    }

    void ShowTimeLeft() {
        const std::string left = TimeLeft();
        // An empty string means that there is no countdown, and hides the whole pane rather than
        // leaving an empty frame.
        paneCd->SetActive(!left.empty());
        textCd->SetText(left);
    }

    std::string TimeLeft() const {
        switch (row.shopPageId) {
            case ShopPageId::DiscountMovie: return Offers::Countdown(SaveRecord().GetShopwindowRefreshCd());
            case ShopPageId::DailyPack: return Offers::Countdown(SaveRecord().GetNextDayCd());
            case ShopPageId::SeasonPass:
                return CinemaRecord().IsPaidPassEnable ? ""
                                                       : PellixSeasonPassManager::Instance()->GetTimeRemainingString();
            default: return {};
        }
    }

    Ref<Image> imageIcon;
    Ref<Text> textTitle, textCd;
    Ref<GameObject> paneCd;
    // Both by section.
    std::vector<Sprite> sprites;
    std::vector<std::string> idts;
    FIELDS(imageIcon, textTitle, textCd, paneCd, sprites, idts);

    float timer = 0;
};

// A filler without content.
class PellixShopPagePaneEndCellItem : public PellixShopPagePaneCellItem {};

REGISTER_COMPONENT(PellixShopPagePaneHeadCellItem);
REGISTER_COMPONENT(PellixShopPagePaneEndCellItem);

}  // namespace Pellix
