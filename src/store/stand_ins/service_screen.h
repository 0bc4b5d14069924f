#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

// A screen of an outside service, above the whole game. It takes every tap and the Back key until it has answered.
class ServiceScreen : public Component {
public:
    // The topmost one, if any is up.
    static Ref<ServiceScreen> Current();

    // Answers once, slides away and destroys itself.
    void Finish(bool accepted);

protected:
    void Open(std::function<void(bool)> onAnswer);

private:
    std::function<void(bool)> answer;
};

}  // namespace Pellix
