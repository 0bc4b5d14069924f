#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// FNV-1a: the same on every machine and in every build, unlike std::hash.
constexpr uint64_t Hash(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace Engine
