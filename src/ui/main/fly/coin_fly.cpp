/*
 * Throws coins at a target and reports the first and the last landing. The box scatters reused
 * coins over its rectangle and starts each with its own wait; each coin then moves itself and
 * calls FlyCoinStepEnd, where a shared count tells the landings apart. A coin copies the target's
 * position as it starts, so the target has to be set before GenCoins.
 */
#include "ui/main/fly/coin_fly.h"

#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "framework/utilities/random_util.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCoinFly2D);
REGISTER_COMPONENT(PellixCoinFlyBox2D);

namespace {

// From -0.5 to 0.5, and mostly near 0.
float Scatter() { return Clamp01(RandomUtil::RandomBoxMuller(0.5f, 0.1667f)) - 0.5f; }

}  // namespace

void PellixCoinFly2D::StartFly(RectTransform& target, float flySeconds, float waitSeconds, Callback<> onFlyEnd) {
    flyTime = flySeconds;
    departure = Time::GameTime() + waitSeconds;
    startPos = GetRect().WorldPosition();
    targetPos = target.WorldPosition();
    flyEndCallback = std::move(onFlyEnd);
    moving = true;
}

void PellixCoinFly2D::OnUpdate() {
    const auto flown = static_cast<float>(Time::GameTime() - departure);
    // The time flown is negative during the wait, so the coin rests at its start.
    if (!moving || flown < 0) return;
    if (flown >= flyTime) {
        // Stopped before the callback, so one flight reports one landing.
        moving = false;
        SetActive(false);
        return flyEndCallback();
    }
    const float progress = flown / flyTime;
    // Unclamped, so a curve that leaves 0 to 1 can carry the coin behind its start or past the
    // target.
    GetRect().SetWorldPosition(LerpUnclamped(startPos, targetPos, distCurve.Evaluate(progress)));
    Object().SetLocalEulerAngles({0, progress * distAngle, 0});
}

void PellixCoinFlyBox2D::SetFlyCoinTargetUI(RectTransform& tar, Callback<> onAllLanded, Callback<> onFirstLanded) {
    SetCallBack(std::move(onAllLanded), std::move(onFirstLanded));
    target->SetWorldPosition(tar.WorldPosition());
}

void PellixCoinFlyBox2D::SetCallBack(Callback<> onAllLanded, Callback<> onFirstLanded) {
    allFlyEndCallback = std::move(onAllLanded);
    firstFlyEndCallback = std::move(onFirstLanded);
}

void PellixCoinFlyBox2D::GenCoins(float rate) {
    // OnEnable sets both counts to 0, so the box has to be on before they are filled.
    SetActive(true);
    // Rounded up: a draw of 11 at a rate of 0.5 gives 6 coins.
    countTotal = countFlying = TruncToInt(std::ceil(Random::Effects().Range(min, max + 1) * rate));
    for (int i = 0; i < countTotal; ++i) GenCoin(i);
}

void PellixCoinFlyBox2D::GenCoin(int index) {
    constexpr float kUsualWait = 0.35f, kWaitSpread = 0.2f;
    PellixCoinFly2D& item = GetItem(index);
    item.SetActive(true);
    item.GetRect().SetAnchoredPosition(Vec2{Scatter(), Scatter()} * GetRect().Size());
    // The wait falls between 0.25 and 0.45 seconds, which spreads the landings out.
    item.StartFly(*target, flyTime, kUsualWait + Scatter() * kWaitSpread, {this, &PellixCoinFlyBox2D::FlyCoinStepEnd});
}

void PellixCoinFlyBox2D::FlyCoinStepEnd() {
    if (countTotal <= 0) return;
    // Compared before the decrement: with 12 coins the first landing sees 12 and leaves 11.
    const bool isFirst = countFlying-- == countTotal;
    if (countFlying == 0) {
        allFlyEndCallback();
        SetActive(false);
    }
    if (isFirst) firstFlyEndCallback();
}

PellixCoinFly2D& PellixCoinFlyBox2D::GetItem(int index) {
    // Coins are made only when a burst needs more than before, and kept for later ones.
    while (Count(coinObjs) <= index)
        coinObjs.push_back(coin.InstantiateInactive(&Object())->GetComponent<PellixCoinFly2D>());
    return *coinObjs[index];
}

}  // namespace Pellix
