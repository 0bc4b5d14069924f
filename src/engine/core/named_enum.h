#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class that knows its enumerators' names: NAMED_ENUM(Quality, C = 1001, B, A).
// Values must be integer literals. Inside a class, use NESTED_ENUM.
#define NAMED_ENUM(Name, ...)                                                                  \
    enum class Name : int { __VA_ARGS__ };                                                     \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

#define NESTED_ENUM(Name, ...)                                                                        \
    enum class Name : int { __VA_ARGS__ };                                                            \
    [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

struct Enumerator {
    std::string_view name;
    int value;
};

std::vector<Enumerator> ParseEnumerators(std::string_view declaration);

template <NamedEnum E>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> all = ParseEnumerators(EnumDeclaration(E{}));
    return all;
}

// The enumerator's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const Enumerator& each : Enumerators<E>())
        if (each.value == static_cast<int>(value)) return std::string(each.name);
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const Enumerator& each : Enumerators<E>())
        if (each.name == name) return static_cast<E>(each.value);
    return std::nullopt;
}

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

}  // namespace Engine
