/*
 * Reports a gift of cash or diamonds that has already been paid, then flies particles to the main
 * info bar and broadcasts the counter's name when they land. Nothing is added to the player's
 * balance here.
 */
#include "progression/sign_in/gift_flight.h"

#include "data/config/enums.h"
#include "framework/core/messenger.h"
#include "store/analytics/analytics_util.h"
#include "ui/main/fly/fly_item_manager.h"

namespace Pellix {
namespace {

void FlyToInfoBar(FlyItemType particle, std::string counter) {
    // The name is captured by copy, so the callback still has it after this function has returned.
    PellixFlyItemManager::Instance()->FlyFullScreenParticleToMainInfoBar(
        particle,
        Callback<>::Unowned([counter] { Messenger<std::string>::Broadcast("OnParticleItemsFlyDone", counter); }));
}

}  // namespace

void FlyGift(const RewardResult& gift, const std::string& cashSource, std::string_view diamondSource) {
    if (gift.type == CommonRewardType::Cash) {
        AnalyticsUtil::EasCashGet(gift.resultValue, cashSource);
        FlyToInfoBar(FlyItemType::ParticleCash, "Cash");
    } else if (gift.type == CommonRewardType::Diamond) {
        AnalyticsUtil::EasDiamondGet(gift.resultValue, diamondSource);
        FlyToInfoBar(FlyItemType::ParticleDiamond, "Diamond");
    }
}

}  // namespace Pellix
