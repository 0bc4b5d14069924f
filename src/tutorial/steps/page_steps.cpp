// The steps that open pages, point into them and wait for them.
#include <fmt/format.h>

#include "data/settings/ui_config.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/build_config.h"
#include "framework/ui/ui_manager.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/novice_npc_renderer.h"
#include "tutorial/steps/step_base.h"
#include "tutorial/steps/tap_reach.h"
#include "tutorial/ui_guide_targets.h"

namespace Pellix {
namespace {

Ref<UIGuideTargets> TargetsOf(const Template& page) {
    return PellixUIManager::IsOpened(page) ? PellixUIManager::GetPage(page)->GetComponent<UIGuideTargets>() : nullptr;
}

// Counting from 0. None while the page is closed.
Ref<RectTransform> TargetOn(const Template& page, int index) {
    const Ref<UIGuideTargets> targets = TargetsOf(page);
    return targets ? targets->GetTarget(index) : nullptr;
}

bool IsRenaming() { return PellixUIManager::IsOpened(UIConfig::Instance()->ChangeNamePop); }

}  // namespace

class PellixPellixNoviceStepOpenPage : public PellixNoviceStepBase {
    void Begin() override {
        PellixUIManager::Open(page);
        if (voiceClip) {
            MLog::Log("Novice", "[PellixNoviceStepOpenPage]: PlaySound" + voiceClip.Name());
            AudioManager::PlaySound(voiceClip);
        }
        End();
    }

    Template page;
    AudioClip voiceClip;
    FIELDS(page, voiceClip);
};
REGISTER_COMPONENT(PellixPellixNoviceStepOpenPage);

// Has Poppy say something.
class PellixNoviceStepDialog : public PellixNoviceStepBase {
    void Begin() override { StartRoutine(Speak()); }

    Routine Speak() {
        if (waitDuration > 0) {
            Mask().BlockAll();
            co_await RealSeconds(waitDuration);
            Mask().Hide();
        }
        PellixDialogManager::Instance()->Show(IDTs, true, isAnimIn, isAnimOut, voiceClip);
        NoviceNPCRenderer::Instance()->SwitchNPCState(noviceNpcState);
    }

    std::vector<std::string> IDTs;
    bool isAnimIn = true, isAnimOut = true;
    AudioClip voiceClip;
    NoviceNPCState noviceNpcState = NoviceNPCState::Idle;
    float waitDuration = 0;
    FIELDS(IDTs, isAnimIn, isAnimOut, voiceClip, noviceNpcState, waitDuration);
};
REGISTER_COMPONENT(PellixNoviceStepDialog);

// Waits for a tap on an element of a page; without a page, on the step's own rectangle.
class PellixNoviceStepButton : public PellixNoviceStepBase {
    // A lesson that has lost its way is better dropped than left to trap the player behind the mask.
    static constexpr double kPatienceSeconds = 10;

    void Begin() override {
        Mask().BlockAll();
        StartRoutine(Point());
    }

    Routine Point() {
        co_await RealSeconds(waitDuration);
        if (!page) co_return CutHole(guideTipType);
        // The hole keeps to its target, which may still be sliding into place on a slow device. One that waits its
        // turn out of sight, lies under something else, or rides a list that is still moving, is not there yet: a tap
        // would go to what covers it, or to what the list brings under the finger.
        double lastSeen = Time::UnscaledTime();
        while (true) {
            const Ref<RectTransform> target = FindTarget();
            const bool isThere = target && target->IsActiveInHierarchy();
            if (isThere) Mask().PointAt(&target->Object());
            const std::string amiss = Amiss(target);
            const bool hasWaitedLong = Time::UnscaledTime() - lastSeen > kPatienceSeconds;
            if (amiss.empty()) {
                lastSeen = Time::UnscaledTime();
                PlaceOver(*target, offset);
                CutHole(guideTipType, dimsPage);
            } else if (isOptional && (!isThere || hasWaitedLong)) {
                co_return End();
            } else if (hasWaitedLong) {
                Log::Warning(fmt::format("The tutorial leaves {} at step {}: on {}, {} after {} s",
                                         PellixNoviceManager::Instance()->GetCurPhase()->Name(),
                                         PellixNoviceManager::Instance()->CurStep(), page.Name(), amiss,
                                         kPatienceSeconds));
                co_return PellixNoviceManager::Instance()->Skip();
            } else {
                Mask().BlockAll();
            }
            co_await NextFrame();
        }
    }

