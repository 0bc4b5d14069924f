#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// A movie's poster and story. One that the player lacks is grey and keeps its story back, unless `showUnlocked`.
class PellixCollectMovieInfoPage : public PellixUIBasePage {
public:
    // Opens the page.
    static void Show(int movieId, bool showUnlocked);
    void SetData(int movieId, bool showUnlocked);

private:
    void OnCreate() override;

    Ref<Text> textName, textDesc;
    Ref<Image> imageBg, imageIcon, imageQuality, imageDescBg;
    Ref<Button> btnClose;
    std::string lockedTerm;
    FIELDS(textName, textDesc, imageBg, imageIcon, imageQuality, imageDescBg, btnClose, lockedTerm);
};

}  // namespace Pellix
