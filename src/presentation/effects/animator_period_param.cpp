/*
 * Waits a random time, fires a trigger and, if looping, waits again with a newly drawn delay.
 */
#include "presentation/effects/animator_period_param.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"

namespace Pellix {

REGISTER_COMPONENT(PellixUtilsAnimatorPeriodParam);

void PellixUtilsAnimatorPeriodParam::ScheduleChange() {
    Tweens::DelayedCall(this, Random::Effects().Range(PeriodMin, PeriodMax), [this] { ChangeParam(); });
}

void PellixUtilsAnimatorPeriodParam::ChangeParam() {
    // With indices 1 to 4 and the name "Start", the trigger is Start1, Start2 or Start3.
    const std::string index = UseIndex ? std::to_string(Random::Effects().Range(IndexMin, IndexMax)) : "";
    GetComponent<Animator>()->SetTrigger(ParamName + index);
    if (Loop) ScheduleChange();
}

}  // namespace Pellix
