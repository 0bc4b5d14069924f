#pragma once

#include <map>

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
    // Another star that would show on top of this one, of its facility or of a neighbour, is held by it instead; a
    // tap collects them all, each from the facility that made it.
    bool TryHold(const PellixStarItem& other);
    Ref<Button> StarButton() const { return starBtn; }

private:
    int Count() const;
    void OnCreate() override;
    void OnUpdate() override;

    static inline bool noviceFirstStar = true;

    float radius = 1;
    Ref<Button> starBtn;
    Ref<Text> countText;
    Ref<Image> shape;  // What the eye takes for the star, whose size tells when two would meet.
    int facilityId = 0;
    std::map<int, int> held;  // Stars by the facility that made them.
    bool isCollected = true;
    float timer = 0;

    FIELDS(radius, starBtn, countText, shape);
};

}  // namespace Pellix
