/*
 * Sells movie packs whose slots the player fills. The page orders the packs and lists a cell for
 * each; a pack cell is in turn the source of its own list of slots. Tapping a slot opens the
 * select page, whose answer travels back through the slot's callback to Choose, which records the
 * movie, saves and redraws the pack. A pack with all slots filled and purchases left can be
 * bought, and the purchase message then makes the page reorder its packs.
 */
#include "data/config/table_extensions.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/boxes/shop_open_box_page.h"
#include "store/purchases/iap_manager.h"
#include "ui/management/diy/diy_movie_select_page.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

// One place in a pack: empty in the colour of its quality, or showing the movie chosen for it.
class PellixDiyMovieSlotCellItem : public CellView {
public:
    void SetData(const DiyMovieSlotInfo& slot, Callback<int> onMovieSelected) {
        imageSlot->SetActive(slot.movieId == 0);
        // Sprites are listed by quality from C upwards: C takes index 0 and the next quality 1. A
        // quality below C, or past the list, makes `at` throw.
        imageSlot->SetSprite(emptySprites.at(ToInt(slot.movieQualityType) - ToInt(MovieQualityType::C)));
        poster->SetActive(slot.movieId != 0);
        if (slot.movieId != 0) poster->Show(slot.movieId);
        // The handler copies the quality and the callback, because it runs long after the `slot`
        // reference was passed in. It is set anew with each SetData, as a cell may be reused for
        // another slot.
        btnSlot->SetOnClick(this, [quality = slot.movieQualityType, onMovieSelected] {
            PellixUIBasePage::PlayClickSound();
            PellixUIManager::Open<PellixDiyMovieSelectPage>(UIConfig::Instance()->DiyMovieSelectPage)
                ->SetDiyMoveSlotInfo(quality, onMovieSelected);
        });
    }

private:
    Ref<Button> btnSlot;
    Ref<Image> imageSlot;
    Ref<MoviePoster> poster;
    std::vector<Sprite> emptySprites;
    FIELDS(btnSlot, imageSlot, poster, emptySprites);
};

// One pack. It can be bought once every slot holds a movie.
class PellixDiyMoviePackCellItem : public CellView, public ListSource {
public:
    void SetData(const std::string& id, Sprite backing) {
        iapId = id;
        imageBg->SetSprite(SaveRecord().GetGiftPackBuyCountLeft(iapId) > 0 ? backing : soldOutBacking);
        RefreshCellView();
        slotList->ReloadData();
    }

    void RefreshCellView() override {
        const int left = SaveRecord().GetGiftPackBuyCountLeft(iapId);
        // Counts the empty slots, whose movieId is 0: with two of five still empty the count is 2
        // and the pack cannot be bought.
        const bool isFull = std::ranges::count(Slots(), 0, &DiyMovieSlotInfo::movieId) == 0;
        panePurchase->SetActive(left > 0);
        panePurchased->SetActive(left <= 0);
        buyText->SetText(PellixIAPManager::GetPriceStr(iapId));
        textDailyCount->SetText(
            Format("{0}/{1}", left, TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId)->PurchaseTime));
        PellixUIManager::ChangeYellowButtonTextColorInteractable(btnBuy, left > 0 && isFull);
    }

