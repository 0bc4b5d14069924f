/*
 * Sells a shelf of movies for diamonds. The cell first lets an overdue shelf change, then gives
 * each item its index, and the item copies its offer and notes which shelf it came from. A tap
 * compares that note with the record before it marks the offer sold, pays, gains the movie, saves
 * and reveals it. A rewarded video uses up one refresh and replaces the shelf. Diamond changes and
 * purchases redraw the cell while it is shown.
 */
#include "data/settings/store_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/ui_refresh.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "store/ads/ad_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/boxes/shop_open_box_page.h"
#include "store/shop/offers.h"
#include "store/shop/shop_cell.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

namespace {

const PellixStoreConfig& Config() { return *PellixStoreConfig::Instance(); }

// The shop window's lists go by quality from B to S; any other quality has no entry.
template <class T>
T ForQuality(const std::vector<T>& list, MovieQualityType quality) {
    // B takes entry 0 and the quality after it entry 1. Below B or past the end the result is an
    // empty value: no sprite, or 0 for a number.
    const int place = ToInt(quality) - ToInt(MovieQualityType::B);
    return place >= 0 && place < Count(list) ? list[place] : T{};
}

int GetCost(const ShopwindowMovieData& offer) {
    // Discounted prices have a list of their own. The percentage on the label comes from another
    // list and plays no part in the cost, so the two have to be kept in step by hand.
    return ForQuality(offer.isDiscount ? Config().ShopwindowDiscountCosts : Config().ShopwindowCosts,
                      offer.movieQualityType);
}

Sprite GetImageBgGlow(MovieQualityType quality) {
    const std::vector<Sprite>& glows = Config().imageBgGlows;
    // Counted from C, unlike the lists above, and clamped so that a quality outside the list takes
    // the nearest glow. With four glows, a quality five steps above C takes index 3. At least one
    // glow is needed, or the upper bound would be -1.
    return glows.at(std::clamp(ToInt(quality) - ToInt(MovieQualityType::C), 0, Count(glows) - 1));
}

}  // namespace

// One movie of the shop window.
class PellixShopwindowItem : public Component {
public:
    void SetData(int index) {
        btnClickedIndex = index;
        shelfShown = SaveRecord().shopwindowRefreshTotalTimes;
        shown = SaveRecord().GetShopwindowMovieData(index);
        const MovieFacts movie(shown.id);
        textName->SetTerm(movie.Row().IdtName);
        imageBg->SetSprite(ForQuality(Config().imageBgs, shown.movieQualityType));
        imageBgGlow->SetSprite(GetImageBgGlow(shown.movieQualityType));
        imageMovie->SetSprite(movie.Row().PreviewIconName);
        imageBgMovie->SetSprite(movie.Quality().BgIcon);
        iconQuality->SetSprite(movie.Quality().LetterIcon);
        ShowPrice();
    }

private:
    void OnCreate() override { btnDiamond->OnClick(this, &PellixShopwindowItem::OnDiamondClicked); }

    void ShowPrice() {
        const bool isAffordable = SaveRecord().diamond >= GetCost(shown);
        btnDiamond->SetActive(!shown.isBuy);
        btnComplete->SetActive(shown.isBuy);
        PellixUIManager::ChangeYellowButtonTextColorInteractable(btnDiamond, isAffordable);
        textDiamond->SetText(GetCost(shown));
        Find("bg/iconDiscount")->SetActive(shown.isDiscount);
        textDiscount->SetText(Format("-{0}%", ForQuality(Config().ShopwindowDiscounts, shown.movieQualityType)));
        animDiscout->SetActive(shown.isDiscount && isAffordable);
    }

    // The shelf may have changed, or be overdue, since the player was shown it.
    bool IsStillOnSale() const {
        // An overdue shelf is changed first, so that the comparison sees it. If the item was drawn
        // on shelf 7 and the record is now at 8, the tap is refused even though the new offer in
        // that place is unsold.
        SaveRecord().CheckShopwindowRefresh(false);
        const ShopwindowMovieData& offer = SaveRecord().GetShopwindowMovieData(btnClickedIndex);
        return shelfShown == SaveRecord().shopwindowRefreshTotalTimes && !offer.isBuy;
    }

