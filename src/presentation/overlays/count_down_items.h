#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixCustomerController;
class PellixFacilityController;

// A gauge over something that takes a while, which a tap hurries along: green, or blue during a quick pass.
// With nothing to show it goes blank but stays on, so that it stays with whoever took it.
class CountDownGauge : public Component {
public:
    void OnSpeedUpClick();
    Ref<Button> SpeedUpButton() const { return speedUpBtn; }

protected:
    void ShowAt(Vec3 position);
    // None once there is nothing to wait for.
    virtual std::optional<float> Progress() const = 0;
    virtual void SpeedUp() const = 0;
    virtual void LetGo() = 0;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnSwitchQuickAccess(bool isQuick);
    void SetShown(bool shown);

    Ref<Button> speedUpBtn;
    Ref<Image> bg, fillImageGreen, fillImageBlue;
    bool isShown = false, quickPass = false;

    FIELDS(speedUpBtn, bg, fillImageGreen, fillImageBlue);
};

// How far a counter has got with the customer at its head.
class PellixQueueCountDownItem : public CountDownGauge {
public:
    void Init(Ref<PellixFacilityController> served);
    // None while it is blank.
    Ref<PellixFacilityController> Facility() const { return facility; }

private:
    std::optional<float> Progress() const override;
    void SpeedUp() const override;
    void LetGo() override { facility = {}; }

    Ref<PellixFacilityController> facility;
};

// How far a customer has got with a machine or a shelf.
class PellixInteractionCountDownItem : public CountDownGauge {
public:
    void Init(Ref<PellixCustomerController> user);

private:
    std::optional<float> Progress() const override;
    void SpeedUp() const override;
    void LetGo() override { customer = {}; }

    Ref<PellixCustomerController> customer;
};

// The time that a building site still needs.
class PellixBuildingCountDownItem : public Component {
public:
    void Init(Ref<PellixFacilityController> site);

private:
    void OnUpdate() override;
    void Refresh();

    Ref<Text> countDownText;
    Ref<Image> fillImage;
    Ref<PellixFacilityController> facility;
    float lastCheckTime = 0;

    FIELDS(countDownText, fillImage);
};

}  // namespace Pellix
