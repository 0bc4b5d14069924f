#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixDistrictController;

// A room whose lamps light it at night once it is open; until then it is a plot outdoors, as dark as the street.
// It lies on the ground around its object, `size` across, and its light spills `soft` beyond its walls.
class PellixLitRoom : public Component {
public:
    bool IsLit() const;
    Vec2 Middle() const;

    Vec2 size{10, 10};
    float soft = 2;
    FIELDS(size, soft);

private:
    void OnCreate() override;

    Ref<PellixDistrictController> district;
};

}  // namespace Pellix
