/*
 * Turns JSON text into an ordered tree and back. Parsing feeds the events of nlohmann's SAX parser
 * to a JsonTreeWriter, which keeps unfinished containers on a stack and moves a finished one into
 * its parent. Dump walks the tree recursively, appending to one string, while JsonWriter appends
 * the same syntax call by call and tracks only whether a comma is due. Both send numbers and texts
 * through the same helpers, so a value reads the same either way. Callers must close what they
 * open and name a value before adding it to an object.
 */
#include "engine/text/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"

namespace Engine {
namespace {

// Builds the tree from the parser's events, and refuses one so deep that walking it would exhaust the stack.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    JsonTreeWriter tree;

    // Returning true tells the parser to go on; the comma operator runs the tree call first.
    bool null() override { return tree.Null(), true; }
    bool boolean(bool flag) override { return tree.Bool(flag), true; }
    bool number_integer(int64_t number) override { return tree.Int(number), true; }
    bool number_unsigned(uint64_t number) override {
        // Without the clamp the cast would wrap: 18446744073709551615 would turn into -1 instead
        // of 9223372036854775807.
        return tree.Int(static_cast<int64_t>(std::min<uint64_t>(number, std::numeric_limits<int64_t>::max()))), true;
    }
    bool number_float(double number, const std::string&) override { return tree.Double(number), true; }
    bool string(std::string& text) override { return tree.String(std::move(text)), true; }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return CheckDepth(), tree.BeginObject(), true; }
    bool start_array(size_t) override { return CheckDepth(), tree.BeginArray(), true; }
    bool end_object() override { return tree.EndObject(), true; }
    bool end_array() override { return tree.EndArray(), true; }
    bool key(std::string& name) override { return tree.Name(std::move(name)), true; }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // Skips the bracketed code that nlohmann puts first. Without a space, npos + 1 wraps to 0
        // and the whole message is kept.
        const size_t afterErrorCode = message.find(' ') + 1;
        throw JsonError(std::string(message.substr(afterErrorCode, 200)));
    }

private:
    // Runs before a container is opened, so 64 levels pass and the 65th throws.
    void CheckDepth() const {
        if (tree.Depth() >= Json::kMaxDepth) throw JsonError("nested too deeply");
    }
};

// NaN is tested first because clamp would let it through: its comparisons with NaN are all false.
template <class Number>
Number Finite(Number number) {
    constexpr Number kLargest = std::numeric_limits<Number>::max();
    return std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
}

// Needs a finite number. A double such as 2 comes out of to_chars as "2" and gets ".0", so that it
// is parsed as a double again and not as an integer; "1e+30" is left alone.
template <class Number>
void WriteNumber(std::string& out, Number number) {
    char digits[32];
    const std::string_view text(digits, std::to_chars(digits, std::end(digits), number).ptr);
    out += text;
    if (std::is_floating_point_v<Number> && text.find_first_of(".e") == text.npos) out += ".0";
}

void WriteString(std::string& out, std::string_view text) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
    // Quotes, backslashes, control characters and bytes from 0x80 up take the slower path, which
    // escapes them and replaces malformed UTF-8.
    if (!std::ranges::all_of(text, isPlain))
        return void(out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // A save writes thousands of these: its quotes go in as characters, which costs less than appending them.
    out += '"';
    out.append(text.data(), text.size());
    out += '"';
}

// The float's shortest decimal, read back as a double, so that 0.1f is kept as 0.1.
double Widened(float number) {
    char digits[32];
    double widened = 0;
    // A plain cast would expose the float's rounding: 0.1f would become 0.10000000149011612.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), Finite(number)).ptr, widened);
    return widened;
}

}  // namespace

Json::Json(float number) : value(Widened(number)) {}

Json::Json(double number) : value(Finite(number)) {}

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The returned flag can be ignored, as a malformed text throws from parse_error.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.tree).Tree();
}

std::string Json::Dump() const {
    std::string out;
    WriteTo(out);
    return out;
}

void Json::WriteTo(std::string& out) const {
    const auto writeList = [&](char open, const auto& items, char close, auto writeItem) {
        out += open;
        for (const auto& item : items) {
            // Arrays and objects are both vectors, so the first item is known by its address and
            // the others get a comma before them.
            if (&item != items.data()) out += ',';
            writeItem(item);
        }
        out += close;
    };
    const auto writeMember = [&](const Member& member) {
        WriteString(out, member.first);
        out += ':';
        member.second.WriteTo(out);
    };
    if (IsNull())
        out += "null";
    else if (IsBool())
        out += AsBool() ? "true" : "false";
    else if (Holds<int64_t>())
        WriteNumber(out, AsInt64());
    else if (Holds<double>())
        WriteNumber(out, AsDouble());
    else if (IsString())
        WriteString(out, AsString());
    else if (IsArray())
        writeList('[', AsArray(), ']', [&](const Json& item) { item.WriteTo(out); });
    else
        writeList('{', AsObject(), '}', writeMember);
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError("expected " + std::string(kind));
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }
int Json::AsInt() const { return SaturateToInt(AsInt64()); }
const std::string& Json::AsString() const { return Expect<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("a list"); }
const Json::Object& Json::AsObject() const { return Expect<Object>("an object"); }

