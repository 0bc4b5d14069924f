/*
 * Replaces the ${...} parts of a text by computed values. Interpolate cuts out each expression and
 * hands it to an Evaluator, a recursive descent parser that eats its text from the front. Its
 * methods go from the loosest binding, Choice, down to the tightest, Operand, which starts over
 * with Choice inside brackets. Plain names go to the caller's lookup, function names to kFunctions
 * and symbols to kOperators. Errors raised here leave as std::invalid_argument, without a place,
 * which the caller has to add.
 */
#include "engine/assets/expression.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/parse.h"
#include "engine/core/hash.h"
#include "engine/core/random.h"
#include "engine/text/strings.h"

// Every value is a text, as the attributes that it comes from and goes to are. It is a number wherever it reads as one.
namespace Engine {
namespace {

using Value = std::string;
using Arguments = std::vector<Value>;

[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

double Number(const Value& value) {
    const std::optional<double> number = ToNumber<double>(value);
    if (!number) Fail(fmt::format("\"{}\" is not a number", value));
    return *number;
}

// Six decimals hide the noise of binary fractions, so that 0.1 * 30 can serve as a count.
Value FromNumber(double number) {
    if (!std::isfinite(number)) Fail("the result is not a number");
    Value text = fmt::format("{:.6f}", number);
    // The point stops the trimming: 100.000000 becomes "100." and then 100, and 2.500000 becomes
    // 2.5.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    // A tiny negative number rounds to -0, which IsTrue would take for true.
    return text == "-0" ? "0" : text;
}

Value FromBool(bool flag) { return flag ? "true" : "false"; }
bool AreNumbers(const Value& a, const Value& b) { return ToNumber<double>(a) && ToNumber<double>(b); }
bool AreEqual(const Value& a, const Value& b) { return AreNumbers(a, b) ? Number(a) == Number(b) : a == b; }
// The result takes the sign of b: -1 % 3 is -1 + 3 = 2, where fmod gives -1. WrappedIndex needs
// this.
double Modulo(double a, double b) { return a - std::floor(a / b) * b; }

// One comma anywhere makes commas the only separator.
std::vector<std::string_view> Items(const Value& list) {
    return SplitList(list, list.find(',') == list.npos ? ' ' : ',');
}

// Of 3 items, index 3 gives 0, -1 gives 2 and 1.7 gives 1.
size_t WrappedIndex(const Value& index, size_t count) {
    if (count == 0) Fail("there is nothing to choose from");
    return static_cast<size_t>(Modulo(std::floor(Number(index)), static_cast<double>(count)));
}

Value Mix(const Arguments& a) {
    const auto t = static_cast<float>(Number(a[2]));
    if (!a[0].starts_with('#')) return FromNumber(LerpUnclamped(Number(a[0]), Number(a[1]), t));
    // Rounded first, as the conversion to integers cuts fractions off. Alpha is written only when
    // it is not 255, so 255, 128, 0, 255 gives #ff8000.
    const Vec4 bytes = glm::round(Lerp(ParseAs<Color>(a[0]), ParseAs<Color>(a[1]), t).ToVec4() * 255.0f);
    const glm::ivec4 c(bytes);
    return fmt::format("#{:02x}{:02x}{:02x}{}", c.r, c.g, c.b, c.a == 255 ? "" : fmt::format("{:02x}", c.a));
}

// Compares as numbers but returns the argument as written, so max(2.50, 1) is 2.50.
Value Extreme(const Arguments& a, bool largest) {
    return largest ? std::ranges::max(a, {}, Number) : std::ranges::min(a, {}, Number);
}

template <double (*kFunction)(double)>
Value Apply(const Arguments& a) {
    return FromNumber(kFunction(Number(a[0])));
}

struct Function {
    size_t leastArguments;
    Value (*call)(const Arguments&);
};

// pick counts the values after its index: pick(4, a, b, c) wraps 4 to 1 and gives b. Angles are in
// degrees.
const std::map<std::string_view, Function> kFunctions = {
    {"min", {1, [](const Arguments& a) { return Extreme(a, false); }}},
    {"max", {1, [](const Arguments& a) { return Extreme(a, true); }}},
    {"abs", {1, Apply<std::fabs>}},
    {"floor", {1, Apply<std::floor>}},
    {"ceil", {1, Apply<std::ceil>}},
    {"round", {1, Apply<std::round>}},
    {"sqrt", {1, Apply<std::sqrt>}},
    {"pow", {2, [](const Arguments& a) { return FromNumber(std::pow(Number(a[0]), Number(a[1]))); }}},
    {"sin", {1, [](const Arguments& a) { return FromNumber(std::sin(glm::radians(Number(a[0])))); }}},
    {"cos", {1, [](const Arguments& a) { return FromNumber(std::cos(glm::radians(Number(a[0])))); }}},
    {"pick", {2, [](const Arguments& a) { return a[1 + WrappedIndex(a[0], a.size() - 1)]; }}},
    {"at", {2, [](const Arguments& a) { return Value(Items(a[0])[WrappedIndex(a[1], Items(a[0]).size())]); }}},
    {"count", {1, [](const Arguments& a) { return std::to_string(Items(a[0]).size()); }}},
    {"rand",
     {1,
      [](const Arguments& a) {
          // FromNumber would turn 0.9999999 into 1; times 0.999999 it becomes 0.999999. The seed
          // is made from the arguments alone, in their order.
          return FromNumber(RandomStream(Hash(fmt::format("{}", fmt::join(a, ",")))).Value() * 0.999999);
      }}},
    {"mix", {3, Mix}},
};

struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

// Longer symbols come before their own beginnings.
const Operator kOperators[] = {
    {"==", 1, [](const Value& a, const Value& b) { return FromBool(AreEqual(a, b)); }},
    {"!=", 1, [](const Value& a, const Value& b) { return FromBool(!AreEqual(a, b)); }},
    {"<=", 1, [](const Value& a, const Value& b) { return FromBool(Number(a) <= Number(b)); }},
    {">=", 1, [](const Value& a, const Value& b) { return FromBool(Number(a) >= Number(b)); }},
    {"<", 1, [](const Value& a, const Value& b) { return FromBool(Number(a) < Number(b)); }},
    {">", 1, [](const Value& a, const Value& b) { return FromBool(Number(a) > Number(b)); }},
    {"+", 2,
     [](const Value& a, const Value& b) { return AreNumbers(a, b) ? FromNumber(Number(a) + Number(b)) : a + b; }},
    {"-", 2, [](const Value& a, const Value& b) { return FromNumber(Number(a) - Number(b)); }},
    {"*", 3, [](const Value& a, const Value& b) { return FromNumber(Number(a) * Number(b)); }},
    {"/", 3, [](const Value& a, const Value& b) { return FromNumber(Number(a) / Number(b)); }},
    {"%", 3, [](const Value& a, const Value& b) { return FromNumber(Modulo(Number(a), Number(b))); }},
};

// The point belongs to words so that 1.5 is read in one piece.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Evaluates as it parses. `live` is false in a branch that is not taken, which is only checked for its form.
class Evaluator {
public:
    Evaluator(std::string_view text, const NameLookup& lookup) : rest(text), lookup(lookup) {}

    Value Evaluate() {
        Value value = Choice(true);
        if (!Trim(rest).empty()) Fail(fmt::format("unexpected \"{}\"", Trim(rest)));
        return value;
    }

private:
    // Both branches are parsed, as the text must be read past them, but the one not taken computes
    // nothing: with n as 0, n == 0 ? 0 : 10 / n does not divide.
    Value Choice(bool live) {
        Value condition = Either(live);
        if (!Accept("?")) return condition;
        Value first = Choice(live && IsTrue(condition));
        Expect(":");
        Value second = Choice(live && !IsTrue(condition));
        return IsTrue(condition) ? first : second;
    }

    // The right side stands first in the || because it must be parsed even when the left decides;
    // the other order would leave its text unread. A lone operand is passed on unchanged, not
    // turned into true or false.
    Value Either(bool live) {
        Value value = Both(live);
        while (Accept("or")) value = FromBool(IsTrue(Both(live && !IsTrue(value))) || IsTrue(value));
        return value;
    }

    Value Both(bool live) {
        Value value = Negation(live);
        while (Accept("and")) value = FromBool(IsTrue(Negation(live && IsTrue(value))) && IsTrue(value));
        return value;
    }

    // Takes in a whole comparison: not a == b means not (a == b).
    Value Negation(bool live) { return Accept("not") ? FromBool(!IsTrue(Negation(live))) : Binary(live, 1); }

    Value Binary(bool live, int leastPrecedence) {
        Value value = Operand(live);
        while (const Operator* found = AcceptOperator(leastPrecedence)) {
            // One level higher makes equal operators group from the left: 10 - 4 - 3 reads 4 alone
            // on the right, then goes on with 6 - 3. In 2 + 3 * 4 the right side takes in 3 * 4.
            const Value right = Binary(live, found->precedence + 1);
            if (live) value = found->apply(value, right);
        }
        return value;
    }

    Value Operand(bool live) {
        if (Accept("-")) {
            const Value value = Operand(live);
            // In a dead branch the value may be a bare name or empty, which Number would reject.
            return live ? FromNumber(-Number(value)) : value;
        }
        if (Accept("(")) {
            Value value = Choice(live);
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            Value text(Take(rest.find('\'')));
            Expect("'");
            return text;
        }
        const std::string_view word = Take(std::ranges::find_if_not(rest, IsWordCharacter) - rest.begin());
        if (word.empty()) Fail(fmt::format("a value is missing before \"{}\"", rest));
        if (Accept("(")) return Call(word, live);
        const bool isLiteral = ToNumber<double>(word) || word == "true" || word == "false" || word == kUnset;
        return isLiteral || !live ? Value(word) : lookup(word);
    }

    // A call needs at least one argument, since Choice fails on an empty one. The name and the
    // count are checked in dead branches too.
    Value Call(std::string_view name, bool live) {
        Arguments arguments;
        do arguments.push_back(Choice(live));
        while (Accept(","));
        Expect(")");
        const auto function = kFunctions.find(name);
        if (function == kFunctions.end()) Fail(fmt::format("unknown function \"{}\"", name));
        if (arguments.size() < function->second.leastArguments) Fail(fmt::format("too few arguments for {}", name));
        return live ? function->second.call(arguments) : Value{};
    }

    const Operator* AcceptOperator(int leastPrecedence) {
        for (const Operator& each : kOperators)
            if (each.precedence >= leastPrecedence && Accept(each.symbol)) return &each;
        return nullptr;
    }

    // Skips blanks even when it returns false. A word must end where the token does, so "or" is
    // not found in "order".
    bool Accept(std::string_view token) {
        Take(rest.find_first_not_of(" \t\r\n"));
        if (!rest.starts_with(token)) return false;
        const bool wordGoesOn = rest.size() > token.size() && IsWordCharacter(rest[token.size()]);
        if (IsWordCharacter(token.back()) && wordGoesOn) return false;
        Take(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Fail(fmt::format("\"{}\" is missing", token));
    }

    // substr stops at the end, so npos takes all that is left.
    std::string_view Take(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    const NameLookup& lookup;
};

}  // namespace

std::string Interpolate(std::string_view text, const NameLookup& lookup) {
    std::string result;
    for (size_t open = 0; (open = text.find("${")) != text.npos;) {
        // The first closing brace ends the expression, even one within quotes.
        const size_t close = text.find('}', open);
        if (close == text.npos) Fail("\"${\" is never closed");
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 2, close - open - 2), lookup).Evaluate();
        // Values are not searched again, so a ${ within one stays as it is.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Compares text, so 0 is false but 0.0 is true; FromNumber writes a computed zero as 0.
bool IsTrue(std::string_view value) { return !value.empty() && value != "false" && value != "0" && value != kUnset; }

}  // namespace Engine
