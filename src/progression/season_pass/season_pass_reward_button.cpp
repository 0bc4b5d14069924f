/*
 * Shows one reward of the season pass and carries out its claim. RefreshState ties the button to a
 * row and a track, and its state is then worked out from the cinema's record whenever it is
 * needed. A click claims the reward, opens the offer of the paid pass, or shows a bubble that
 * describes it. A claim is marked first and granted by type; then the season state, the page and
 * the save follow in that order.
 */
#include "progression/season_pass/season_pass_reward_button.h"

#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/season_pass/season_pass_manager.h"
#include "progression/season_pass/season_pass_pages.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/rewards/reward_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/boxes/shop_open_box_page.h"
#include "store/shop/shop_info_bar.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/report/triple_cash_page.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSeasonPassRewardButton);

namespace {

using enum CommonRewardType;

constexpr int kMostFlyingKeys = 10;
constexpr float kTripleOfferRating = 100;

// Returns a reference into the record, so a Claim made through it changes the saved data itself.
// The tracks are kept apart: claiming level 3 on the free one leaves level 3 of the paid one open.
SeasonReward& ClaimsOf(bool isPaid) {
    return isPaid ? CinemaRecord().PaidSeasonReward : CinemaRecord().FreeSeasonReward;
}

// The text shows the collection's first buff value cut to a whole number, so 12.7 reads as 12.
std::string CollectionText(int id) {
    return Loc::GetModelText("SeasonPass_NewMarketing_Des",
                             TruncToInt(TableManager::TbCollection().GetById(id).BuffValue.at(0)));
}

// The cap limits just the flight: 25 keys add 25 to the record, but 10 fly.
void GrantKeys(KeyType kind, FlyItemType flight, int count, Vec3 from) {
    SaveRecord().AddKeyCount(kind, count);
    PellixFlyItemManager::Instance()->FlyFromWorldPos(flight, from, std::clamp(count, 0, kMostFlyingKeys));
}

void GrantMovie(int id) {
    using BoxMode = PellixShopOpenBoxPage::BoxMode;
    // Gained before the reveal, which is handed the movie's record.
    PellixMoviesManager::Instance()->GainMovie(id);
    const bool isBest = MovieFacts(id).Row().QualityId == ToInt(MovieQualityType::SPlus);
    PellixShopOpenBoxPage::Reveal(MovieFacts(id).Record(), isBest ? BoxMode::SuperRarePlusBox : BoxMode::Movie);
}

// The callers add the amount to the record before they start the flight, so the particles are for
// show and the balance doesn't wait for them to land.
void FlyTo(FlyItemType particle, const Ref<GameObject>& counter, Callback<> onLanded) {
    PellixFlyItemManager::Instance()->FlyParticleFromWorldPos(particle, counter->Position(), std::move(onLanded));
}

}  // namespace

void PellixSeasonPassRewardButton::OnCreate() { rewardButton->OnClick(this, &PellixSeasonPassRewardButton::OnClick); }

void PellixSeasonPassRewardButton::RefreshState(int index, bool isPaidTrack) {
    // The index is the row's place in the list. It isn't kept, as the fields copied below are
    // enough for later clicks.
    const SeasonPassRewardData& row = *CinemaRow().SeasonPassRewardList().at(index);
    isPaid = isPaidTrack;
    level = row.Level;
    reward = isPaid ? Reward{row.PaidRewardType, row.PaidRewardCount, row.PaidRewardId, row.PaidRewardDesc}
                    : Reward{row.FreeRewardType, row.FreeRewardCount, row.FreeRewardId, row.FreeRewardDesc};
    RefreshRewardState();
}

SeasonPassRewardState PellixSeasonPassRewardButton::State() const {
    // Locked covers two cases: a level not reached yet, and a paid reward without the pass.
    // OnClick has to tell them apart itself. Claims are looked up just when neither holds.
    if (CinemaRecord().CurrentSeasonLevel < level || NeedsPaidPass()) return SeasonPassRewardState::Locked;
    return ClaimsOf(isPaid).IsClaimed(level) ? SeasonPassRewardState::Claimed : SeasonPassRewardState::CanClaim;
}

bool PellixSeasonPassRewardButton::NeedsPaidPass() const { return isPaid && !CinemaRecord().IsPaidPassEnable; }

void PellixSeasonPassRewardButton::RefreshRewardState() {
    // Closes a bubble left open from before, whose text may belong to another row.
    bubble->SetActive(false);
    bgIcon->SetSprite(isPaid ? bgPaidSprite : bgFreeSprite);
    // A collection has no amount to show, cash uses the game's money format, and other types get a
    // plain number.
    rewardCountText->SetText(reward.type == Collection  ? ""
                             : reward.type == CashFixed ? PellixUIManager::GetMoneyStr(reward.count)
                                                        : Format("{0:N0}", reward.count));
    ShowIcon();
    // The lock stands for the missing pass alone. A free reward whose level isn't reached yet
    // shows none of the three tips.
    lockedTip->SetActive(NeedsPaidPass());
    claimedTip->SetActive(State() == SeasonPassRewardState::Claimed);
    canClaimTip->SetActive(State() == SeasonPassRewardState::CanClaim);
    canClaimTip->SetSprite(isPaid ? "goldpass_btn02" : "goldpass_btn01");
}

