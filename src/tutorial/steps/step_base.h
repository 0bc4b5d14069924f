#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"
#include "tutorial/guide_manager.h"

namespace Pellix {

// One step of a phase. Its object is active from Execute until the step ends, and so are its routines.
class PellixNoviceStepBase : public Component {
public:
    void Execute();
    // The done signal. A step that is not done yet ignores it.
    virtual void PostExecute() { End(); }

protected:
    virtual void Begin() = 0;
    // Starts the next step before it returns.
    void End();

    static PellixGuideManager& Mask() { return *PellixGuideManager::Instance(); }
    // The step's own rectangle is what the hole is cut over.
    RectTransform& OwnRect() const;
    void CutHole(GuideTipType tip = GuideTipType::CircleLeft, bool dims = true) const;
    void PlaceOver(RectTransform& element, Vec2 offset = {}) const;
    void PlaceOver(Vec3 worldPoint, float lift = 0) const;

private:
    float timescale = 1;
    std::string noviceAnalyticCode;
    FIELDS(timescale, noviceAnalyticCode);
};

}  // namespace Pellix
