#pragma once

#include <optional>
#include <string>
#include <string_view>

// Just enough to read files that older versions wrote. Both answer none for input that is not well formed.
namespace Engine {

// White space is skipped.
std::optional<std::string> DecodeBase64(std::string_view text);
// AES in ECB mode with PKCS#7 padding, and a key of 16, 24 or 32 bytes.
std::optional<std::string> DecryptAesEcb(std::string_view ciphertext, std::string_view key);

}  // namespace Engine