void PellixSeasonPassRewardButton::ShowIcon() {
    const bool isMovie = reward.type == Movie;
    rewardIcon->SetActive(!isMovie);
    rewardMovieIcon->SetActive(isMovie);
    (isMovie ? rewardMovieIcon : rewardIcon)
        ->SetSprite(PellixRewardManager::Instance()->GetSeasonPassRewardIcon(reward.type, reward.id));
    // Looked up for movies alone, because for other types the ID doesn't name a movie.
    if (isMovie) movieRankIcon->SetSprite(MovieFacts(reward.id).Quality().LetterIcon);
}

void PellixSeasonPassRewardButton::OnClick() {
    // Runs before the state is checked, so a click that claims or opens the offer also closes the
    // last bubble. A second click on the same button closes its bubble and opens it again.
    if (lastClickedButton) lastClickedButton->bubble->SetActive(false);
    lastClickedButton = this;
    PellixUIBasePage::PlayClickSound();
    if (State() == SeasonPassRewardState::CanClaim) {
        ClaimReward();
    } else if (NeedsPaidPass() && CinemaRecord().CurrentSeasonLevel >= level) {
        // For a paid reward whose level is reached, so that buying the pass would open it at once.
        // Below that level the click falls through to the description.
        PellixUIManager::Open(UIConfig::Instance()->SeasonPassBuyPage);
    } else if (!reward.desc.empty()) {
        bubbleTipText->SetText(reward.type == Collection ? CollectionText(reward.id) : Loc::GetText(reward.desc));
        bubble->SetActive(true);
    }
}

void PellixSeasonPassRewardButton::ClaimReward() {
    // Marked before anything is granted, so State already answers Claimed when the page refreshes
    // and a further click can't claim again.
    ClaimsOf(isPaid).Claim(level);
    if (!isPaid) OfferTriple();
    Grant();
    AnalyticsUtil::OnGetSeasonPassReward(std::to_string(level), isPaid);
    // Brought up to date before the page redraws. The save comes last, so it takes in the claim,
    // the reward and the season's state.
    PellixSeasonPassManager::Instance()->UpdateSeasonState();
    Page()->Refresh();
    PellixRecordManager::Instance()->Save();
}

// Just makes the offer. The reward itself is given by Grant, whether or not the offer opens.
void PellixSeasonPassRewardButton::OfferTriple() const {
    // Asked first, since asking counts the claim.
    if (!CinemaRecord().isPopSeasonPassTripleAD() || reward.type == Diamond) return;
    // The rating must be above the limit: exactly 100 makes no offer.
    if (!PellixTripleCashPage::CanTriple(reward.type) || CinemaTotal(FacilityDataType::Rating) <= kTripleOfferRating)
        return;
    const auto offer = PellixUIManager::Open<PellixTripleCashPage>(UIConfig::Instance()->TripleCashPage);
    offer->SetSeasonPassRewardValue(reward.count, reward.type);
    offer->isFromTaskPage = false;
}

void PellixSeasonPassRewardButton::Grant() const {
    PellixShopInfoBar* const bar = &Page()->InfoBar();
    const Vec3 here = bgIcon->GetRect().WorldPosition();
    switch (reward.type) {
        case Diamond:
            SaveRecord().AddDiamond(reward.count);
            AnalyticsUtil::EasDiamondGet(reward.count, "seasonpass");
            return FlyTo(FlyItemType::ParticleDiamond, bar->GetDiamondSparkParticleTransform(),
                         {bar, &PellixShopInfoBar::OnDiamondFlyDone});
        case CashFixed:
            CinemaRecord().AddCash(reward.count, false);
            AnalyticsUtil::EasCashGet(reward.count, "obtain_cash_seasonpass");
            return FlyTo(FlyItemType::ParticleCash, bar->GetCashSparkParticleTransform(),
                         {bar, &PellixShopInfoBar::OnCashFlyDone});
        case KeyNormal: return GrantKeys(KeyType::Normal, FlyItemType::KeyNormal, reward.count, here);
        case KeyRare: return GrantKeys(KeyType::Rare, FlyItemType::KeyRare, reward.count, here);
        case KeySuperRare: return GrantKeys(KeyType::SuperRare, FlyItemType::KeySuperRare, reward.count, here);
        case Movie: return GrantMovie(reward.id);
        case GoldCoin: return SaveRecord().AddGoldCoin(reward.count);
        case Collection:
            SaveRecord().UnlockCollection(reward.id);
            // Follows the unlocking, so that the buffs are synchronised with the new collection in
            // the record.
            PellixBuffManager::Instance()->SynBuffValues();
            return Page()->ShowTip(CollectionText(reward.id));
        // A new reward type needs its own case above, since ClaimReward has already marked the
        // claim by the time this is reached.
        default: return;
    }
}

// Searched for among the parents at each call. Callers use the result without a check, so the
// button must sit below a season pass page.
Ref<PellixSeasonPassPage> PellixSeasonPassRewardButton::Page() const {
    return Object().GetComponentInParent<PellixSeasonPassPage>();
}

}  // namespace Pellix
