/*
 * Rolls a text label from its present number to a target in integer arithmetic. SetTarget normally
 * moves only the goal, and OnUpdate then closes the gap frame by frame until the two are equal.
 * Whatever changes the shown number goes through Show, which formats it with NumToText.
 */
#include "framework/widgets/number_roller.h"

#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/text.h"
#include "framework/ui/ui_manager.h"

namespace Pellix {
namespace {

constexpr int64_t kOne = 1'000'000'000;
constexpr int64_t kCloseEnough = kOne / 100;
constexpr int64_t kGoldInMillionsFrom = 10'000'000;

}  // namespace

REGISTER_COMPONENT(PellixTolvekNumberRoller);

void PellixTolvekNumberRoller::OnEnable() {
    isInit = false;
    SetNum(0);
}

void PellixTolvekNumberRoller::SetTarget(int64_t value) {
    if (!std::exchange(isInit, true)) SetNum(value);
    // Widened before it is scaled: in 64 bits a value past about 9.2 billion would overflow when
    // multiplied by kOne.
    target = Exact{value} * kOne;
}

void PellixTolvekNumberRoller::SetNum(int64_t value) {
    num = target = Exact{value} * kOne;
    Show(value);
}

void PellixTolvekNumberRoller::OnUpdate() {
    if (num == target) return;
    num += (target - num) * std::llround(add * kOne) / kOne;

    const Exact gap = target - num;
    const Exact fraction = num % kOne;
    // Division cuts toward zero, so this rounds a fraction onward to the target's side. Rising to
    // 100, 99.2 already shows 100; falling to 0, 4.5 shows 4.
    const int rounding = gap > 0 ? (fraction > 0) : -(fraction < 0);
    Show(static_cast<int64_t>(num / kOne) + rounding);
    // A share of a tiny gap is cut to nothing, so the roll would stall just short of the target.
    // Snapping makes the two equal and lets OnUpdate return early.
    if (gap > -kCloseEnough && gap < kCloseEnough) num = target;
}

std::string PellixTolvekNumberRoller::NumToText(int64_t value) const {
    switch (format) {
        case Format::Normal: return ToString(value);
        case Format::Diamond: return PellixUIManager::GetDiamondStr(value);
        case Format::Gold:
            if (value >= kGoldInMillionsFrom) return PellixUIManager::GetMoneyStr(value);
            break;
        case Format::MoneyNoSymbol: break;
    }
    return ToString(value, "N0");
}

void PellixTolvekNumberRoller::Show(int64_t value) {
    if (!text) text = GetComponent<Text>();
    text->SetText(NumToText(value));
}

}  // namespace Pellix