    void OnDiamondClicked() {
        Offers::PlayClick();
        // A stale offer is not bought. The whole cell redraws instead, which gives this item the
        // current offer and shelf number for the next tap.
        if (!IsStillOnSale()) return Object().GetComponentInParent<PellixShopPagePaneCellItem>()->UpdateStates();
        // Copied out before paying, because the redraw that paying brings calls SetData, which
        // replaces the shown offer.
        const int movieId = shown.id, cost = GetCost(shown);
        if (SaveRecord().diamond < cost) return;
        // Marked first, as paying fills the shelf again.
        SaveRecord().SetShopwindowMovieDataIsBuy(btnClickedIndex);
        PellixUIManager::ConfirmDiamondUse(cost);
        const MovieRecordData& gained = *PellixMoviesManager::Instance()->GainMovie(movieId);
        // Saved once the mark, the payment and the movie are all in the record, so that this save
        // holds all three.
        PellixRecordManager::Instance()->Save();
        PellixShopOpenBoxPage::Reveal(gained);
        AnalyticsUtil::EasDiamondUse(cost, "buy_shopwindow_moive");
    }

    Ref<Button> btnDiamond;
    Ref<GameObject> btnComplete, animDiscout;
    Ref<Text> textName, textDiamond, textDiscount;
    Ref<Image> imageBg, imageBgGlow, imageBgMovie, imageMovie, iconQuality;
    FIELDS(btnDiamond, btnComplete, animDiscout, textName, textDiamond, textDiscount, imageBg, imageBgGlow,
           imageBgMovie, imageMovie, iconQuality);

    int btnClickedIndex = -1;
    // Which shelf, counting from the first, and which of its offers.
    int shelfShown = 0;
    // A copy, so a shelf that changes in the record cannot alter what a tap on the old picture
    // would buy or cost.
    ShopwindowMovieData shown;
};

// Three movies for diamonds, which change every few hours or for a video.
class PellixShopPageShopwindow : public PellixShopPagePaneCellItem {
    void OnCreate() override {
        RefreshOn<int>("OnDiamondUpdate");
        RefreshOn<std::string>(GameEvent::ON_PURCHASE_SUCC);
        for (const Ref<Button>& button : {btnAd, btnSkipAd})
            button->OnClick(this, &PellixShopPageShopwindow::OnAdClicked);
        adUIRefresh = btnAd->Object().GetOrAddComponent<UIRefresh>();
        adUIRefresh->SetCallback({this, &PellixShopPageShopwindow::UpdateAdBtn});
    }

    void UpdateStates() override {
        RecordData& record = SaveRecord();
        // Comes before the record is read, or the counts and items below could still show a shelf
        // that is already due to go.
        record.CheckShopwindowRefresh(false);
        const int left = record.shopwindowAdRefreshCount;
        for (const Ref<Button>& button : {btnAd, btnSkipAd})
            button->Find<Text>("textLeft")->SetText(Format("{0}/{1}", left, Config().ShopwindowAdRefreshTotalCount));
        btnSkipAd->SetActive(record.isNoAds);
        PellixUIManager::ChangeYellowButtonTextColorInteractable(btnSkipAd, left > 0);
        btnAd->SetActive(!record.isNoAds);
        // With no refreshes left the button stays unavailable whether or not a video is ready, so
        // there is no need to keep checking.
        adUIRefresh->SetRefreshing(left > 0);
        // UpdateAdBtn also reports the video button as shown, so it is left out for players who
        // see the other button instead.
        if (!record.isNoAds) UpdateAdBtn();
        PellixUIManager::SetModelText(textRefresh, record.shopwindowDiscountLeft);
        // An item's place in the list is the index of its offer in the record.
        for (int i = 0; i < Count(items); ++i) items[i]->SetData(i);
    }

    void UpdateAdBtn() {
        const bool hasVideo = PellixAdManager::Instance()->HasVideo();
        PellixUIManager::ChangeGreenButtonTextColorInteractable(btnAd,
                                                                hasVideo && SaveRecord().shopwindowAdRefreshCount > 0);
        AnalyticsUtil::OnRewardVideoBtnShow(VideoComeSceneId::refreshShopwindow, hasVideo);
    }

    void OnAdClicked() {
        Offers::PlayClick();
        PellixAdManager::Instance()->ShowRewardVideo(VideoComeSceneId::refreshShopwindow,
                                                     {this, &PellixShopPageShopwindow::OnVideoReward});
    }

    void OnVideoReward() {
        // The refresh is used up here, when the reward comes, and not at the tap, so an attempt
        // that brings no reward costs nothing.
        SaveRecord().AddShopwindowAdRefreshCount(-1);
        SaveRecord().ResetShopwindow(1);
        PellixRecordManager::Instance()->Save();
        UpdateStates();
    }

    std::vector<Ref<PellixShopwindowItem>> items;
    Ref<Button> btnAd, btnSkipAd;
    Ref<Text> textRefresh;
    FIELDS(items, btnAd, btnSkipAd, textRefresh);

    Ref<UIRefresh> adUIRefresh;
};

REGISTER_COMPONENT(PellixShopwindowItem);
REGISTER_COMPONENT(PellixShopPageShopwindow);

}  // namespace Pellix
