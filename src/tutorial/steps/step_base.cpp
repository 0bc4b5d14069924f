/*
 * Carries a tutorial step from start to finish and places its rectangle, over which the mask cuts
 * its hole. Execute hands over to the derived step's Begin, and End passes control to the manager
 * for the next step.
 */
#include "tutorial/steps/step_base.h"

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixNoviceStepBase);

void PellixNoviceStepBase::Execute() {
    Time::SetScale(timescale);
    // Active before Begin, which may start routines. Begin may also end the step at once, so
    // nothing follows it here.
    SetActive(true);
    Begin();
}

void PellixNoviceStepBase::End() {
    // Switched off first, because NextStep may run the next step within this call.
    SetActive(false);
    if (!noviceAnalyticCode.empty()) AnalyticsUtil::OnTutorial(noviceAnalyticCode);
    PellixNoviceManager::Instance()->NextStep();
}

RectTransform& PellixNoviceStepBase::OwnRect() const { return *GetComponent<RectTransform>(); }

void PellixNoviceStepBase::CutHole(GuideTipType tip, bool dims) const {
    Mask().Guide(&OwnRect(), GuideShapeType::Circle, tip, dims);
}

void PellixNoviceStepBase::PlaceOver(RectTransform& element, Vec2 offset) const {
    RectTransform& parent = *Object().Parent()->GetComponent<RectTransform>();
    OwnRect().SetAnchoredPosition(parent.ScreenToLocal(element.ScreenRect().Center()) + offset);
    // A 200 by 80 element with margins of 20 and 10 gives 180 by 70.
    OwnRect().SetSize(element.Size() - RaycastMargins(element));
}

void PellixNoviceStepBase::PlaceOver(Vec3 worldPoint, float lift) const {
    RectTransform& parent = *Object().Parent()->GetComponent<RectTransform>();
    // The lift is added after the conversion, in the parent's units, so the camera's zoom does not
    // change it. The size stays as it was.
    OwnRect().SetAnchoredPosition(parent.ScreenToLocal(Vec2(Camera::Main()->WorldToScreenPoint(worldPoint))) +
                                  Vec2(0, lift));
}

}  // namespace Pellix
