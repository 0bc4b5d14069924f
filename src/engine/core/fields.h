#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

// Lists a type's fields once, for everything that reads or writes them by name or in order: tables, the save,
// settings and templates. It may stand in a private section. A derived class lists only its own fields.
#define FIELDS(...)                                              \
    friend struct ::Engine::FieldAccess;                         \
    std::string_view FieldNames() const { return #__VA_ARGS__; } \
    template <class FieldVisitor>                                \
    void ApplyToFields(FieldVisitor&& fieldVisitor) {            \
        fieldVisitor(__VA_ARGS__);                               \
    }                                                            \
    static_assert(true)

namespace Engine {

// Splits "a, b, c" into its trimmed, non-empty items.
std::vector<std::string_view> SplitList(std::string_view list, char separator = ',');

struct FieldAccess {
    // False for a class that only inherits its list.
    template <class T>
    static constexpr bool kListsFields =
        requires { requires std::is_same_v<decltype(&T::FieldNames), std::string_view (T::*)() const>; };

    template <class T, class Visitor>
    static void Visit(T& object, Visitor& visitor) {
        static const std::vector<std::string_view> names = SplitList(object.FieldNames());
        const_cast<std::remove_const_t<T>&>(object).ApplyToFields([&](auto&... fields) {
            const std::string_view* name = names.data();
            (visitor(*name++, fields), ...);
        });
    }
};

template <class T>
concept HasFields = std::is_class_v<T> && FieldAccess::kListsFields<std::remove_const_t<T>>;

// Calls visitor(name, field) for each listed field, in the listed order.
template <HasFields T, class Visitor>
void ForEachField(T& object, Visitor&& visitor) {
    FieldAccess::Visit(object, visitor);
}

}  // namespace Engine
