/*
 * Plays one tween forward on press and backward on release, dimming a mask laid over the button
 * while shrinking the whole object. Mask and tween are built on the first press and reused
 * afterwards.
 */
#include "data/settings/ui_config.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/namespaces.h"

namespace Pellix {

// Darkens and shrinks its button while it is held.
class PellixDimScaleButton : public Component, public PressHandler {
    static constexpr float kDimSeconds = 0.2f, kShrinkSeconds = 0.1f, kPressedScale = 0.9f;

    void OnStart() override { button = GetComponent<Button>(); }
    // A button disabled while held would otherwise return still dimmed and shrunk.
    void OnEnable() override { sequence.Rewind(); }
    void OnPointerDown(const PointerEvent&) override { DisplayMask(true); }
    void OnPointerUp(const PointerEvent&) override { DisplayMask(false); }

    void DisplayMask(bool display) {
        if (!button) return;
        if (!buttonMask) InitMask();
        if (display)
            sequence.PlayForward();
        else
            sequence.PlayBackwards();
    }

    void InitMask() {
        // A button without an image of its own takes its first child's, so that child must exist
        // and carry one.
        const Ref<Image> source = button->GetImage() ? button->GetImage() : Object().Child(0)->GetComponent<Image>();
        buttonMask = Template("UI/ButtonMask").Instantiate<Image>(&Object());
        buttonMask->SetSprite(source->GetSprite());
        buttonMask->GetRect().SetSize(source->GetRect().Size());
        buttonMask->GetRect().SetWorldPosition(source->GetRect().WorldPosition());
        buttonMask->Object().SetRotation(source->Object().Rotation());

        const Tween dim = Tweens::Float(this, 0, UIConfig::Instance()->btnPressMaskAlpha, kDimSeconds,
                                        [this](float alpha) { buttonMask->SetAlpha(alpha); });
        // Both start together, so the shrink is done halfway through the dimming; on release the
        // size recovers in the last 0.1 seconds.
        sequence = Tweens::Sequence(this).Append(dim).Join(Tweens::Scale(&Object(), kPressedScale, kShrinkSeconds));
        // Kept alive so that it can be replayed after finishing, and paused until DisplayMask
        // chooses a direction.
        sequence.SetEase(Easing::Linear).KeepAlive().Pause();
    }

    Ref<Button> button;
    Ref<Image> buttonMask;
    Tween sequence;
};

REGISTER_COMPONENT(PellixDimScaleButton);

}  // namespace Pellix
