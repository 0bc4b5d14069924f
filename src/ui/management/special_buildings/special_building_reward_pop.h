#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"

namespace Engine {
class Animator;
}

namespace Cfg::IdleGame {
enum class CommonRewardType : int;
}

namespace Pellix {

class PellixGoldCoinBuildingController;

// The bubble over a gold-coin building from which its coins are claimed.
class PellixSpecialBuildingRewardPop : public Component {
public:
    void SetReward(CommonRewardType type, Callback<> onClaim);
    void SetCallBack(Callback<> onClaim) { onClaimed = std::move(onClaim); }
    // The whole coins ready, how full the building is, and how far the next coin has come.
    void SetValue(int value, float progress, float progressTime);
    void ShowPaneBuilded(bool isBuilded) { paneBuilded->SetActive(isBuilded); }
    void ColletGoldCoin();

    Ref<PellixGoldCoinBuildingController> pellixGoldCoinBuildingController;

private:
    void OnCreate() override;
    void OnClaimClick();
    // Cash in the money form, gold coins as they are.
    std::string AmountText() const;

    Ref<Button> btnOk;
    Ref<Image> imageIcon, imageIconPop, imageProgressBtn, imageProgressTime;
    Ref<Text> textCount, textCountPop;
    Ref<GameObject> paneBuilded;
    Ref<Animator> animPanePop;
    Sprite spriteCash;
    FIELDS(btnOk, imageIcon, imageIconPop, imageProgressBtn, imageProgressTime, textCount, textCountPop, paneBuilded,
           animPanePop, spriteCash);

    int rewardValue = 0;
    bool isCash = false;
    Callback<> onClaimed;
};

}  // namespace Pellix
