/*
 * Draws the box offers of the shop and turns a click on one into an opened box. The cells take the
 * price first, through BoxPayment, a free allowance or a reward video, and then present the open
 * box page, which draws the movie. The two kinds of gacha row share GachaBoxesCell: their
 * UpdateStates runs the base one, which hides the free ways, and then shows what applies. Cells
 * redraw on messages about purchases, currencies and closed boxes, so the record in the save is
 * the one source of what they show.
 */
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/ads/ad_manager.h"
#include "store/ads/video_button.h"
#include "store/boxes/box_payment.h"
#include "store/boxes/shop_open_box_page.h"
#include "store/shop/offers.h"
#include "store/shop/shop_cell.h"

namespace Pellix {

using BoxPayment::kClassicsBox;
using BoxPayment::kNormalBox;

// A row of boxes that open for a key or for diamonds. Its two kinds differ in how they offer the free box.
class GachaBoxesCell : public PellixShopPagePaneCellItem {
protected:
    void OnCreate() override {
        // The open box page broadcasts this as it closes, which brings in keys, diamonds or free
        // boxes that were spent there.
        RefreshOn<>("OnShopBoxOpen");
        RefreshOn<std::string>(GameEvent::ON_PURCHASE_SUCC);
        RefreshOn<int>("OnDiamondUpdate");
        RefreshOn<KeyType, int>("OnKeyUpdate");
        // The index is captured by value, so each button keeps its own box after the loop has
        // ended.
        for (int i = 0; i < Count(items); ++i) {
            Bind(GemButton(i), [i] { OnDiamondClicked(i); });
            Bind(KeyButton(i), [i] { OnKeyClicked(i); });
        }
        Bind(btnFree, [this] { OnFreeClicked(); });
        for (const Ref<Button>& button : {btnAd, btnSkipAd}) Bind(button, [this] { OnAdClicked(); });
        Bind(btnInfo, [] { PellixUIManager::Open(UIConfig::Instance()->ProbabilityInfoPop); });
    }

    // Leaves the ways to a free box hidden.
    void UpdateStates() override {
        textCount->SetText(Format("{0}/{1}", SaveRecord().freeBoxCount, PellixStoreConfig::Instance()->FreeBoxCount));
        // The subclasses show one of these again after calling this, so their own part has to come
        // second.
        for (const Ref<Button>& button : {btnFree, btnAd, btnSkipAd}) button->SetActive(false);
        for (int i = 0; i < Count(items); ++i) {
            const int keys = BoxPayment::KeysFor(i);
            GemButton(i)->Find<Text>("layout/text")->SetText(BoxPayment::Box(i).diamond);
            KeyButton(i)->Find<Text>("key_text")->SetText(keys);
            // One key is enough to replace the diamond price: with 0 keys the gem button shows,
            // with 1 or more the key button does.
            GemButton(i)->SetActive(keys < 1);
            KeyButton(i)->SetActive(keys >= 1);
        }
    }

    virtual void OnFreeClicked() {}

    void OfferFree(bool isReady) const {
        // The button appears even when the box is not ready; isReady just decides how it is
        // presented.
        btnFree->SetActive(true);
        PellixUIManager::ChangeYellowButtonTextColorInteractable(btnFree, isReady);
    }
    void OfferVideo() const { VideoButton::ShowOrSkip(btnAd, btnSkipAd, VideoComeSceneId::freeBox); }
    // The path is looked up inside the item, so every item needs children with these names.
    Ref<Button> GemButton(int index) const { return Offers::Part<Button>(*items[index], "buttonRoot/GemButton"); }

private:
    Ref<Button> KeyButton(int index) const { return Offers::Part<Button>(*items[index], "buttonRoot/KeyButton"); }

    template <class Handler>
    void Bind(const Ref<Button>& button, Handler handler) {
        // The handler is copied into the closure, because the one passed in is gone by the time of
        // a click.
        button->OnClick(this, [handler] {
            Offers::PlayClick();
            handler();
        });
    }

    static void OnDiamondClicked(int index) {
        // The page opens after both checks pass. WithDiamonds compares the balance again before it
        // takes anything.
        if (PellixUIManager::CheckDiamondEnough(BoxPayment::Box(index).diamond) && BoxPayment::WithDiamonds(index))
            PellixShopOpenBoxPage::Present(index);
    }

    static void OnKeyClicked(int index) {
        if (BoxPayment::WithKey(index)) PellixShopOpenBoxPage::Present(index);
    }

    void OnAdClicked() {
        PellixAdManager::Instance()->ShowRewardVideo(VideoComeSceneId::freeBox, {this, &GachaBoxesCell::OnVideoReward});
    }

    void OnVideoReward() {
        // The free box is counted off when the reward arrives and not at the click, so a video
        // that gives no reward costs nothing. The wait for the timed free box is not restarted
        // here, unlike in BoxPayment::WithFreeBox.
        SaveRecord().AddFreeBoxCount(-1);
        PellixShopOpenBoxPage::Present(kNormalBox, true);
        UpdateStates();
    }

    Ref<Button> btnFree, btnAd, btnSkipAd, btnInfo;
    Ref<Text> textCount;
    std::vector<Ref<GameObject>> items;
    FIELDS(btnFree, btnAd, btnSkipAd, btnInfo, textCount, items);
};

// Has an area of its own for the free box, which comes back on a timer.
class PellixShopPageGachaBoxes : public GachaBoxesCell {
    static constexpr float kTickSeconds = 1;

