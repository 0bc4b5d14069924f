/*
 * Turns a reward's kind and value into a grant, an amount, a picture or a term. ApplyReward adds
 * to the save record, the cinema's cash or the movie collection, and reports what came of it.
 * GetRewardValue is shared by the grant and the displayed text, so both convert cash in the same
 * way. The pictures and season pass terms all come from LookOf, which reads the movie table for a
 * single movie and kLooks for other kinds.
 */
#include "simulation/rewards/reward_manager.h"

#include "data/config/table_extensions.h"
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"

namespace Pellix {
namespace {

using enum CommonRewardType;

// How a kind of reward is shown. The season pass has pictures and words of its own for some.
struct RewardLook {
    CommonRewardType type;
    // These views own no text. They point to literals or, for a movie, into its table row, so a
    // look is valid only as long as that row.
    std::string_view icon, seasonIcon = {}, seasonTerm = {};
    // For a collection item: which one.
    int itemId = 0;
};

// LookOf takes the first entry that fits, so a kind needs one entry, except Collection, which has
// one for each item id.
constexpr RewardLook kLooks[] = {
    {Diamond, "gemIcon02", "icon_gem", "SeasonPass_Reward_Diamond"},
    {Cash, "icon_money_70"},
    {CashFixed, "icon_money_70", "icon_cash", "SeasonPass_Reward_Cash"},
    {KeyNormal, "key1", "icon_key3", "SeasonPass_Reward_Blue"},
    {KeyRare, "key2", "icon_key2", "SeasonPass_Reward_Purple"},
    {KeySuperRare, "key3", "icon_key1", "SeasonPass_Reward_Gold"},
    {GoldCoin, "icon_jinbi_70", "txz_huangjinbi_icon", "SeasonPass_Reward_GoldCoin"},
    {SuperAccItem1, "djjs_icon_1"},
    {SuperAccItem2, "zjjs_icon_1"},
    {SuperAccItem3, "gjjs_icon_1"},
    {SuperAccItem4, "cjjs_icon_1"},
    {NoAds, "icon_pop_noads"},
    {Film, "sp"},
    {Collection, "", "txz_ask_icon", "SeasonPass_Reward_Marketing", 9},
    {Collection, "", "txz_ask_icon_2", "SeasonPass_Reward_NewMarketing", 15},
    {Collection, "", "txz_ask_icon_3", "SeasonPass_Reward_Marketing3", 16},
};

RewardLook LookOf(CommonRewardType type, int value) {
    // For this kind the value is a movie id, not an amount, and the icon is the movie's own
    // preview.
    if (type == Movie) {
        const MovieData& movie = TableManager::TbMovies().GetById(value);
        const bool isBest = movie.QualityId == ToInt(MovieQualityType::SPlus);
        return {type, movie.PreviewIconName, {}, isBest ? "SeasonPass_Reward_GoldMovie" : "SeasonPass_Reward_Movie"};
    }
    // The value matters only for Collection: 15 picks the second of its entries, while 10 fits
    // none and ends in the bare look below.
    for (const RewardLook& look : kLooks)
        if (look.type == type && (type != Collection || look.itemId == value)) return look;
    return {type, {}};
}

Sprite SpriteNamed(std::string_view name) {
    // A kind without a picture gets a default Sprite and no lookup by name.
    return name.empty() ? Sprite{} : UIConfig::Instance()->GetSpriteByName(std::string(name));
}

// The position of a kind among those that follow `first`, such as the five movie qualities.
int Offset(CommonRewardType type, CommonRewardType first) { return ToInt(type) - ToInt(first); }

// The ids come back in the order granted, one for each copy. Draws are independent, so an id can
// repeat, and GainMovie then adds debris for it. The list is shorter than count if the quality has
// no movie to draw.
std::vector<int> GainRandomMovies(int qualityId, int count) {
    std::vector<int> movieIds;
    for (int gained = 0; gained < count; ++gained) {
        const MovieData* movie = TableExtensions::GetRandomMovieByQuality(TableManager::TbMovies(), qualityId);
        if (!movie) break;
        movieIds.push_back(movie->Id);
        PellixMoviesManager::Instance()->GainMovie(movie->Id);
    }
    return movieIds;
}

// True if it was owned already, and was paid out in diamonds instead.
bool GainAssistant(int id) {
    const AssistantData& row = TableManager::TbAssistant().GetById(id);
    const bool isOwned = SaveRecord().HasAssistant(id);
    if (isOwned)
        SaveRecord().AddDiamond(row.Diamond);
    else
        SaveRecord().AddAssistant(id);
    return isOwned;
}

}  // namespace

// What value means depends on the kind: an amount for currencies and keys, a number of draws for
// the movie qualities, an id for Assistant and Movie. NoAds and Fund ignore it and just set their
// flag, so granting them twice changes nothing more.
RewardResult PellixRewardManager::ApplyReward(CommonRewardType type, int value) {
    RecordData& record = SaveRecord();
    // Worked out before anything is granted, so the cash paid below is exactly the amount reported
    // to the caller.
    RewardResult result{type, value, GetRewardValue(type, value)};
    switch (type) {
        case Diamond: record.AddDiamond(value); break;
        case Cash: CinemaRecord().AddCash(result.resultValue, false); break;
        case KeyNormal: record.AddKeyCount(KeyType::Normal, value); break;
        case KeyRare: record.AddKeyCount(KeyType::Rare, value); break;
        case KeySuperRare: record.AddKeyCount(KeyType::SuperRare, value); break;
        case Assistant: result.isAssistantConvert = GainAssistant(value); break;
        case MovieC:
        case MovieB:
        case MovieA:
        case MovieS:
        case MovieSPlus:
            // MovieA lies two after MovieC, so 2 is added to quality C to reach A. This relies on
            // both enums listing the qualities in the same order without gaps.
            result.movieIds = GainRandomMovies(ToInt(MovieQualityType::C) + Offset(type, MovieC), value);
            break;
        case Movie: PellixMoviesManager::Instance()->GainMovie(value); break;
        case GoldCoin: record.AddGoldCoin(value); break;
        case SuperAccItem1:
        case SuperAccItem2:
        case SuperAccItem3:
        // Items count from 1: SuperAccItem3 has offset 2 and so adds to item 3.
        case SuperAccItem4: record.AddSuperAccelerationItem(1 + Offset(type, SuperAccItem1), value); break;
        case NoAds: record.isNoAds = true; break;
        case Fund: record.isFundUnlock = true; break;
        case Film: record.AddGeneralDebrisCount(value); break;
        // The result still carries the value here, so a filled result does not prove that
        // something was granted.
        default: break;
    }
    return result;
}

int PellixRewardManager::GetRewardValue(CommonRewardType type, int value) const {
    // Cash depends on the income at the time of the call, so an amount shown earlier can differ
    // from the one paid at the claim. CashFixed passes through unchanged.
    return type == Cash ? PellixDistrictsManager::Current->GetTotalProfitByRealTime(static_cast<float>(value)) : value;
}

std::string PellixRewardManager::GetRewardValueStr(CommonRewardType type, int value) const {
    if (type == Cash || type == CashFixed) return PellixUIManager::GetMoneyStr(GetRewardValue(type, value));
    return std::to_string(value);
}

Sprite PellixRewardManager::GetRewardIcon(CommonRewardType type, int value) const {
    return SpriteNamed(LookOf(type, value).icon);
}

Sprite PellixRewardManager::GetMovieTaskRewardIcon(CommonRewardType type, int value) const {
    // Tasks have pictures of their own for cash and diamonds; the other kinds use the common ones.
    if (type == Cash) return SpriteNamed("cash3");
    return type == Diamond ? SpriteNamed("gemIcon1") : GetRewardIcon(type, value);
}

Sprite PellixRewardManager::GetSeasonPassRewardIcon(CommonRewardType type, int value) const {
    const RewardLook look = LookOf(type, value);
    // Falls back to the common picture: Cash has no season icon and shows icon_money_70, while
    // Diamond shows icon_gem.
    return SpriteNamed(look.seasonIcon.empty() ? look.icon : look.seasonIcon);
}

std::string PellixRewardManager::GetSeasonPassRewardNavigationIdt(CommonRewardType type, int value) const {
    // Unlike the icon this has no fallback, so a kind without a season term gives an empty string.
    return std::string(LookOf(type, value).seasonTerm);
}

}  // namespace Pellix
