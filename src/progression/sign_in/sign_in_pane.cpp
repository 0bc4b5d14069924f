/*
 * Shows the current week of sign-in gifts and pays today's, doubled after a video where the gift
 * allows it. The place in the week comes from the total number of sign-ins, not from the calendar.
 * The plain button and the video's callback both end in SignIn, which pays, records the day,
 * redraws and saves.
 */
#include "progression/sign_in/sign_in_pane.h"

#include "data/config/table_manager.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/sign_in/gift_flight.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "store/ads/ad_manager.h"
#include "store/ads/video_button.h"
#include "store/analytics/analytics_util.h"
#include "store/boxes/shop_open_box_page.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix {

REGISTER_COMPONENT(SignInDay);
REGISTER_COMPONENT(PellixSignInPageSignIn);

namespace {

using enum CommonRewardType;

constexpr int kWeek = 7, kFirstWeekId = 1001, kLaterWeekId = 2001;

// The gift of the sign-in that follows so many others.
const SignInData& GiftAfter(int signIns) {
    // The first seven sign-ins use ids 1001 to 1007; after that 2001 to 2007 repeat. So 3 earlier
    // sign-ins give 1004, 7 give 2001 and 16 give 2003.
    return TableManager::TbSignIn().GetById((signIns < kWeek ? kFirstWeekId : kLaterWeekId) + signIns % kWeek);
}

std::string GetValueText(CommonRewardType type, int value) {
    // For a movie the value is its id in the movie table, not an amount.
    if (type == Movie) return Loc::GetText(TableManager::TbMovies().GetById(value).IdtName);
    return "+" + PellixRewardManager::Instance()->GetRewardValueStr(type, value);
}

Sprite GetSprite(CommonRewardType type, int value) {
    return PellixRewardManager::Instance()->GetRewardIcon(type, value);
}

void GetReward(const SignInData& gift, bool isDouble) {
    // Doubling needs both the video and a gift marked for it, so a gift of 50 pays 100 only when
    // both hold.
    const int multiplier = isDouble && gift.Isdouble == 1 ? 2 : 1;
    const RewardResult result = PellixRewardManager::Instance()->ApplyReward(gift.RewardType, multiplier * gift.Value);
    // Each kind is shown in its own way: a movie is revealed on the box page, keys pop up as a
    // tip, and the rest goes to FlyGift, which acts only on cash and diamonds. The reward itself
    // has been applied by now.
    if (result.type == Movie)
        PellixShopOpenBoxPage::Reveal(*PellixMoviesManager::GetMovieRecordData(result.rawValue));
    else if (result.type == KeyNormal || result.type == KeyRare || result.type == KeySuperRare)
        PellixTipsPopManager::Instance()->PopIconText(GetSprite(result.type, 0),
                                                      GetValueText(result.type, result.resultValue));
    else
        FlyGift(result, "sign_in", "signin");
}

}  // namespace

void SignInDay::Show(int day, const SignInData& gift, bool isToday, bool isClaimed) const {
    PellixUIManager::SetModelText(textTitle, day);
    textValue->SetText(GetValueText(gift.RewardType, gift.Value));
    const bool isMovie = gift.RewardType == Movie;
    // Each background has its own child named icon, and only the one being shown gets the sprite.
    bgIcon->SetActive(!isMovie);
    bgIconMovie->SetActive(isMovie);
    (isMovie ? bgIconMovie : bgIcon)
        ->Find("icon")
        ->GetComponent<Image>()
        ->SetSprite(GetSprite(gift.RewardType, gift.Value));
    frame->SetActive(isToday);
    mask->SetActive(isClaimed);
}

void PellixSignInPageSignIn::OnCreate() {
    btnGet->OnClick(this, [this] {
        PellixUIBasePage::PlayClickSound();
        SignIn(false);
    });
    // Both buttons run the same handler. UpdateStates shows at most one of them, depending on
    // isNoAds.
    btnAd->OnClick(this, &PellixSignInPageSignIn::OnAdClicked);
    btnSkipAd->OnClick(this, &PellixSignInPageSignIn::OnAdClicked);
}

void PellixSignInPageSignIn::UpdateDot() { dotSignIn->SetActive(!SaveRecord().isSignInToday); }

void PellixSignInPageSignIn::UpdateStates() {
    UpdateDot();
    const bool isSigned = SaveRecord().isSignInToday;
    const int total = SaveRecord().signInDaysTotal;
    // Once signed, the total already includes today, so today's index is one less. With 9 sign-ins
    // and none today, today is 9 and the week starts at 7, so the third gift is framed and two are
    // masked. After signing the total is 10, but today stays 9 and three are masked. A seventh
    // sign-in likewise keeps the finished week in view until the next day. The lower bound of 0
    // keeps the index from going negative.
    const int today = std::max(isSigned ? total - 1 : total, 0), weekStart = today - today % kWeek;
    for (int i = 0; i < Count(items); ++i)
        items[i]->Show(i + 1, GiftAfter(weekStart + i), weekStart + i == today, weekStart + i < total);

    btnGet->SetActive(!isSigned);
    btnGetted->SetActive(isSigned);
    // GiftAfter(total) is today's gift only while the player has not signed in; afterwards it
    // would be the next day's.
    const bool offersDouble = !isSigned && GiftAfter(total).Isdouble == 1;
    btnAd->SetActive(offersDouble && !SaveRecord().isNoAds);
    btnSkipAd->SetActive(offersDouble && SaveRecord().isNoAds);
    if (btnAd->IsActiveSelf()) VideoButton::On(btnAd).Follow(VideoComeSceneId::signIn, VideoButton::Look::Purple);
}

void PellixSignInPageSignIn::OnAdClicked() {
    PellixUIBasePage::PlayClickSound();
    // The press itself pays nothing; the doubled sign-in happens only in the callback.
    PellixAdManager::Instance()->ShowRewardVideo(VideoComeSceneId::signIn, {this, [this] { SignIn(true); }});
}

void PellixSignInPageSignIn::SignIn(bool isDouble) {
    // The plain button may have been pressed while a video was pending.
    if (SaveRecord().isSignInToday) return;
    // Must come before the record's SignIn, as the gift is chosen by the number of sign-ins before
    // this one.
    GetReward(GiftAfter(SaveRecord().signInDaysTotal), isDouble);
    SaveRecord().SignIn();
    AnalyticsUtil::OnSignIn();
    UpdateStates();
    PellixRecordManager::Instance()->Save();
}

}  // namespace Pellix
