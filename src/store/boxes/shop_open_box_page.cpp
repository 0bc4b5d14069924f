/*
 * Draws a movie from a paid box, or takes movies granted elsewhere, and shows them after a box
 * animation. The entry points open the page, then set the movie, the mode and the animation in
 * that order, because the animation depends on both the movie's quality and the mode. To open
 * another box the page takes the payment or plays a video, then runs OpenBox on itself, this time
 * without the drop. When a list is shown, each close steps to the next movie, and the page itself
 * closes after the last.
 */
#include "store/boxes/shop_open_box_page.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_player.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/build_config.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "progression/activity/activity_manager.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "store/ads/ad_manager.h"
#include "store/ads/video_button.h"
#include "store/analytics/analytics_util.h"
#include "store/boxes/box_payment.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

namespace {

using BoxMode = PellixShopOpenBoxPage::BoxMode;
using Page = PellixShopOpenBoxPage;

// Sizes the rows of the animation table and caps the index into the four result sounds, so those
// have to change together with it.
constexpr int kBestQualityIndex = 3;
// Lists whose purchase id starts with this do not announce a closed box when the page closes.
constexpr std::string_view kDiyPackPrefix = "FavesPick";

// By mode, then by quality.
constexpr std::string_view kAnimations[][kBestQualityIndex + 1] = {
    {"box4", "box4", "box4", "box4"},      // NormalBox
    {"box3", "box3", "box3_a", "box3"},    // RareBox
    {"box5", "box5", "box5_a", "box5_s"},  // SuperRareBox
    {"box3", "box3", "box3", "box3"},      // SuperRarePlusBox
    {"box4", "box4", "box4", "box4"},      // NormalFreeBox
    {"box3", "box3", "box3", "box3"},      // MovieList
    {"box4", "box4", "box3_a", "box5_s"},  // Movie
};

Ref<Page> OpenPage() { return PellixUIManager::Open<Page>(UIConfig::Instance()->ShopOpenBoxPage); }

}  // namespace

REGISTER_COMPONENT(PellixShopOpenBoxPage);

void PellixShopOpenBoxPage::Present(int index, bool isFree) {
    if (const Ref<Page> page = OpenPage()) page->OpenBox(index, isFree, false);
}

void PellixShopOpenBoxPage::Reveal(const MovieRecordData& movie, BoxMode boxMode) {
    const Ref<Page> page = OpenPage();
    if (!page) return;
    page->SetData(movie);
    page->SetMode(boxMode);
    // The 0 only says that the index is not negative. Which box and animation play follows from
    // the mode and the quality.
    page->PlayOpenBoxAnim(0);
}

void PellixShopOpenBoxPage::RevealList(std::vector<MovieRecordData>& movies, const std::string& iapId) {
    // With an empty list the page is not opened at all.
    const Ref<Page> page = movies.empty() ? nullptr : OpenPage();
    if (!page) return;
    page->SetDataList(movies, iapId);
    page->SetMode(BoxMode::MovieList);
    page->PlayOpenBoxAnim(0);
}

void PellixShopOpenBoxPage::OnCreate() {
    const auto bind = [this](const Ref<Button>& button, void (Page::*handler)()) {
        button->OnClick(this, [this, handler] {
            PlayClickSound();
            (this->*handler)();
        });
    };
    bind(btnSkip, &Page::ShowUIPane);
    bind(btnKey, &Page::OnKeyClick);
    bind(btnFree, &Page::OnFreeClick);
    bind(btnAd, &Page::OnAdClick);
    bind(btnSkipAd, &Page::OnAdClick);
    bind(btnDiamond, &Page::OnDiamondClick);
    bind(btnGoldCoin, &Page::OnGoldCoinClick);
    // These two are bound without the click sound, because OnCloseClick plays a closing sound of
    // its own.
    closeBtn->OnClick(this, &Page::OnCloseClick);
    btnOkAgain->OnClick(this, &Page::OnCloseClick);
}

void PellixShopOpenBoxPage::OpenBox(int index, bool isFree, bool again) {
    MLog::Log("ShopOpenBoxPage", Format(" Shop OpenBox :{0}", index));
    isAgain = again;
    const MovieRecordData* movie = PellixMoviesManager::Instance()->GainMovieInBox(BoxPayment::Box(index).gachaBoxType);
    // Saved before anything is shown, so the movie and the payment the caller took are stored even
    // if the game ends during the animation.
    PellixRecordManager::Instance()->Save();
    // Without a movie there is nothing to reveal, and neither the task nor analytics counts the
    // box.
    if (!movie) return OnClose();
    SetData(*movie);
    // The index converts straight to a mode because the first four modes share their boxes'
    // numbers: index 2 becomes SuperRareBox. The free flag matters for the normal box alone, where
    // it gives NormalFreeBox.
    SetMode(index == BoxPayment::kNormalBox && isFree ? BoxMode::NormalFreeBox : BoxMode{index});
    PlayOpenBoxAnim(index);
    PellixActivityManager::Instance()->UpdateTaskProgress(ActivityTaskType::MovieBox, 1);
    AnalyticsUtil::OpenBox(index);
}

