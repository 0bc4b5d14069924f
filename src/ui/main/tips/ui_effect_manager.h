#pragma once

#include "engine/ui/forward.h"
#include "framework/core/singleton.h"
#include "framework/namespaces.h"
#include "framework/pools/pool.h"

namespace Pellix {

NAMED_ENUM(UIEffectId, none, close_btn);

// Plays short effects at points of the screen. Each switches itself off when it is over.
class PellixUIEffectManager : public Singleton<PellixUIEffectManager> {
public:
    void PlayEffect(UIEffectId id, Vec2 screenPoint);

private:
    Pool* GetPool(UIEffectId id);

    Template closeBtnTemplate;
    FIELDS(closeBtnTemplate);
    std::optional<Pool> closeBtnPool;
};

// Marks the spot where a finger is lifted.
class PellixClickEffect : public Component {
private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<RectTransform> effect;
    FIELDS(effect);
    bool isTouching = false;
};

}  // namespace Pellix
