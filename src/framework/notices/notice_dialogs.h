#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {
class PellixLinkOpener;
}

namespace PellixQuenby {

// A dialog on a canvas of its own, shown once. The game's time stands still while it is up.
class NoticeDialog : public Component {
protected:
    void Dismiss(float destroyDelay);
};

// Asks the player to agree to the terms and the privacy policy. There is no way to refuse.
class PrivacyCanvas : public NoticeDialog {
public:
    void OnOpen(Callback<bool> onAgreed);
    // For buttons of their own, beside the links in the text.
    void OnProtocolClick() { OnLinkClicked(0); }
    void OnPrivacyClick() { OnLinkClicked(1); }

private:
    void OnCreate() override;
    // 0 is the terms of use, any other the privacy policy.
    void OnLinkClicked(int index);
    void OnAgreeClick();

    Ref<Button> btnAgree;
    OptionalRef<Pellix::PellixLinkOpener> pellixLinkOpener;
    FIELDS(btnAgree, pellixLinkOpener);

    Callback<bool> callBack;
};

// Invites the player to rate the app.
class RateCanvas : public NoticeDialog {
public:
    void OnOpen(Callback<> goToMarket);

private:
    void OnCreate() override;
    void OnMarketClick();
    void Close();

    Ref<Button> marketBtn, closeBtn;
    FIELDS(marketBtn, closeBtn);

    Callback<> GoToMarket;
};

// Shows an age-rating notice.
class CADPACanvas : public NoticeDialog {
public:
    void OnOpen(std::string_view notice);

private:
    void OnCreate() override;

    Ref<Text> infoText;
    Ref<Button> btnOK;
    FIELDS(infoText, btnOK);
};

}  // namespace PellixQuenby
