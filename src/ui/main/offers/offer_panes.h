#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/namespaces.h"

namespace Pellix {

class OfferPane;
class PellixMainAdPopPage;
class PellixSlidePaneExCash;

// The main page's timed offers: steps their panes, opens their pop-ups and pays their rewards.
class OfferPanes : public Component {
public:
    // Twice a second.
    void Refresh();
    // Every frame, once the start tutorial is over.
    void UpdateCds();
    // For the tutorial: brings the extra-cash offer in at the next refresh, or starts its countdown anew.
    void SetExCashReady(bool isReady);

private:
    void OnCreate() override;
    void OnExCashClick();
    void OnQuickPassClick();
    void OnExBoxClick();
    void OnExCustomerClick();
    void OnSeasonAdClick();
    // The offers at the right edge share one place and take turns there; a new one comes in at once.
    void TakeTurns();
    PellixMainAdPopPage& Offer(const Ref<OfferPane>& pane, const Template& popUp, Callback<> reward);

    Ref<PellixSlidePaneExCash> pellixSlidePaneExCash;
    Ref<OfferPane> pellixSlidePaneQuickPass, slidePaneExGachaBox, slidePaneExCustomer, pellixPaneAutoCollectStar;
    float turnSeconds = 2.5f;
    FIELDS(pellixSlidePaneExCash, pellixSlidePaneQuickPass, slidePaneExGachaBox, slidePaneExCustomer,
           pellixPaneAutoCollectStar, turnSeconds);
    std::vector<const OfferPane*> placed;  // Those that held the place at the last turn.
    const OfferPane* inView = nullptr;
    double turnStart = 0;
};

}  // namespace Pellix
