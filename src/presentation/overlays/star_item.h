#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

// A star that a facility has earned. Collecting it gives season-pass experience.
class PellixStarItem : public Component {
public:
    void Init(int ofFacility, Vec3 position);
    // Does nothing to a star that has been collected.
    void OnStarClick();
    bool IsCollected() const { return isCollected; }
    Ref<Button> StarButton() const { return starBtn; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline bool noviceFirstStar = true;

    float radius = 1;
    Ref<Button> starBtn;
    int facilityId = 0;
    bool isCollected = true;
    float timer = 0;

    FIELDS(radius, starBtn);
};

}  // namespace Pellix
