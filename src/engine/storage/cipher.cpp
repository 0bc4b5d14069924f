/*
 * Turns Base64 text into bytes and AES ciphertext into plain text through mbedTLS. Either step
 * gives nullopt when the library reports an error or the sizes cannot be right, so a caller can
 * chain them and test each result.
 */
#include "engine/storage/cipher.h"

#include <mbedtls/aes.h>
#include <mbedtls/base64.h>

namespace Engine {
namespace {

constexpr size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The last byte says how many bytes to drop, and all of those must equal it: a text ending in 3,
// 3, 3 loses three bytes. Reading the last byte needs a text that is not empty, which
// DecryptAesEcb makes sure of.
std::optional<std::string> WithoutPadding(std::string text) {
    const size_t padding = static_cast<unsigned char>(text.back());
    if (padding < 1 || padding > kBlockSize || !text.ends_with(std::string(padding, text.back()))) return std::nullopt;
    text.resize(text.size() - padding);
    return text;
}

}  // namespace

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) return std::nullopt;
    // Four digits give at most three bytes, so the digits' size is room enough.
    std::string bytes(digits.size(), '\0');
    size_t length = 0;
    if (mbedtls_base64_decode(WritableBytes(bytes), bytes.size(), &length, Bytes(digits), digits.size()) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::optional<std::string> DecryptAesEcb(std::string_view ciphertext, std::string_view key) {
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) return std::nullopt;
    std::string text(ciphertext.size(), '\0');
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    bool isSound = mbedtls_aes_setkey_dec(&aes, Bytes(key), static_cast<unsigned>(key.size() * 8)) == 0;
    for (size_t at = 0; isSound && at < text.size(); at += kBlockSize)
        isSound =
            mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_DECRYPT, Bytes(ciphertext) + at, WritableBytes(text) + at) == 0;
    // Reached after a failure too, because isSound ends the loop without returning.
    mbedtls_aes_free(&aes);
    return isSound ? WithoutPadding(std::move(text)) : std::nullopt;
}

}  // namespace Engine
