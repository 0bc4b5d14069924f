#pragma once

#include "engine/tasks/task.h"
#include "engine/time/date_time.h"
#include "ui/main/offers/offer_pane.h"

namespace Pellix {

// Once it has appeared it stays, masked and counting down between its offers.
class PellixSlidePaneExCash : public OfferPane {
public:
    void UpdateCd() override;
    void ClearCd() { cd = 0; }

private:
    Cooldowns GetCooldowns() const override;
    void Leave() override {}
    bool StaysBetweenOffers() const override { return true; }
    void Display() override;
    void ShowTimeLeft();

    Ref<GameObject> mask;
    Ref<Text> textCash, textTime;
    FIELDS(mask, textCash, textTime);
};

// Faster service for a while.
class PellixSlidePaneQuickPass : public OfferPane {
public:
    void RefreshBtnState() override;
    void UpdateCd() override;

private:
    Cooldowns GetCooldowns() const override;
    void OnDisable() override;
    void Display() override;

    Ref<GameObject> paneQucikPassing;
    Ref<Text> textQucikPassCd;
    FIELDS(paneQucikPassing, textQucikPassCd);
    DateTime timeQucikPassing;
};

// One of the day's free boxes.
class PellixSlidePaneExGachaBox : public OfferPane {
    Cooldowns GetCooldowns() const override;
    void Display() override;

    Ref<Text> text;
    FIELDS(text);
};

// The same offer, for a second place on a page.
class SPellixlidePaneExGachaBox : public PellixSlidePaneExGachaBox {};

// Calls the extra bus in shortly before its offer is due.
class PellixSlidePaneExCustomer : public OfferPane {
public:
    void UpdateCd() override;

private:
    Cooldowns GetCooldowns() const override;
};

// Cheaper upgrades for a while.
class PellixSlidePaneCashDiscount : public OfferPane {
public:
    void RefreshBtnState() override;

private:
    Cooldowns GetCooldowns() const override;
    void Display() override;
    Task<> RearmOnceOut();

    Ref<GameObject> paneActive;
    Ref<Text> textCd, textDiscount;
    FIELDS(paneActive, textCd, textDiscount);
};

// Collects the season's stars for a while. It does not slide: it is simply there or not.
class PellixPaneAutoCollectStar : public OfferPane {
public:
    void RefreshBtnState() override;
    void UpdateCd() override;

private:
    Cooldowns GetCooldowns() const override;
    void OnCreate() override;
    void Begin() override;
    void Leave() override {}
    void Display() override;

    Ref<GameObject> paneUnactive, paneActive;
    Ref<Image> imageProgress;
    Ref<Text> textActiveCd;
    FIELDS(paneUnactive, paneActive, imageProgress, textActiveCd);
};

}  // namespace Pellix
