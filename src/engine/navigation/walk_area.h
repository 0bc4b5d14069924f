#pragma once

#include <span>
#include <vector>

#include "engine/navigation/footprint.h"
#include "engine/scene/component.h"

namespace Engine {

// A rectangle on the ground that counts while it is enabled. Size and centre are along the world's axes.
class WalkShape : public Component {
public:
    Vec2 size{1, 1};
    Vec3 center{};
    FIELDS(size, center);

    Footprint Area() const;
};

// Ground that movers can walk on.
class WalkFloor : public WalkShape {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// Ground that movers walk around: a wall, a counter, a building site.
class WalkCut : public WalkShape {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// All enabled floors less all enabled cuts. Changes are applied together, just before the next path is needed.
namespace WalkArea {

// Call after moving or resizing a shape; enabling and disabling one needs no call.
void ForceUpdate();

// The corners from the walkable spot nearest to `from` to the one nearest to `to`; none without any floor.
void FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

// Whether a mover may look for the path to a new destination in this frame. A frame allows a few, so that a crowd
// sent off at once, as an audience that a show lets out or a bus that unloads, finds its ways over several frames
// rather than all in one. A mover that walks already and finds its path blocked looks at once.
bool MayFindNewPath();

// Whether the ground waits to be brought up to date, and its revision: kept here, rather than with the rest of the
// ground, since every walker asks for the revision on every step.
namespace Kept {
inline bool stale = true;
inline int revision = 0;
}  // namespace Kept
int RevisionOfUpdatedGround();

// Grows with every cut that is added, so that a mover can tell whether its path still holds.
inline int Revision() { return Kept::stale ? RevisionOfUpdatedGround() : Kept::revision; }
bool IsBlockedSince(int revision, Vec3 from, std::span<const Vec3> corners);

}  // namespace WalkArea

}  // namespace Engine
