#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

// Something to call later, tied to an owner: once the owner is destroyed, calling it does nothing.
// Callbacks made from the same method of the same receiver compare equal, so they can be removed again.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // The method may take all of the arguments, or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* receiver, Method method)
        : owner(receiver->GetLifetime()), function([receiver, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
                  (receiver->*method)(std::forward<Args>(args)...);
              else
                  (receiver->*method)();
          }) {
        Identify(method);
    }

    template <std::invocable<Args...> Function>
    Callback(const Tracked* owner, Function function) : owner(owner->GetLifetime()), function(std::move(function)) {}

    // A free function or a lambda without captures has nothing that could dangle.
    template <std::convertible_to<void (*)(Args...)> Function>
    Callback(Function free) : function(static_cast<void (*)(Args...)>(free)) {
        Identify(static_cast<void (*)(Args...)>(free));
    }

    // For captures that are known to outlive the callback, such as plain values or a test's locals.
    static Callback Unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.function = std::move(function);
        return callback;
    }

    // Safe on an empty callback. Runs a copy, since a handler may replace the callback that it runs in.
    void operator()(Args... args) const {
        if (*this) std::function{function}(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return function && !owner.HasEnded(); }
    bool operator==(const Callback& other) const {
        return identity != Identity{} && identity == other.identity && owner == other.owner;
    }
    bool IsOwnedBy(const Tracked* candidate) const { return owner == candidate->GetLifetime(); }

private:
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof identity);
        std::memcpy(identity.data(), &pointer, sizeof pointer);
    }

    Lifetime owner;
    Identity identity{};
    std::function<void(Args...)> function;
};

// A list of callbacks, run in the order added. It fires a snapshot, so handlers may change the list freely.
template <class... Args>
class Signal {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) {
        std::erase_if(handlers, [](const Handler& each) { return !each; });
        handlers.push_back(std::move(handler));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler{owner, std::move(function)});
    }

    // Removes the last occurrence, if there is one.
    void Remove(const Handler& handler) {
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler{owner, method});
    }
    void RemoveAllOf(const Tracked* owner) {
        std::erase_if(handlers, [owner](const Handler& each) { return each.IsOwnedBy(owner); });
    }

    // Makes this the only handler.
    void Set(Handler handler) { handlers.assign(1, std::move(handler)); }
    void Clear() { handlers.clear(); }
    bool IsEmpty() const { return handlers.empty(); }

    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(handlers)) handler(args...);
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace Engine