void PellixShopOpenBoxPage::SetData(const MovieRecordData& recordData) {
    const MovieFacts movie(recordData.MovieId);
    textAddOne->SetActive(!recordData.IsNew);
    iconNew->SetActive(recordData.IsNew);
    textName->SetTerm(movie.Row().IdtName);
    textDesc->SetTerm(movie.Row().IdtDesc);
    imageIcon->SetSprite(movie.Row().PreviewIconName);
    imageQuality->SetSprite(movie.Quality().LetterIcon);
    imageElite->SetSprite(movie.Mastery().PreviewIcon);
    imageBg->SetSprite(movie.Quality().BgIcon);

    const int quality = movie.Quality().Id - ToInt(MovieQualityType::C);
    // Counted from C as 0. A quality of 4 is capped to 3 for the animation and sound, but the
    // lights use the uncapped 4, so lightColors needs a colour for every quality; at throws if one
    // is lacking.
    particleQualityIndex = std::min(quality, kBestQualityIndex);
    for (const Ref<Image>& light : lights) light->SetColor(lightColors.at(quality));
}

void PellixShopOpenBoxPage::SetDataList(std::vector<MovieRecordData>& movies, const std::string& iapId) {
    if (movies.empty()) return OnClose();
    movieRecordDataList = &movies;
    movieListiapId = iapId;
    // From 0 on a list is under way, and closing goes through ShowNextOfList until the index is -1
    // again.
    movieListGetIndex = 0;
    SetData(movies.front());
}

void PellixShopOpenBoxPage::SetMode(BoxMode value) {
    mode = value;
    UpdateByMode();
}

int PellixShopOpenBoxPage::GetUIItemIndex() const {
    // A box mode up to SuperRarePlusBox is its own index, so RareBox gives 1. NormalFreeBox has
    // the number 4 but is a normal box, so it gives 0, as do the two movie modes.
    return mode <= BoxMode::SuperRarePlusBox ? static_cast<int>(mode) : BoxPayment::kNormalBox;
}

void PellixShopOpenBoxPage::UpdateByMode() {
    // Relies on the order of the enum: a new box mode has to stand before MovieList to get the
    // offer of another box.
    const bool isBox = mode <= BoxMode::NormalFreeBox;
    paneAgain->SetActive(isBox);
    closeBtn->SetActive(!isBox);
    if (isBox) OfferAnother();
}

// Shows the one way to pay that costs the player least.
void PellixShopOpenBoxPage::OfferAnother() {
    // Every button is hidden first, since the last opening may have shown a different one and the
    // branches below show just their own.
    for (const Ref<Button>& button : {btnGoldCoin, btnKey, btnFree, btnSkipAd, btnDiamond, btnAd})
        button->SetActive(false);
    const int index = GetUIItemIndex();
    const PellixStoreConfig::GachaBox& box = BoxPayment::Box(index);
    const auto offerPrice = [](const Ref<Button>& button, const Ref<Text>& text, int price, int owned) {
        button->SetActive(true);
        text->SetText(price);
        // The price stays visible when the player cannot afford it, and only the look of the
        // button changes.
        PellixUIManager::ChangeYellowButtonTextColorInteractable(button, owned >= price);
    };

    // The order of the branches is the order of preference. In NormalFreeBox without keys, with
    // the wait running and 2 free boxes left, the video shows; in NormalBox without keys the
    // diamond price shows, whatever the free boxes are.
    if (mode == BoxMode::SuperRarePlusBox) {
        offerPrice(btnGoldCoin, textGoldCoin, box.goldCoin, SaveRecord().goldCoin);
    } else if (BoxPayment::KeysFor(index) > 0) {
        btnKey->SetActive(true);
        textKeyCount->SetText(BoxPayment::KeysFor(index));
        // The key icons count from one, so box 0 uses key1.
        iconKey->SetSprite(Format("key{0}", index + 1));
    } else if (mode == BoxMode::NormalFreeBox && SaveRecord().IsFreeBoxReady()) {
        btnFree->SetActive(true);
    } else if (mode == BoxMode::NormalFreeBox && SaveRecord().freeBoxCount > 0) {
        VideoButton::ShowOrSkip(btnAd, btnSkipAd, VideoComeSceneId::freeBoxAgain);
    } else {
        offerPrice(btnDiamond, textGemCount, box.diamond, SaveRecord().diamond);
    }
}

void PellixShopOpenBoxPage::PlayOpenBoxAnim(int boxIndex) {
    uiPane->SetActive(false);
    skeletonOpenBox->SetActive(false);
    // A box opened from this page goes straight to its result, without dropping again.
    if (boxIndex < 0 || isAgain)
        ShowUIPane();
    else
        PlayDropBox();
}

std::string_view PellixShopOpenBoxPage::AnimationName() const {
    // For example, RareBox with a movie of quality A, index 2, plays box3_a.
    return kAnimations[static_cast<int>(mode)][particleQualityIndex];
}

