/*
 * Shows how much a building has ready and lets the player claim it. SetReward chooses the icon and
 * the claim callback, SetValue keeps the amount and fills of the moment, and a click runs the
 * callback, plays the pop and sends particles to the main info bar.
 */
#include "ui/management/special_buildings/special_building_reward_pop.h"

#include "data/config/enums.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_base_page.h"
#include "framework/ui/ui_manager.h"
#include "ui/main/fly/fly_item_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSpecialBuildingRewardPop);

void PellixSpecialBuildingRewardPop::OnCreate() { btnOk->OnClick(this, &PellixSpecialBuildingRewardPop::OnClaimClick); }

void PellixSpecialBuildingRewardPop::SetReward(CommonRewardType type, Callback<> onClaim) {
    SetCallBack(std::move(onClaim));
    isCash = type == CommonRewardType::CashFixed;
    // Other rewards keep the icons the images already have.
    if (!isCash) return;
    imageIcon->SetSprite(spriteCash);
    imageIconPop->SetSprite(spriteCash);
}

std::string PellixSpecialBuildingRewardPop::AmountText() const {
    return isCash ? PellixUIManager::GetMoneyStr(rewardValue) : std::to_string(rewardValue);
}

void PellixSpecialBuildingRewardPop::SetValue(int value, float progress, float progressTime) {
    rewardValue = value;
    // With nothing to claim the button disappears; the fills and the count are still updated.
    btnOk->SetActive(value > 0);
    imageProgressBtn->SetFillAmount(progress);
    imageProgressTime->SetFillAmount(progressTime);
    textCount->SetText(AmountText());
}

void PellixSpecialBuildingRewardPop::ColletGoldCoin() {
    if (rewardValue <= 0) return;
    // Hidden at once, so it takes no second press until SetValue brings an amount above zero.
    btnOk->SetActive(false);
    onClaimed();
    textCountPop->SetText("+" + AmountText());
    animPanePop->SetActive(true);
    animPanePop->SetTrigger("pop");
}

void PellixSpecialBuildingRewardPop::OnClaimClick() {
    // ColletGoldCoin makes the same test, but without this one the sound and the flight would
    // still run for an empty claim.
    if (rewardValue <= 0) return;
    PellixUIBasePage::PlayClickSound();
    ColletGoldCoin();
    // Runs when the flight is done: listeners get the item type's name, and the pop is put away.
    const auto onLanded = [this] {
        Messenger<std::string>::Broadcast("OnParticleItemsFlyDone", EnumName(FlyItemType::ParticleGoldCoin));
        animPanePop->SetActive(false);
    };
    PellixFlyItemManager::Instance()->FlyFullScreenParticleToMainInfoBar(FlyItemType::ParticleGoldCoin,
                                                                         {this, onLanded});
}

}  // namespace Pellix
