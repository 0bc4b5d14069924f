#pragma once

#include "data/save/record_types.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Where the player receives movies: it opens a box and offers another, or reveals what has been granted elsewhere.
class PellixShopOpenBoxPage : public PellixUIBasePage {
public:
    // The first four are also the indices of their boxes.
    enum class BoxMode { NormalBox, RareBox, SuperRareBox, SuperRarePlusBox, NormalFreeBox, MovieList, Movie };

    // These three open the page themselves.
    static void Present(int index, bool isFree = false);
    static void Reveal(const MovieRecordData& movie, BoxMode boxMode = BoxMode::Movie);
    static void RevealList(std::vector<MovieRecordData>& movies, const std::string& iapId);

    // Draws a movie and saves. The caller has paid for the box.
    void OpenBox(int index, bool isFree, bool again);
    void SetData(const MovieRecordData& recordData);
    // Each close shows the next movie, and the last empties the list, which must outlive the showing.
    void SetDataList(std::vector<MovieRecordData>& movies, const std::string& iapId);
    void SetMode(BoxMode value);
    // A negative index shows the result at once.
    void PlayOpenBoxAnim(int boxIndex);
    void OnCloseClick() override;

private:
    void OnCreate() override;
    int GetUIItemIndex() const;
    void UpdateByMode();
    void OfferAnother();
    std::string_view AnimationName() const;
    void PlayDropBox();
    void ShowUIPane();
    void OnKeyClick();
    void OnFreeClick();
    void OnAdClick();
    void OnDiamondClick();
    void OnGoldCoinClick();
    bool ShowNextOfList();

    Ref<Button> btnSkip, closeBtn, btnOkAgain, btnKey, btnFree, btnSkipAd, btnAd, btnDiamond, btnGoldCoin;
    Ref<Text> textName, textDesc, textKeyCount, textGemCount, textGoldCoin;
    Ref<Image> imageBg, imageIcon, imageQuality, imageElite, iconKey, boxBase, boxLid;
    Ref<GameObject> textAddOne, iconNew, uiPane, paneAgain, skeletonOpenBox;
    // What shines in the colour of the movie's quality, and those colours from C on.
    std::vector<Ref<Image>> lights;
    std::vector<Color> lightColors;
    FIELDS(btnSkip, closeBtn, btnOkAgain, btnKey, btnFree, btnSkipAd, btnAd, btnDiamond, btnGoldCoin, textName,
           textDesc, textKeyCount, textGemCount, textGoldCoin, imageBg, imageIcon, imageQuality, imageElite, iconKey,
           boxBase, boxLid, textAddOne, iconNew, uiPane, paneAgain, skeletonOpenBox, lights, lightColors);

    BoxMode mode = BoxMode::NormalBox;
    bool isAgain = false;
    // C, B, A, and 3 for anything better.
    int particleQualityIndex = 0;
    std::vector<MovieRecordData>* movieRecordDataList = nullptr;
    // -1 when no further movie follows the one shown.
    int movieListGetIndex = -1;
    std::string movieListiapId;
};

}  // namespace Pellix
