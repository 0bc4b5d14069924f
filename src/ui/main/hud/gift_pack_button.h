#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"

namespace Pellix {

// Leads to the first pack of its list that is not sold out, and hides its parent when all are.
class GiftPackButton : public Component {
public:
    void Refresh(bool isAllowed);

private:
    struct Pack {
        std::string iapId, term;
        Sprite sprite;
        FIELDS(iapId, term, sprite);
    };

    std::vector<Pack> packs;
    Ref<Image> icon;
    Ref<Text> text;
    FIELDS(packs, icon, text);
};

}  // namespace Pellix