void PellixShopOpenBoxPage::PlayDropBox() {
    AudioManager::PlaySound(AudioConfig::Instance()->BoxDrop);
    AudioManager::PlaySound(AudioConfig::Instance()->BoxOpen);
    btnSkip->SetActive(false);
    // A movie that came from no box arrives in one that suits its quality.
    const int box = mode <= BoxMode::NormalFreeBox ? GetUIItemIndex() : std::max(particleQualityIndex - 1, 0);
    // The sprites count from one. An S movie from no box has quality index 3, so box is 2 and the
    // sprite box_base_3; a C movie would give -1, which is raised to 0 for box_base_1.
    boxBase->SetSprite(Format("box_base_{0}", box + 1));
    boxLid->SetSprite(Format("box_lid_{0}", box + 1));

    const Ref<SkeletonPlayer> skeleton = skeletonOpenBox->GetComponent<SkeletonPlayer>();
    skeleton->Initialize();
    skeleton->SetAnimation(AnimationName(), false);
    // The result is brought in by an event from the skeleton, so the animations have to raise one.
    skeleton->OnEvent().Add(this, &Page::ShowUIPane);
    skeletonOpenBox->SetActive(true);
}

void PellixShopOpenBoxPage::ShowUIPane() {
    // Reached from the skip button, from the skeleton's event or directly when the drop is left
    // out, so it clears away the drop whichever way it came.
    btnSkip->SetActive(false);
    skeletonOpenBox->SetActive(false);
    uiPane->SetActive(true);
    uiPane->GetComponent<Animator>()->Play("openBoxUIIn");
    const AudioConfig& sounds = *AudioConfig::Instance();
    // Must follow the quality index, from C at 0 to the best at 3.
    const std::array soundUIShow{sounds.TrainNormal, sounds.TrainRare, sounds.TrainEpic, sounds.TrainLegend};
    AudioManager::PlaySound(soundUIShow.at(particleQualityIndex));
}

void PellixShopOpenBoxPage::OnKeyClick() {
    // Paying with a key leaves the free mode: OpenBox gets false and sets NormalBox, so the next
    // offer is a key or diamonds.
    if (BoxPayment::WithKey(GetUIItemIndex())) OpenBox(GetUIItemIndex(), false, true);
}

void PellixShopOpenBoxPage::OnFreeClick() {
    // Passing the mode on keeps a free opening in its free mode, so free boxes and videos stay on
    // offer.
    if (BoxPayment::WithFreeBox()) OpenBox(BoxPayment::kNormalBox, mode == BoxMode::NormalFreeBox, true);
}

void PellixShopOpenBoxPage::OnAdClick() {
    const auto onVideoReward = [this] {
        // Taken when the reward arrives, before OpenBox, whose save then holds the lower count and
        // which picks the next offer from it.
        SaveRecord().AddFreeBoxCount(-1);
        OpenBox(BoxPayment::kNormalBox, mode == BoxMode::NormalFreeBox, true);
    };
    PellixAdManager::Instance()->ShowRewardVideo(VideoComeSceneId::freeBoxAgain, {this, onVideoReward});
}

void PellixShopOpenBoxPage::OnDiamondClick() {
    if (BoxPayment::WithDiamonds(GetUIItemIndex())) OpenBox(GetUIItemIndex(), false, true);
}

void PellixShopOpenBoxPage::OnGoldCoinClick() {
    if (BoxPayment::WithGoldCoins(GetUIItemIndex())) OpenBox(GetUIItemIndex(), false, true);
}

void PellixShopOpenBoxPage::OnCloseClick() {
    PlayCloseSound();
    AnalyticsUtil::ResetPageAdShowCount(VideoComeSceneId::freeBoxAgain);
    // While another movie waits, the page stays open and nothing is broadcast.
    if (ShowNextOfList()) return;
    OnClose();
    // The id is swapped out of the field in the same step, so it does not affect a later close.
    // The message lets the shop's cells redraw after the page has closed.
    if (!std::exchange(movieListiapId, "").starts_with(kDiyPackPrefix)) Messenger<>::Broadcast("OnShopBoxOpen");
}

bool PellixShopOpenBoxPage::ShowNextOfList() {
    if (movieListGetIndex < 0) return false;
    std::vector<MovieRecordData>& movies = *movieRecordDataList;
    // Steps on before comparing. With 3 movies the first close shows index 1 and the second index
    // 2; the third finds -1 and lets the page close. With 1 movie the first close already goes
    // past the end.
    const bool hasNext = ++movieListGetIndex < Count(movies);
    if (hasNext) {
        SetData(movies[movieListGetIndex]);
        PlayOpenBoxAnim(0);
    }
    // The list is emptied as soon as its last movie is on show. That has to come after SetData,
    // which reads the movie from the list.
    if (movieListGetIndex + 1 >= Count(movies)) {
        movieListGetIndex = -1;
        movies.clear();
    }
    return hasNext;
}

}  // namespace Pellix
