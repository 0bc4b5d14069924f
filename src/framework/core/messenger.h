#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

enum class MessengerMode { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER };

// The table of events behind every Messenger, whatever its arguments.
class MessengerInternal {
public:
    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };
    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::DONT_REQUIRE_LISTENER;

    // Each handler is a Callback of the event's one signature.
    static void AddListener(std::string_view eventType, std::any handler);
    static void RemoveListener(std::string_view eventType, const std::any& handler,
                               bool (*areEqual)(const std::any&, const std::any&));
    static std::vector<std::any> GetInvocationList(std::string_view eventType, const std::type_info& handlerType,
                                                   MessengerMode mode);
};

// The event bus: Messenger<int>::Broadcast("OnCashUpdate", cash), Messenger<>::AddListener("OnRateUpdate", this,
// &T::F). Handlers run at once, in the order added. A broadcast runs on a snapshot, and lets exceptions through to the
// sender.
template <class... Args>
class Messenger {
public:
    using Handler = Callback<Args...>;

    static void AddListener(std::string_view eventType, Handler handler) {
        MessengerInternal::AddListener(eventType, std::move(handler));
    }
    // A method may also leave out the arguments, for a listener that only refreshes.
    template <class Owner, class Function>
    static void AddListener(std::string_view eventType, Owner* owner, Function function) {
        AddListener(eventType, Handler{owner, std::move(function)});
    }

    // Throws when the event has no listeners at all.
    static void RemoveListener(std::string_view eventType, const Handler& handler) {
        MessengerInternal::RemoveListener(eventType, handler, [](const std::any& a, const std::any& b) {
            return std::any_cast<const Handler&>(a) == std::any_cast<const Handler&>(b);
        });
    }
    template <class Owner, class Method>
    static void RemoveListener(std::string_view eventType, Owner* owner, Method method) {
        RemoveListener(eventType, Handler{owner, method});
    }

    static void Broadcast(std::string_view eventType, Args... args,
                          MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
        for (const std::any& handler : MessengerInternal::GetInvocationList(eventType, typeid(Handler), mode))
            std::any_cast<const Handler&>(handler)(args...);
    }
};

struct GameEvent {
    static constexpr std::string_view ON_PURCHASE_SUCC = "OnPurchaseSucc";
};

}  // namespace PellixQuenby
