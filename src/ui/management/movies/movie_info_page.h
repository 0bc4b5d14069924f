/*
 * Declares a page whose display is split into left, right and bottom panels and a value part, each
 * with its own refresh method. Those methods are const: they write through the referenced widgets
 * and leave the page's own members unchanged. Only the right panel's refresh is public, so code
 * outside the page can redraw that part alone.
 */
#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Naming the two classes is enough for the Ref members below, so users of this header need not
// include movie_poster.h.
class MoviePoster;
class MovieStars;

// One owned movie: what it earns, where it plays, and its upgrade with fragments.
class PellixMovieInfoPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnCloseClick() override;
    void RefreshRightPanel() const;

private:
    void OnCreate() override;
    void RefreshLeftPanel() const;
    void RefreshBottomPanel() const;
    void RefreshValue() const;
    void OnUpgradeClick();
    void Upgrade();
    void OnBuyFragmentation();

    Ref<Button> bgCloseBtn, closeBtn, movieUpgradeBtn, movieBuyFragmentation, changeEliteBtn;
    Ref<MoviePoster> poster;
    Ref<MovieStars> movieLevelStars;
    Ref<GameObject> upgradePanel, movieUpgradeTip, noEliteBuffText, scheduled, notScheduledText;
    Ref<Image> movieUpProgressImage, movieQualityImage, movieMasteryImage;
    Ref<Text> movieNameText, movieDescText, movieUpProgressText, movieTicketPriceText, movieQualityText,
        movieQualityBuffText, movieEliteBuffText, movieDailyProfitText, masteryNameText, screeningRoomNameText,
        clockText;
    Ref<Text> FragmentationS, FragmentationA, FragmentationB, FragmentationC;
    Ref<UiParticles> psLevelUp;
    Ref<Animator> levelUpAnimation;
    FIELDS(bgCloseBtn, closeBtn, movieUpgradeBtn, movieBuyFragmentation, changeEliteBtn, poster, movieLevelStars,
           upgradePanel, movieUpgradeTip, noEliteBuffText, scheduled, notScheduledText, movieUpProgressImage,
           movieQualityImage, movieMasteryImage, movieNameText, movieDescText, movieUpProgressText,
           movieTicketPriceText, movieQualityText, movieQualityBuffText, movieEliteBuffText, movieDailyProfitText,
           masteryNameText, screeningRoomNameText, clockText, FragmentationS, FragmentationA, FragmentationB,
           FragmentationC, psLevelUp, levelUpAnimation);

    // Kept out of FIELDS, unlike the references above, since it is state of the running page; 0
    // until a movie is set.
    int movieId = 0;
};

}  // namespace Pellix
