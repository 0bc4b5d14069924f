#pragma once

#include "engine/animation/tween.h"
#include "engine/render/curve.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixLitRoom;

NAMED_ENUM(PellixDayNightState, Day, Night);

// Tints the city by the game clock, and pulses the street lamps at night. What stays lit is `maskMap`, with every room
// of the cinema that is open painted over it.
class PellixDayNightManager : public Component {
public:
    static inline Ref<PellixDayNightManager> Current;
    static inline PellixDayNightState CurState = PellixDayNightState::Day;

    void Init();
    // Shows a time of day, from 0 to 1, whatever the clock says.
    void SetNightColor(float dayFraction);

private:
    void OnCreate() override { Current = this; }
    void OnUpdate() override;
    // Paints the lit rooms again when one has opened or closed since.
    void FollowRooms();

    Curve nightRatioCurve;
    Gradient colorGradient;
    // White where it stays bright at night, whatever is built. It lies around the origin, `maskHalfLength` from side
    // to side.
    TexturePtr maskMap;
    float maskHalfLength = 600;
    MaterialPtr streetLamp;
    float streetLampAnimAlpha = 0.5f, streetLampAnimDuration = 1;

    Tween lampTween;
    std::vector<Ref<PellixLitRoom>> rooms;
    std::vector<bool> roomsLit;
    TexturePtr litMask;
    int shownMinute = -1;
    bool isInitted = false;

    FIELDS(nightRatioCurve, colorGradient, maskMap, maskHalfLength, streetLamp, streetLampAnimAlpha,
           streetLampAnimDuration);
};

// Shows a group of objects, such as a vehicle's lights, by night only.
class PellixDayNightSwitchItem : public Component {
public:
    void ActiveAll() { SetFollowing(true); }
    // Hides the group, night or not.
    void DeActiveAll() { SetFollowing(false); }

private:
    void OnUpdate() override;
    void SetFollowing(bool follows);

    OptionalRef<GameObject> items;
    bool isActiveAll = true;

    FIELDS(items);
};

}  // namespace Pellix
