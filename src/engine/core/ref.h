#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Engine {

// Thrown when an empty or expired Ref is used.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("used a reference to nothing, or to something destroyed") {}
};

// A shared view of whether one object still lives. Main thread only: the count is not atomic.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifetime(Lifetime&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifetime() {
        if (state && --state->holders == 0) delete state;
    }

    bool IsAlive() const { return state && state->alive; }
    // False for a lifetime that watches nothing, so work without an owner never expires.
    bool HasEnded() const { return state && !state->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    State* state = nullptr;
};

// The base of whatever a Ref can point at, and of whatever owns a callback, a tween or a task.
class Tracked {
public:
    Tracked() { lifetime.state = new Lifetime::State; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLifetime(); }

    const Lifetime& GetLifetime() const { return lifetime; }

protected:
    void EndLifetime() { lifetime.state->alive = false; }

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowEmptyRef();

// A weak handle: false once its target is destroyed, and throws when used empty.
// T may be incomplete everywhere but where a handle is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifetime(target ? target->GetLifetime() : Lifetime{}) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), lifetime(other.GetLifetime()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime.IsAlive()) [[unlikely]]
            ThrowEmptyRef();
        return *target;
    }
    explicit operator bool() const { return lifetime.IsAlive(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

    // Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    const Lifetime& GetLifetime() const { return lifetime; }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

// As a field: a reference that its template may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

}  // namespace Engine
