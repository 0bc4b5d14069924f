/*
 * Reads curves and gradients from text with one shared template, which leaves the keys in the
 * order that Evaluate searches them.
 */
#include "engine/render/curve.h"

#include <stdexcept>

#include "engine/assets/parse.h"

namespace Engine {
namespace {

template <class Value>
void ParseKeys(std::string_view text, Keyed<Value>& keyed) {
    keyed.keys.clear();
    for (const std::string_view key : SplitList(text)) {
        const std::vector<std::string_view> words = SplitList(key, ' ');
        if (words.size() != 2) throw std::invalid_argument("a key is a time and a value");
        const auto time = ParseAs<float>(words[0]);
        // Equal times pass and make a jump: "0 0, 1 0, 1 5" stays at 0 until time 1 and is 5 from
        // there on.
        if (!keyed.keys.empty() && time < keyed.keys.back().time) throw std::invalid_argument("keys are out of order");
        keyed.keys.push_back({time, ParseAs<Value>(words[1])});
    }
}

}  // namespace

void Parse(std::string_view text, Curve& curve) { ParseKeys(text, curve); }
void Parse(std::string_view text, Gradient& gradient) { ParseKeys(text, gradient); }

}  // namespace Engine