    void UpdateStates() override {
        GachaBoxesCell::UpdateStates();
        const bool isReady = SaveRecord().IsFreeBoxReady();
        textFree->SetActive(isReady);
        redDot->SetActive(isReady);
        paneCD->SetActive(!isReady);
        textCD->SetText(Offers::Countdown(TimeLeft()));
        // A video is offered only during the wait between free boxes. With 2 left and the wait
        // running, the video shows; with 0 left, the free button shows as not ready while the
        // countdown runs to the refill.
        if (isReady || SaveRecord().freeBoxCount < 1)
            OfferFree(isReady);
        else
            OfferVideo();
    }

    void OnUpdate() override {
        // Adds up fixed steps and goes on once more than a second has passed, so the text is not
        // rebuilt on every update.
        if ((timer += Time::kFixedDelta) <= kTickSeconds) return;
        timer = 0;
        // The countdown pane is hidden while a free box is ready, and then there is nothing to
        // count.
        if (!paneCD->IsActiveSelf()) return;
        // At zero the whole cell is redrawn, which swaps the countdown for the free button.
        if (TimeLeft() > TimeSpan{})
            textCD->SetText(Offers::Countdown(TimeLeft()));
        else
            UpdateStates();
    }

    void OnFreeClicked() override {
        // Readiness is checked again in the payment, so a click during the wait opens nothing.
        if (BoxPayment::WithFreeBox()) PellixShopOpenBoxPage::Present(kNormalBox, true);
    }

    static TimeSpan TimeLeft() {
        // With no free boxes left the wait is for the refill, otherwise for the next box.
        return SaveRecord().freeBoxCount < 1 ? SaveRecord().GetRefreshOpenBoxCd() : SaveRecord().GetFreeBoxCd();
    }

    Ref<GameObject> textFree, paneCD, redDot;
    Ref<Text> textCD;
    FIELDS(textFree, paneCD, redDot, textCD);

    float timer = 0;
};

// Offers one free box for each refill, and then the videos, in place of the normal box's price.
class PellixPellixShopPageGachaBoxes : public GachaBoxesCell {
    void UpdateStates() override {
        GachaBoxesCell::UpdateStates();
        // A key goes before the free box, and the free box before the video. With 1 key and
        // freeCount 1 the key button stays; with no key, freeCount 0 and freeBoxCount 2 the video
        // shows; with none of them the diamond price stays.
        const bool hasKey = BoxPayment::KeysFor(kNormalBox) > 0;
        const bool isFree = !hasKey && SaveRecord().freeCount > 0;
        const bool isForVideo = !hasKey && !isFree && SaveRecord().freeBoxCount > 0;
        // Without a key the base has just shown the diamond button, which would otherwise stand
        // beside the free one.
        if (isFree || isForVideo) GemButton(kNormalBox)->SetActive(false);
        if (isFree) OfferFree(true);
        if (isForVideo) OfferVideo();
        TrsADSCount->SetActive(isForVideo);
    }

    void OnFreeClicked() override {
        // This row spends freeCount, a separate number from the freeBoxCount that pays for videos.
        --SaveRecord().freeCount;
        SaveRecord().SynOpenBoxTime();
        // Presented without the free flag, so the page goes on to offer a key or diamonds for the
        // next box, and no video.
        PellixShopOpenBoxPage::Present(kNormalBox);
        UpdateStates();
    }

    Ref<GameObject> TrsADSCount;
    FIELDS(TrsADSCount);
};

// The box that is sold for gold coins.
class PellixPellixShopPageGachaBoxSPlus : public PellixShopPagePaneCellItem {
    void OnCreate() override {
        RefreshOn<>("OnShopBoxOpen");
        RefreshOn<int>("OnGoldCoinUpdate");
        RefreshOn<std::string>(GameEvent::ON_PURCHASE_SUCC);
        btnBuy->OnClick(this, &PellixPellixShopPageGachaBoxSPlus::OnBuyClicked);
    }

    void UpdateStates() override {
        // The price shown is found by type, while the one charged is found by position
        // kClassicsBox. The settings must keep this box at that position for the two to agree.
        const int price = PellixStoreConfig::Instance()->GetGachaBox(GachaBoxType::SuperRarePlus)->goldCoin;
        textBuy->SetText(PellixUIManager::GetDiamondStr(price));
        PellixUIManager::ChangeYellowButtonTextColorInteractable(btnBuy, SaveRecord().goldCoin >= price);
    }

    void OnBuyClicked() {
        Offers::PlayClick();
        if (BoxPayment::WithGoldCoins(kClassicsBox)) PellixShopOpenBoxPage::Present(kClassicsBox);
        // Runs whether or not the box was paid for, so the button matches the balance either way.
        UpdateStates();
    }

    Ref<Button> btnBuy;
    Ref<Text> textBuy;
    FIELDS(btnBuy, textBuy);
};

REGISTER_COMPONENT(GachaBoxesCell);
REGISTER_COMPONENT(PellixShopPageGachaBoxes);
REGISTER_COMPONENT(PellixPellixShopPageGachaBoxes);
REGISTER_COMPONENT(PellixPellixShopPageGachaBoxSPlus);

}  // namespace Pellix
