#pragma once

#include <memory>
#include <optional>

#include "engine/assets/parse.h"
#include "engine/core/fields.h"
#include "engine/text/json.h"
#include "engine/time/date_time.h"

// Converts between JSON and anything built from numbers, texts, enums, times, lists, maps, optionals, shared
// pointers and types with FIELDS. Heavy on templates: include it in .cpp files only.
// A type can take over with members `Json ToJson() const` or `void FromJson(const Json&)`.
namespace Engine {

enum class JsonRules {
    Lenient,       // unknown members are ignored
    IgnoringCase,  // the same, and names match in either case
    Strict,        // an unknown member is an error
};

namespace JsonKinds {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>;
template <class T>
concept Time = std::same_as<T, DateTime> || std::same_as<T, TimeSpan>;
template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;
template <class T>
concept Nullable = requires(T holder) {
    holder.reset();
    *holder;
};
template <class T>
concept Map = requires { typename T::mapped_type; };

inline constexpr std::string_view kAxes[] = {"x", "y", "z", "w"};

}  // namespace JsonKinds

// Walks the value for a writer: a JsonWriter writes its text straight, a JsonTreeWriter builds its tree. A type with
// a ToJson of its own gives the tree that it builds.
template <class Writer, class T>
void WriteJson(Writer& writer, const T& value) {
    using namespace JsonKinds;
    if constexpr (requires { value.ToJson(); }) {
        writer.Value(value.ToJson());
    } else if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::same_as<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        writer.Int(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.String(value);
    } else if constexpr (std::same_as<T, Json>) {
        writer.Value(value);
    } else if constexpr (std::is_enum_v<T>) {
        writer.Int(ToInt(value));
    } else if constexpr (JsonKinds::Time<T>) {
        writer.String(value.ToString());
    } else if constexpr (Nullable<T>) {
        value ? WriteJson(writer, *value) : writer.Null();
    } else if constexpr (Vector<T>) {
        writer.BeginObject();
        for (int i = 0; i < T::length(); ++i) {
            writer.PlainName(kAxes[i]);
            writer.Float(value[i]);
        }
        writer.EndObject();
    } else if constexpr (HasFields<T>) {
        writer.BeginObject();
        ForEachField(value, [&](std::string_view name, const auto& field) {
            writer.PlainName(name);
            WriteJson(writer, field);
        });
        writer.EndObject();
    } else if constexpr (Map<T>) {
        writer.BeginObject();
        for (const auto& [key, item] : value) {
            if constexpr (std::is_integral_v<typename T::key_type>)
                writer.PlainName(key);
            else
                writer.Name(key);
            WriteJson(writer, item);
        }
        writer.EndObject();
    } else {
        writer.BeginArray();
        for (const auto& item : value) WriteJson(writer, item);
        writer.EndArray();
    }
}

// The tree of values that WriteJson would write as text.
template <class T>
Json ToJson(const T& value) {
    JsonTreeWriter tree;
    WriteJson(tree, value);
    return std::move(tree).Tree();
}

// Fills values from JSON. What is absent or null keeps the value it had, and null items are left out.
class JsonReader {
public:
    explicit JsonReader(JsonRules rules) : rules(rules) {}

    template <class T>
    void Read(const Json& json, T& value) {
        if constexpr (JsonKinds::Nullable<T>)
            ReadNullable(json, value);
        else if (!json.IsNull())
            ReadPresent(json, value);
    }

    // Where reading stands, such as "/rooms/2/seats".
    std::string Path() const;

private:
    template <class T>
    void ReadPresent(const Json& json, T& value) {
        if constexpr (requires { value.FromJson(json); })
            value.FromJson(json);
        else if constexpr (JsonKinds::Scalar<T> || JsonKinds::Time<T>)
            ReadScalar(json, value);
        else if constexpr (NamedEnum<T>)
            value = json.IsString() ? ParseAs<T>(json.AsString()) : static_cast<T>(json.AsInt());
        else if constexpr (JsonKinds::Vector<T>)
            ReadVector(json, &value.x, T::length());
        else if constexpr (HasFields<T>)
            ReadFields(json, value);
        else if constexpr (JsonKinds::Map<T>)
            ReadMap(json, value);
        else
            ReadList(json, value);
    }

    template <class T>
    void ReadNullable(const Json& json, std::optional<T>& holder) {
        json.IsNull() ? holder.reset() : Read(json, holder.emplace());
    }
    template <class T>
    void ReadNullable(const Json& json, std::shared_ptr<T>& holder) {
        holder = json.IsNull() ? nullptr : std::make_shared<T>();
        if (holder) Read(json, *holder);
    }

    template <class T>
    void ReadFields(const Json& json, T& object) {
        std::vector<std::string_view> known;
        ForEachField(object, [&](std::string_view name, auto& field) {
            if (rules == JsonRules::Strict) known.push_back(name);
            if (const Json* member = FindMember(json, name)) ReadAt(name, *member, field);
        });
        if (rules == JsonRules::Strict) RejectUnknown(json, known);
    }
    template <class T>
    void ReadMap(const Json& json, T& map) {
        map.clear();
        for (const auto& [key, item] : json.AsObject())
            if (!item.IsNull()) ReadAt(key, item, map[ParseAs<typename T::key_type>(key)]);
    }
    template <class T>
    void ReadList(const Json& json, T& list) {
        list.clear();
        for (const Json& item : json.AsArray())
            if (!item.IsNull()) Read(item, list.emplace_back());
    }
    // An error leaves the name on the path.
    template <class T>
    void ReadAt(std::string_view name, const Json& json, T& value) {
        path.push_back(name);
        Read(json, value);
        path.pop_back();
    }

    static void ReadScalar(const Json& json, bool& value) { value = json.AsBool(); }
    static void ReadScalar(const Json& json, int& value) { value = json.AsInt(); }
    static void ReadScalar(const Json& json, int64_t& value) { value = json.AsInt64(); }
    static void ReadScalar(const Json& json, std::string& value) { value = json.AsString(); }
    static void ReadScalar(const Json& json, Json& value) { value = json; }
    static void ReadScalar(const Json& json, DateTime& value) { value = DateTime::Parse(json.AsString()); }
    static void ReadScalar(const Json& json, TimeSpan& value) { value = TimeSpan::Parse(json.AsString()); }
    static void ReadScalar(const Json& json, float& value);
    static void ReadScalar(const Json& json, double& value);
    // From {"x": 1, "y": 2} or [1, 2].
    static void ReadVector(const Json& json, float* axes, int count);
    static void RejectUnknown(const Json& json, std::span<const std::string_view> known);
    const Json* FindMember(const Json& json, std::string_view name) const;

    JsonRules rules;
    std::vector<std::string_view> path;
};

// Throws a JsonError that says where the JSON does not fit.
template <class T>
void FromJson(const Json& json, T& value, JsonRules rules = JsonRules::Lenient) {
    JsonReader reader(rules);
    try {
        reader.Read(json, value);
    } catch (const std::exception& error) {
        throw JsonError(reader.Path() + ": " + error.what());
    }
}

template <class T>
T FromJson(const Json& json, JsonRules rules = JsonRules::Lenient) {
    T value{};
    FromJson(json, value, rules);
    return value;
}

}  // namespace Engine
