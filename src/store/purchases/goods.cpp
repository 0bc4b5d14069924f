/*
 * Translates product ids and redeem names into changes of the save record. GrantProduct picks a
 * path by the id's prefix: the season pass, a pack of movies the player chose, or else a gift pack
 * whose table rewards go one by one through GrantReward. GrantRedeemed works from names instead
 * and shares GrantKeysOrBoosts with the gift packs. Movies from a chosen pack or from kMoviesPack
 * are also left in lists on the movies manager.
 */
#include "store/purchases/goods.h"

#include <map>

#include "data/config/table_extensions.h"
#include "data/save/record_manager.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/movies/movies_manager.h"
#include "store/analytics/analytics_util.h"

namespace Pellix::Goods {
namespace {

using enum CommonRewardType;

constexpr std::string_view kMoviesPack = "LuckyMoviesPack";

// Names are matched exactly, in lower case. Diamonds, cash and gold coins are missing here because
// GrantRedeemed handles them itself.
const std::map<std::string, CommonRewardType> kRedeemableItems{
    {"normalkey", KeyNormal},         {"rarekey", KeyRare},
    {"superrarekey", KeySuperRare},   {"superaccitem1", SuperAccItem1},
    {"superaccitem2", SuperAccItem2}, {"superaccitem3", SuperAccItem3},
    {"superaccitem4", SuperAccItem4},
};

RecordData& Record() { return *PellixRecordManager::Data(); }
PellixMoviesManager& Movies() { return *PellixMoviesManager::Instance(); }

// The kinds of a family follow one another, so a kind's place in its family is a difference.
int PlaceAfter(CommonRewardType first, CommonRewardType type) { return ToInt(type) - ToInt(first); }

// A type outside both ranges changes nothing, which lets GrantReward use this as its default. Keys
// count from 0 and boosts from 1: KeyNormal becomes KeyType{0}, while SuperAccItem1 becomes item
// 1.
void GrantKeysOrBoosts(CommonRewardType type, int amount) {
    if (type >= KeyNormal && type <= KeySuperRare) Record().AddKeyCount(KeyType{PlaceAfter(KeyNormal, type)}, amount);
    if (type >= SuperAccItem1 && type <= SuperAccItem4)
        Record().AddSuperAccelerationItem(1 + PlaceAfter(SuperAccItem1, type), amount);
}

// An assistant is owned only once, so a repeat is paid out as the diamonds in its table row.
void GrantAssistant(int id) {
    const AssistantData& assistant = TableManager::TbAssistant().GetById(id);
    if (Record().HasAssistant(assistant.Id))
        Record().AddDiamond(assistant.Diamond);
    else
        Record().AddAssistant(assistant.Id);
}

// The movie kinds must run in the same order as the qualities, since MovieC maps to C and the rest
// follow by distance. A draw that finds no movie, or a GainMovie that returns null, is not
// repeated, so fewer than count may be gained.
void GrantRandomMovies(CommonRewardType type, int count, const std::string& iapId) {
    const int quality = ToInt(MovieQualityType::C) + PlaceAfter(MovieC, type);
    for (int i = 0; i < count; ++i) {
        const MovieData* movie = TableExtensions::GetRandomMovieByQuality(TableManager::TbMovies(), quality);
        const MovieRecordData* gained = movie ? Movies().GainMovie(movie->Id) : nullptr;
        if (gained && iapId == kMoviesPack) Movies().MoviesPackDataList.push_back(*gained);
    }
}

// A pack's cash is stated in minutes of profit, so its worth follows the current district's
// earnings at the time of the grant.
void GrantProfit(int minutes, const std::string& iapId) {
    const int cash = PellixDistrictsManager::Current->GetTotalProfitByRealTime(static_cast<float>(minutes));
    Record().GetCurrentGameLevelRecordData().AddCash(cash, true);
    AnalyticsUtil::EasCashGet(cash, "iap" + iapId);
}

// What the amount means depends on the type: a count for movies, minutes for Cash, an id for
// Assistant, and nothing for NoAds and Fund, which just set a flag.
void GrantReward(CommonRewardType type, int amount, const std::string& iapId) {
    if (type >= MovieC && type <= MovieSPlus) return GrantRandomMovies(type, amount, iapId);
    switch (type) {
        case Diamond: Record().AddDiamond(amount); return AnalyticsUtil::EasDiamondGet(amount, "iap", iapId);
        case Cash: return GrantProfit(amount, iapId);
        case Assistant: return GrantAssistant(amount);
        case GoldCoin:
            Record().AddGoldCoin(amount);
            return AnalyticsUtil::EasGoldCoinGet(amount, "obtain_goldcoin_purchase", iapId);
        case NoAds: Record().isNoAds = true; return;
        case Fund: Record().isFundUnlock = true; return;
        default: return GrantKeysOrBoosts(type, amount);
    }
}

void OnGiftPackReward(const std::string& iapId) {
    const GiftPackData* pack = TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId);
    if (!pack || pack->Rewards.empty()) return;
    // Emptied before the loop, so that the list ends up with the movies of this grant alone.
    if (iapId == kMoviesPack) Movies().MoviesPackDataList.clear();
    // A reward is a pair of floats: x is the type's number and y the amount, both rounded to
    // integers.
    for (const Vec2& reward : pack->Rewards)
        GrantReward(CommonRewardType{RoundToInt(reward.x)}, RoundToInt(reward.y), iapId);
}

// Slots with movie id 0 are empty and are skipped. The pack is a reference into the record, so the
// reset at the end clears the stored choice; it has to follow the loop, which still reads the
// slots.
void GrantChosenMovies(const std::string& iapId) {
    Movies().DiyMoviePackDataList.clear();
    DiyMoviePackInfo& pack = Record().GetDiyMoviePackInfo(iapId);
    for (const DiyMovieSlotInfo& slot : pack.diyMovieSlotInfos)
        if (const MovieRecordData* gained = slot.movieId != 0 ? Movies().GainMovie(slot.movieId) : nullptr)
            Movies().DiyMoviePackDataList.push_back(*gained);
    RecordData::ResetDiyMovieSlotInfos(pack);
}

}  // namespace

void GrantProduct(const std::string& iapId) {
    if (iapId.starts_with("SeasonPass"))
        PellixSeasonPassManager::Instance()->BuyPaidPass();
    else if (iapId.starts_with("FavesPick"))
        GrantChosenMovies(iapId);
    else
        OnGiftPackReward(iapId);
}

void GrantRedeemed(const std::string& name, int amount) {
    constexpr const char* kReason = "cdkey";
    if (name == "diamond") {
        Record().AddDiamond(amount);
        AnalyticsUtil::EasDiamondGet(amount, kReason);
    } else if (name == "cash") {
        // The amount is the cash itself, not minutes as in a gift pack: 500 here adds 500.
        Record().GetCurrentGameLevelRecordData().AddCash(amount, false);
        AnalyticsUtil::EasCashGet(amount, kReason);
    } else if (name == "goldcoin") {
        Record().AddGoldCoin(amount);
        AnalyticsUtil::EasGoldCoinGet(amount, kReason);
    } else if (kRedeemableItems.contains(name)) {
        GrantKeysOrBoosts(kRedeemableItems.at(name), amount);
    }
}

}  // namespace Pellix::Goods
