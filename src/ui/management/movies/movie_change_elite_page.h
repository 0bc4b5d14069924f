#pragma once

#include <vector>

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// One room to compare a movie's figures in.
class PellixMovieChangeEliteRoomItem : public Component {
public:
    void SetData(int screeningRoomIndex, const Callback<int>& onSelected);

private:
    Ref<Image> screeningRoomIndexImage;
    Ref<Text> screeningRoomNameText;
    Ref<Button> itemButton;
    FIELDS(screeningRoomIndexImage, screeningRoomNameText, itemButton);
};

// A movie's ticket price, quality and bonuses, with a given elite bonus.
class MovieFigures : public Component {
public:
    void Show(int movieId, float eliteBuff) const;
    void ColorEliteBuff(Color color) const;

private:
    Ref<Text> movieTicketPriceText, noTicketPriceText, movieQualityBuffText, movieEliteBuffText, noEliteBuffText;
    Ref<Image> movieQualityImage;
    FIELDS(movieTicketPriceText, noTicketPriceText, movieQualityBuffText, movieEliteBuffText, noEliteBuffText,
           movieQualityImage);
};

// Compares a movie's elite bonus with the one it would have in another room. It only compares: the bonus follows
// the hour of the show, so the change button stays off.
class PellixMovieChangeElitePage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnCloseClick() override;

private:
    void OnCreate() override;
    void OnScreeningRoomSelected(int screeningRoomIndex);
    void RefreshEliteValue() const;

    Ref<Button> bgCloseBtn, closeBtn;
    Ref<MovieFigures> current, preview;
    std::vector<Ref<PellixMovieChangeEliteRoomItem>> movieChangeEliteRoomItems;
    Ref<Text> changeEliteDiamondCountText;
    Color whiteColor{1, 1, 1, 1}, greenColor{0, 1, 0, 1}, redColor{1, 0, 0, 1};
    FIELDS(bgCloseBtn, closeBtn, current, preview, movieChangeEliteRoomItems, changeEliteDiamondCountText, whiteColor,
           greenColor, redColor);

    int movieId = 0;
    // 0 until a room is chosen.
    int selectRoomIndex = 0;
};

}  // namespace Pellix
