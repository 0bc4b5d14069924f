#pragma once

#include "engine/render/curve.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/rect_transform.h"
#include "framework/namespaces.h"

namespace Pellix {

// A coin that waits, and then spins its way to where its target was, in game time.
class PellixCoinFly2D : public UiComponent {
public:
    void StartFly(RectTransform& target, float flySeconds, float waitSeconds, Callback<> onFlyEnd);

private:
    void OnEnable() override { moving = false; }
    void OnUpdate() override;

    Curve distCurve;
    float distAngle = 360;
    FIELDS(distCurve, distAngle);
    bool moving = false;
    float flyTime = 0;
    double departure = 0;
    Vec3 startPos, targetPos;
    Callback<> flyEndCallback;
};

// Throws a burst of coins from within its rectangle to a target, and hides when the last has landed.
class PellixCoinFlyBox2D : public UiComponent {
public:
    void SetFlyCoinTargetUI(RectTransform& tar, Callback<> onAllLanded, Callback<> onFirstLanded);
    void SetCallBack(Callback<> onAllLanded, Callback<> onFirstLanded);
    void GenCoins(float rate);

private:
    void OnEnable() override { countTotal = countFlying = 0; }
    void GenCoin(int index);
    void FlyCoinStepEnd();
    PellixCoinFly2D& GetItem(int index);

    int min = 10, max = 16;
    float flyTime = 0.5f;
    Template coin;
    Ref<RectTransform> target;
    FIELDS(min, max, flyTime, coin, target);
    Callback<> firstFlyEndCallback, allFlyEndCallback;
    std::vector<Ref<PellixCoinFly2D>> coinObjs;
    int countTotal = 0, countFlying = 0;
};

}  // namespace Pellix
