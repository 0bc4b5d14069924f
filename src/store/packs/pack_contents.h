#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

// Shows what a gift pack holds, straight from its row, in whichever of these parts its template has.
class PackContents : public Component {
public:
    void Show(const std::string& iapId) const;
    // Presents a pack that has just been granted.
    static void Announce(const std::string& iapId);

private:
    // Cells with an "icon" and a "text"; those left over are hidden.
    std::vector<Ref<GameObject>> rewards;
    Ref<Text> textDiscount, textPerk;
    // For assistants that are owned already, and come as diamonds instead.
    Ref<GameObject> paneConvert;
    FIELDS(rewards, textDiscount, textPerk, paneConvert);
};

}  // namespace Pellix
