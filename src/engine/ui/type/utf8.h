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

// Controls (C0, DEL, C1) and the invisible characters that steer layout or direction, such as a zero-width space or
// a right-to-left override. Typed into a name they hide or reorder what the player sees.
bool IsControlOrFormat(char32_t character);

// The text without such characters, and with damaged sequences as U+FFFD.
std::string WithoutControls(std::string_view text);

}  // namespace Engine::Utf8