int64_t Json::AsInt64() const {
    // Just below 2^63, because the largest int64_t rounds up to 2^63 as a double, and casting that
    // back would overflow. So 1e19 gives 9200000000000000000.
    constexpr double kLargestThatFits = 9.2e18;
    if (const double* number = std::get_if<double>(&value); number && *number == std::trunc(*number))
        return static_cast<int64_t>(std::clamp(*number, -kLargestThatFits, kLargestThatFits));
    // A double with a fraction, such as 3.5, also ends here and throws, while 3.0 was already
    // returned as 3.
    return Expect<int64_t>("a whole number");
}

// Integers beyond 2^53 may be rounded: 9007199254740993 gives 9007199254740992.
double Json::AsDouble() const {
    return Holds<int64_t>() ? static_cast<double>(std::get<int64_t>(value)) : Expect<double>("a number");
}

// Searches in member order. The parser keeps duplicate names, and the first one is found.
const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [key, member] : AsObject())
        if (key == name) return &member;
    return nullptr;
}

const Json* Json::FindIgnoringCase(std::string_view name) const {
    if (!IsObject()) return nullptr;
    // Folds ASCII letters only; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (const auto& [key, member] : AsObject())
        if (std::ranges::equal(key, name, {}, lower, lower)) return &member;
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw JsonError("\"" + std::string(name) + "\" is missing");
}

// The reference points into the member vector, so adding another member can invalidate it. On a
// value that is neither null nor an object, AsObject throws.
Json& Json::operator[](std::string_view name) {
    if (IsNull()) value = Object{};
    if (const Json* member = Find(name)) return const_cast<Json&>(*member);
    return AsObject().emplace_back(name, Json{}).second;
}

bool Json::operator==(const Json& other) const {
    // Only mixed kinds go through double, so 1 equals 1.0 while two integers are still compared
    // exactly.
    if (IsNumber() && other.IsNumber() && value.index() != other.value.index()) return AsDouble() == other.AsDouble();
    // Lists compare item by item through this same operator, so their order counts, but that of
    // members inside their objects does not.
    if (!IsObject() || !other.IsObject()) return value == other.value;
    return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), [&](const Member& member) {
               const Json* twin = other.Find(member.first);
               return twin && *twin == member.second;
           });
}

// Comes before every item or name. One flag serves all levels, because opening a container clears
// it and closing one sets it again.
void JsonWriter::Separate() {
    if (followsItem) out += ',';
    followsItem = true;
}

void JsonWriter::Null() {
    Separate();
    out += "null";
}

void JsonWriter::Bool(bool flag) {
    Separate();
    out += flag ? "true" : "false";
}

void JsonWriter::Int(int64_t number) {
    Separate();
    WriteNumber(out, number);
}

void JsonWriter::Float(float number) { Double(Widened(number)); }

void JsonWriter::Double(double number) {
    Separate();
    WriteNumber(out, Finite(number));
}

void JsonWriter::String(std::string_view text) {
    Separate();
    WriteString(out, text);
}

void JsonWriter::Value(const Json& json) {
    // One call covers the whole tree, since WriteTo places its own commas inside.
    Separate();
    json.WriteTo(out);
}

void JsonWriter::BeginObject() {
    Separate();
    out += '{';
    followsItem = false;
}

void JsonWriter::Name(std::string_view name) {
    Separate();
    WriteString(out, name);
    out += ':';
    // The value belongs to its name.
    followsItem = false;
}

void JsonWriter::PlainName(std::string_view name) {
    Separate();
    out += '"';
    out.append(name.data(), name.size());
    out += "\":";
    followsItem = false;
}

void JsonWriter::PlainName(int64_t number) {
    Separate();
    out += '"';
    WriteNumber(out, number);
    out += "\":";
    followsItem = false;
}

void JsonWriter::EndObject() {
    out += '}';
    // The closed object is itself an item of its parent. Without this an empty one would leave the
    // flag cleared, and [{},1] would lose its comma.
    followsItem = true;
}

void JsonWriter::BeginArray() {
    Separate();
    out += '[';
    followsItem = false;
}

void JsonWriter::EndArray() {
    out += ']';
    followsItem = true;
}

// Adds the member with a null placeholder, which the next Add fills through back().
void JsonTreeWriter::Name(std::string&& name) { open.back().AsObject().emplace_back(std::move(name), Json{}); }

void JsonTreeWriter::Add(Json value) {
    if (open.empty())
        root = std::move(value);
    else if (open.back().IsArray())
        open.back().AsArray().push_back(std::move(value));
    else
        open.back().AsObject().back().second = std::move(value);
}

// The container stays on the stack until Close hands it on, so the root remains null until the
// outermost one is closed.
void JsonTreeWriter::Open(Json container) { open.push_back(std::move(container)); }

void JsonTreeWriter::Close() {
    Json finished = std::move(open.back());
    // Popped before Add, so that Add sees the parent on top. For [1,[2]] the inner list is
    // appended to the outer one, which then becomes the root.
    open.pop_back();
    Add(std::move(finished));
}

// Dumping replaces the malformed bytes and parsing undoes the escapes, so a quote or line break
// comes back unchanged. Pure ASCII skips the round trip.
std::string RepairUtf8(std::string_view bytes) {
    if (std::ranges::all_of(bytes, [](unsigned char c) { return c < 0x80; })) return std::string(bytes);
    return Json::Parse(Json(bytes).Dump()).AsString();
}

}  // namespace Engine
