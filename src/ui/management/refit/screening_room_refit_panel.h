/*
 * Declares a component that is bound to one facility through Init and takes later changes through
 * OnFacilityUpdate; the ticker helpers and the tween stay private to it.
 */
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixBigAdPopPage;
class PellixFacilityController;

// On the refit page of a screening room: the last show's figures, and a ticker with what is on.
class PellixScreeningRoomRefitPanel : public Component {
public:
    void Init(Ref<PellixFacilityController> mainBody);
    void OnFacilityUpdate() const;

    Ref<PellixBigAdPopPage> pellixBigAdPopPage;

private:
    void OnCreate() override;
    void FreshScheduleInfoData();
    void WriteTicker() const;
    void RestartTicker();

    Color redColor{1, 0, 0, 1};
    // The start is right of the anchor and the end left of it, so a full run covers 600 + 7400 =
    // 8000 units leftwards.
    float initAnchoredX = 600, endAnchoredX = -7400;
    Ref<RectTransform> screeningRoomScheduleInfoParent;
    Ref<Text> screeningRoomScheduleInfo, totalIncome, power, ticketPrice, peopleCount;
    FIELDS(pellixBigAdPopPage, redColor, initAnchoredX, endAnchoredX, screeningRoomScheduleInfoParent,
           screeningRoomScheduleInfo, totalIncome, power, ticketPrice, peopleCount);

    // The facility, the room index and the tween stay out of the FIELDS list, unlike the members
    // above.
    Ref<PellixFacilityController> screeningRoomMainBody;
    int screeningRoomIndex = 1;
    Tween movement;
};

}  // namespace Pellix
