#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// Thrown for a text that is not JSON, and for a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonWriter;

// A JSON value whose objects keep their members in order. json_fields.h converts our own types to and from it.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    static constexpr int kMaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool flag) : value(flag) {}
    Json(int number) : value(int64_t{number}) {}
    Json(int64_t number) : value(number) {}
    // Kept as the shortest decimal that reads back as this float, so 0.1f is written as 0.1.
    Json(float number);
    // JSON has no NaN or infinity: they become 0 and the largest number.
    Json(double number);
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    static Json Parse(std::string_view text);
    // Compact. Bytes that are not UTF-8 become U+FFFD, so whatever is written can be read.
    std::string Dump() const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsNumber() const { return Holds<int64_t>() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Object>(); }

    bool AsBool() const;
    // Whole numbers only; those out of range saturate.
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    Array& AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
    Object& AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

    // None when the member is missing, or this is no object.
    const Json* Find(std::string_view name) const;
    const Json* FindIgnoringCase(std::string_view name) const;
    // Throws when the member is missing.
    const Json& At(std::string_view name) const;
    // Adds the member when it is new, and turns null into an object.
    Json& operator[](std::string_view name);

    // Numbers compare by value, and members in any order.
    bool operator==(const Json& other) const;

private:
    friend class JsonWriter;

    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& Expect(std::string_view kind) const;
    void WriteTo(std::string& out) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

// Writes the text that Dump would give for a tree, straight into a string, for what is too large to build as a tree
// first. The caller opens and closes in order; names and values are separated as they come. JsonTreeWriter takes the
// same calls and builds the tree.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out(out) {}

    void Null();
    void Bool(bool flag);
    void Int(int64_t number);
    // As Json(float) and Json(double) keep them.
    void Float(float number);
    void Double(double number);
    void String(std::string_view text);
    void Value(const Json& json);

    void BeginObject();
    void Name(std::string_view name);
    // A name that needs no escaping, such as a field's or a number, written without looking at its characters.
    void PlainName(std::string_view name);
    void PlainName(int64_t number);
    void EndObject();
    void BeginArray();
    void EndArray();

private:
    void Separate();

    std::string& out;
    // Whether the next item of the open list or object follows another.
    bool followsItem = false;
};

// Builds the tree that JsonWriter would write as text from the same calls, for ToJson and the parser alike.
class JsonTreeWriter {
public:
    void Null() { Add({}); }
    void Bool(bool flag) { Add(flag); }
    void Int(int64_t number) { Add(number); }
    void Float(float number) { Add(number); }
    void Double(double number) { Add(number); }
    void String(std::string_view text) { Add(text); }
    // Taken over, as the parser hands its texts on.
    void String(std::string&& text) { Add(std::move(text)); }
    void Value(Json json) { Add(std::move(json)); }

    void BeginObject() { Open(Json::Object{}); }
    void Name(std::string_view name) { Name(std::string(name)); }
    void Name(std::string&& name);
    void PlainName(std::string_view name) { Name(name); }
    void PlainName(int64_t number) { Name(std::to_string(number)); }
    void EndObject() { Close(); }
    void BeginArray() { Open(Json::Array{}); }
    void EndArray() { Close(); }

    // How many objects and lists are open.
    int Depth() const { return static_cast<int>(open.size()); }
    Json Tree() && { return std::move(root); }

private:
    void Add(Json value);
    void Open(Json container);
    void Close();

    Json root;
    std::vector<Json> open;
};

// Replaces whatever is not well-formed UTF-8 by U+FFFD.
std::string RepairUtf8(std::string_view bytes);

}  // namespace Engine