    // Why a tap would not reach the target now; empty when it would.
    std::string Amiss(const Ref<RectTransform>& target) {
        if (!target) return "it finds nothing to point at";
        if (std::string why = WhyOutOfSight(*target); !why.empty()) return why;
        return Covered(*target);
    }

    // That looks through every graphic on the screen, so it is looked at again only when the target has moved, or a
    // while after the last look.
    std::string Covered(RectTransform& target) {
        static constexpr double kLookAgainSeconds = 0.25;
        const Rect rect = target.ScreenRect();
        const double now = Time::UnscaledTime();
        if (reach.target != &target || reach.rect != rect || now - reach.time > kLookAgainSeconds)
            reach = {&target, rect, now, WhyCovered(target)};
        return reach.cover;
    }

    Ref<RectTransform> FindTarget() const {
        if (normalTargetIndex >= 1) return TargetOn(page, normalTargetIndex - 1);
        const Ref<UIGuideTargets> targets = TargetsOf(page);
        return targets ? targets->GetScrollerTarget(scrollerTargetIndex - 1) : nullptr;
    }

    Template page;
    // Both count from 1.
    int normalTargetIndex = 0, scrollerTargetIndex = 0;
    GuideTipType guideTipType = GuideTipType::CircleLeft;
    float waitDuration = 0.6f;
    Vec2 offset;
    // For a target that may go by itself, as a speed-up does when the work is done: the step then ends.
    bool isOptional = false;
    // Off on a page that shows a reveal or a reward, which the player should see whole.
    bool dimsPage = true;
    FIELDS(page, normalTargetIndex, scrollerTargetIndex, guideTipType, waitDuration, offset, isOptional, dimsPage);
    struct {
        Ref<RectTransform> target;
        Rect rect;
        double time = 0;
        std::string cover;
    } reach;
};
REGISTER_COMPONENT(PellixNoviceStepButton);

// Lasts while the change-name pop-up is open.
class PellixNoviceStepWaitPageClose : public PellixNoviceStepBase {
public:
    void PostExecute() override {
        if (!IsRenaming()) End();
    }

protected:
    void Begin() override {}
    void OnUpdate() override { PostExecute(); }
};
REGISTER_COMPONENT(PellixNoviceStepWaitPageClose);

// Has the player name the cinema.
class PellixNoviceStepRename : public PellixNoviceStepWaitPageClose {
    void Begin() override {
        Mask().BlockAll();
        PellixUIManager::Open(UIConfig::Instance()->ChangeNamePop);
        StartRoutine(Point());
    }

    Routine Point() {
        co_await RealSeconds(waitDuration);
        co_await Until([this] { return static_cast<bool>(TargetOn(page, targetIndex - 1)); });
        PlaceOver(*TargetOn(page, targetIndex - 1));
        Mask().PointAt(&TargetOn(page, targetIndex - 1)->Object());
        CutHole(GuideTipType::None);
    }

    Template page;
    int targetIndex = 0;  // From 1.
    float waitDuration = 0.6f;
    FIELDS(page, targetIndex, waitDuration);
};
REGISTER_COMPONENT(PellixNoviceStepRename);

// Has the player drag a list to a position.
class PellixNoviceStepScroller : public PellixNoviceStepBase {
public:
    void PostExecute() override {
        if (!list || list->Velocity() == 0 || list->NormalizedPosition() < scrollerTargetPosition) return;
        // The mask passes on no more of this drag, its end included.
        if (list->IsDragging()) list->OnEndDrag({});
        list->SetVelocity(0);
        list->SetNormalizedPosition(scrollerTargetPosition);
        Mask().DragEnable = false;
        End();
    }

private:
    void Begin() override {
        list = {};
        Mask().DragEnable = true;
        Mask().BlockAll();
        StartRoutine(Point());
    }

    void OnUpdate() override { PostExecute(); }

    Routine Point() {
        co_await RealSeconds(waitDuration);
        co_await Until([this] { return static_cast<bool>(TargetOn(page, targetIndex)); });
        const Ref<RectTransform> target = TargetOn(page, targetIndex);
        list = target->GetComponent<ScrollView>();
        Mask().PointAt(&target->Object());
        Mask().Guide(customGuideRect ? &OwnRect() : target, GuideShapeType::Circle, GuideTipType::CircleLeft);
    }

    Template page;
    int targetIndex = 0;  // From 0.
    bool customGuideRect = false;
    float scrollerTargetPosition = 0, waitDuration = 0.4f;
    FIELDS(page, targetIndex, customGuideRect, scrollerTargetPosition, waitDuration);
    Ref<ScrollView> list;
};
REGISTER_COMPONENT(PellixNoviceStepScroller);

}  // namespace Pellix
