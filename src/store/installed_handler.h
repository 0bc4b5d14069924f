#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "framework/namespaces.h"

namespace Pellix {

// The handler behind a service's facade. While there is none, a call does nothing and answers an empty value.
template <class Interface>
class InstalledHandler {
public:
    template <class Handler>
    Interface& Install(Handler& installed) {
        lifetime = installed.GetLifetime();
        handler = &installed;
        return installed;
    }

    template <class Method, class... Args>
    auto Call(Method method, const Args&... args) const {
        using Result = std::invoke_result_t<Method, Interface*, const Args&...>;
        return lifetime.IsAlive() ? std::invoke(method, handler, args...) : Result();
    }

private:
    Interface* handler = nullptr;
    Lifetime lifetime;
};

}  // namespace Pellix
