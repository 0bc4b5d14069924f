/*
 * Fills a pack's view from its table row, and presents the pack once it is granted. Show reads
 * each reward as a pair, x for the type and y for the amount, and adds up the diamonds for
 * assistants already owned. Announce needs no instance and chooses the presentation by product id.
 */
#include "store/packs/pack_contents.h"

#include "data/config/table_extensions.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/rewards/reward_manager.h"
#include "store/boxes/shop_open_box_page.h"
#include "store/shop/offers.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix {

namespace {

using enum CommonRewardType;

std::string AmountText(CommonRewardType type, int amount) {
    if (type == NoAds) return Loc::GetText("Pack_NoAds");
    if (type == Cash) return "+" + PellixRewardManager::Instance()->GetRewardValueStr(Cash, amount);
    // An assistant's amount is its id, not a quantity, so assistant 3 is passed on as 1, while 50
    // diamonds stay 50.
    return "+" + PellixUIManager::GetDiamondStr(type == Assistant ? 1 : amount);
}

void ShowReward(const GameObject& cell, CommonRewardType type, int amount) {
    const Ref<Image> icon = Offers::Part<Image>(cell, "icon");
    // The range test relies on the movie types standing together in the enum, from MovieC to
    // MovieSPlus.
    if (type >= MovieC && type <= MovieSPlus)
        icon->SetSprite("pack_" + EnumName(type));
    else if (type == Assistant)
        icon->SetSprite(Format("pack_Assistant{0}", amount));
    else
        icon->SetSprite(PellixRewardManager::Instance()->GetRewardIcon(type, amount));
    Offers::Part<Text>(cell, "text")->SetText(AmountText(type, amount));
}

}  // namespace

REGISTER_COMPONENT(PackContents);

void PackContents::Show(const std::string& iapId) const {
    const GiftPackData& pack = *TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId);
    if (textDiscount && pack.Discount > 0)
        textDiscount->SetText(Rules().GetDiscountStr(static_cast<float>(pack.Discount)));
    for (int i = 0; i < Count(rewards); ++i) rewards[i]->SetActive(i < Count(pack.Rewards));

    int converted = 0;
    for (int i = 0; i < Count(pack.Rewards); ++i) {
        const CommonRewardType type{RoundToInt(pack.Rewards[i].x)};
        const int amount = RoundToInt(pack.Rewards[i].y);
        // A template may have no cells at all, but one that has some needs at least as many as the
        // row has rewards, or at throws.
        if (!rewards.empty()) ShowReward(*rewards.at(i), type, amount);
        if (type != Assistant) continue;
        const AssistantData& assistant = TableManager::TbAssistant().GetById(amount);
        if (textPerk) PellixUIManager::SetModelText(textPerk, assistant.Effect.y);
        // Two owned assistants worth 30 and 50 diamonds make the pane read +80.
        if (SaveRecord().HasAssistant(amount)) converted += assistant.Diamond;
    }
    if (!paneConvert) return;
    paneConvert->SetActive(converted > 0);
    Offers::Part<Text>(*paneConvert, "text")->SetText(Format("+{0}", converted));
}

void PackContents::Announce(const std::string& iapId) {
    if (iapId == "LuckyMoviesPack")
        PellixShopOpenBoxPage::RevealList(PellixMoviesManager::Instance()->MoviesPackDataList, iapId);
    else if (iapId == "Noads")
        Offers::SayThanks();
    else
        PellixTipsPopManager::Instance()->PopRewards(iapId);
}

}  // namespace Pellix
