#pragma once

#include "data/save/record_enums.h"
#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// The main page's season-pass button: what unlocks the pass, the way to its next level, and the time left.
class PellixSeasonPassEntrance : public Component {
public:
    void RefreshState();

private:
    void OnCreate() override;
    void OnEnable() override { RefreshState(); }
    void OnUpdate() override;
    void ShowBar(const std::string& label, float fill);
    void OnStarFlyDone();
    void OnClick();

    Ref<Button> seasonPassBtn;
    Ref<Image> bg, progressBarForeground;
    Ref<GameObject> countDownGo, lockedInfoGo, expProgressBarGo;
    Ref<Text> countDownText, lockedInfoText, textTipText;
    Ref<UiParticles> starParticle;
    FIELDS(seasonPassBtn, bg, progressBarForeground, countDownGo, lockedInfoGo, expProgressBarGo, countDownText,
           lockedInfoText, textTipText, starParticle);
    SeasonPassStates shownState = SeasonPassStates::Hidden;
    float refreshTimeInterval = 0;
};

// Confirms the purchase of the paid pass, and leads to it.
class PellixSeasonPassBuyTip : public PellixUIBasePage {
private:
    void OnCreate() override;
    void OnOkClick();

    Ref<Button> btnOk;
    FIELDS(btnOk);
};

}  // namespace Pellix
