#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

// A number label that rolls toward its target, closing a share of the gap in every frame.
class PellixTolvekNumberRoller : public Component {
public:
    NESTED_ENUM(Format, Normal, Gold, Diamond, MoneyNoSymbol);

    // The first target after being enabled is shown at once.
    void SetTarget(int64_t value);
    void SetNum(int64_t value);
    std::string NumToText(int64_t value) const;

private:
    // In billionths, since the roll takes ceilings of exact tenths, which binary fractions would get wrong.
    using Exact = __int128;

    void OnEnable() override;
    void OnUpdate() override;
    void Show(int64_t value);

    double add = 0.1;
    OptionalRef<Text> text;
    Format format = Format::Normal;
    FIELDS(add, text, format);

    bool isInit = false;
    Exact num = 0, target = 0;
};

}  // namespace Pellix
