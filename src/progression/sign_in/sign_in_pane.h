#pragma once

#include "data/config/progression_rows.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// One of the week's seven gifts.
class SignInDay : public Component {
public:
    void Show(int day, const SignInData& gift, bool isToday, bool isClaimed) const;

private:
    Ref<GameObject> frame, mask, bgIcon, bgIconMovie;
    Ref<Text> textTitle, textValue;
    FIELDS(frame, mask, bgIcon, bgIconMovie, textTitle, textValue);
};

// The week of gifts, one for each day on which the player signs in. Missed days cost nothing.
class PellixSignInPageSignIn : public Component {
public:
    void UpdateStates();
    void UpdateDot();

private:
    void OnCreate() override;
    void OnAdClicked();
    void SignIn(bool isDouble);

    Ref<GameObject> dotSignIn, btnGetted;
    Ref<Button> btnGet, btnAd, btnSkipAd;
    std::vector<Ref<SignInDay>> items;
    FIELDS(dotSignIn, btnGetted, btnGet, btnAd, btnSkipAd, items);
};

}  // namespace Pellix
