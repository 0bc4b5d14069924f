#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Takes the first character off a text that is not empty. A damaged sequence gives U+FFFD.
char32_t Take(std::string_view& text);

void Append(std::string& text, char32_t character);

// Counts characters, not bytes.
int Length(std::string_view text);

// The first `count` characters.
std::string_view Prefix(std::string_view text, int count);

}  // namespace Engine::Utf8