private:
    // Keeps tiny scroll offsets at either end from showing an arrow. With a scroll size of 100 the
    // left arrow appears above 0.09 and the right one below 99.91; with a size of 0 both stay
    // hidden.
    static constexpr float kScrollSlack = 0.09f;
    static constexpr float kEdgeFade = 40;

    void OnCreate() override {
        btnBuy->OnClick(this, &PellixDiyMoviePackCellItem::OnBuyClicked);
        slotList->SetSource(this);
    }

    void OnUpdate() override {
        const bool isPastStart = slotList->ScrollPosition() > kScrollSlack;
        const bool isShortOfEnd = slotList->ScrollPosition() < slotList->ScrollSize() - kScrollSlack;
        arrowLeft->SetActive(isPastStart);
        arrowRight->SetActive(isShortOfEnd);
        // The slots that run on past an edge fade out under its arrow rather than being cut.
        slotList->GetComponent<RectMask>()->SetEdgeFades(isPastStart ? kEdgeFade : 0, isShortOfEnd ? kEdgeFade : 0);
    }

    void OnBuyClicked() {
        PellixUIBasePage::PlayClickSound();
        AnalyticsUtil::DiyMovie("purchase_click", iapId);
        // The handler is static and gets the bought id, so it does not need this cell, which may
        // show another pack by the time the purchase completes.
        PellixIAPManager::Instance()->Purchase(iapId, &BuySucc);
    }

    static void BuySucc(const std::string& boughtId) {
        PellixShopOpenBoxPage::RevealList(PellixMoviesManager::Instance()->DiyMoviePackDataList, boughtId);
    }

    void Choose(int index, int movieId) {
        SaveRecord().SetDiySlotMovie(iapId, index, movieId);
        PellixRecordManager::Instance()->Save();
        RefreshCellView();
        // Reloading at the current position keeps the slot just filled in view instead of going
        // back to the start.
        slotList->ReloadData(slotList->NormalizedPosition());
    }

    const std::vector<DiyMovieSlotInfo>& Slots() const {
        return SaveRecord().GetDiyMoviePackInfo(iapId).diyMovieSlotInfos;
    }

    // Until SetData has run there is no pack to look up, and the list is empty.
    int GetNumberOfCells(RecyclingList&) override { return iapId.empty() ? 0 : Count(Slots()); }
    float GetCellViewSize(RecyclingList&, int) override { return slotList->MeasureCell(slotTemplate); }
    Ref<CellView> GetCellView(RecyclingList&, int index) override {
        const auto view = slotList->GetCellView<PellixDiyMovieSlotCellItem>(slotTemplate);
        view->SetData(Slots()[index], {this, [this, index](int movieId) { Choose(index, movieId); }});
        return view;
    }

    Ref<Image> imageBg;
    Ref<Button> btnBuy;
    Ref<Text> buyText, textDailyCount;
    Ref<GameObject> panePurchase, panePurchased, arrowLeft, arrowRight;
    Ref<RecyclingList> slotList;
    Template slotTemplate;
    Sprite soldOutBacking;
    FIELDS(imageBg, btnBuy, buyText, textDailyCount, panePurchase, panePurchased, arrowLeft, arrowRight, slotList,
           slotTemplate, soldOutBacking);
    std::string iapId;
};

// The packs whose movies the player picks, with the sold-out ones last.
class PellixDiyMoviePackPage : public PellixUIBasePage, public ListSource {
public:
    void OnOpen() override {
        PellixUIBasePage::OnOpen();
        LoadData();
    }

private:
    void OnCreate() override {
        CloseWith(btnClose, Sparkle::Yes);
        CloseWith(btnCloseBg);
        btnInfo->OnClick(this, [] {
            PlayClickSound();
            PellixUIManager::Open(UIConfig::Instance()->LongInfoPage);
        });
        list->SetSource(this);
        Messenger<std::string>::AddListener(GameEvent::ON_PURCHASE_SUCC, this, &PellixDiyMoviePackPage::LoadData);
    }

    void OnUpdate() override {
        // Clamped at zero so that the countdown never shows a negative time.
        textCd->SetText(PellixUIManager::GetCDStringMin(std::max(SaveRecord().GetNextDayCd(), TimeSpan{})));
    }

    void LoadData() {
        // Purchases made elsewhere send the same message; a closed page ignores it, since OnOpen
        // loads anew.
        if (!IsOpened()) return;
        order.resize(iapIdList.size());
        std::iota(order.begin(), order.end(), 0);
        // Stable, so packs keep their listed order on either side of the split: with packs 0 and 2
        // sold out, `order` becomes 1, 3, 4, 5, 0, 2.
        std::ranges::stable_partition(
            order, [this](int pack) { return SaveRecord().GetGiftPackBuyCountLeft(iapIdList[pack]) > 0; });
        list->ReloadData();
    }

    int GetNumberOfCells(RecyclingList&) override { return Count(order); }
    float GetCellViewSize(RecyclingList&, int) override { return list->MeasureCell(packTemplate); }
    Ref<CellView> GetCellView(RecyclingList&, int index) override {
        const auto view = list->GetCellView<PellixDiyMoviePackCellItem>(packTemplate);
        // `order` is applied to both lists, so a pack keeps its own backing wherever it lands.
        // `backings` therefore needs an entry for each id, in the same order.
        view->SetData(iapIdList[order[index]], backings.at(order[index]));
        return view;
    }

    Ref<Button> btnClose, btnCloseBg, btnInfo;
    Ref<Text> textCd;
    Ref<RecyclingList> list;
    Template packTemplate;
    std::vector<std::string> iapIdList{"FavesPick1", "FavesPick2", "FavesPick3",
                                       "FavesPick4", "FavesPick5", "FavesPick6"};
    std::vector<Sprite> backings;
    FIELDS(btnClose, btnCloseBg, btnInfo, textCd, list, packTemplate, iapIdList, backings);
    // Places in iapIdList.
    std::vector<int> order;
};

REGISTER_COMPONENT(PellixDiyMovieSlotCellItem);
REGISTER_COMPONENT(PellixDiyMoviePackCellItem);
REGISTER_COMPONENT(PellixDiyMoviePackPage);

}  // namespace Pellix
