#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixSignInPageOnlineTime;
class PellixSignInPageSignIn;

// The daily gifts: a tab for signing in, and one for time played.
class PellixSignInPage : public PellixUIBasePage {
public:
    // Opens by itself once a day, except on the player's first, and tells whether it did.
    static bool OpenOnceADay();

    void OnOpen() override;
    void OnCloseClick() override;
    // It was not asked for, so a waiting ranking prize follows it.
    void FirstOpen() { isFirstOpen = true; }

private:
    enum Mode { kSignIn, kOnlineTime };

    void OnCreate() override;
    void OnBtnClicked(Mode tab);
    void ChangeMode(Mode tab);

    Ref<Button> btnClose, btnSignIn, btnOnlineTime;
    Ref<PellixSignInPageSignIn> paneSignIn;
    Ref<PellixSignInPageOnlineTime> paneOnlineTime;
    FIELDS(btnClose, btnSignIn, btnOnlineTime, paneSignIn, paneOnlineTime);

    Mode mode = kSignIn;
    bool isFirstOpen = false;
};

}  // namespace Pellix
