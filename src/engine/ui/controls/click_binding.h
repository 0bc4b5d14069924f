#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

// In a component's .cpp: lets templates name a public method as a button's handler, as in onClick="OnSkip", or
// onClick="SelectTab 2" for one that takes an int. The nearest such component at or above the button is called.
#define REGISTER_HANDLER(Class, Method) \
    static const ::Engine::ClickBinding kBinding##Class##Method(#Method, &Class::Method)

namespace Engine {

class Button;

struct ClickBinding {
    template <class Receiver, class Result, class... Number>
    ClickBinding(std::string_view name, Result (Receiver::*method)(Number...)) {
        static_assert(sizeof...(Number) <= 1, "a click handler takes nothing, or one int");
        Register(name, [method](const GameObject& object, [[maybe_unused]] int argument) -> Callback<> {
            Receiver* receiver = object.Query<Receiver>();
            if (!receiver) return {};
            return {receiver, [=] { (receiver->*method)(static_cast<Number>(argument)...); }};
        });
    }

    // False when nothing at or above the button has the handler.
    static bool Bind(Button& button, std::string_view call);

private:
    using Finder = std::function<Callback<>(const GameObject&, int)>;
    static void Register(std::string_view name, Finder find);
};

}  // namespace Engine
