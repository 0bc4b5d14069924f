/*
 * Appends values to a byte string, choosing the format by type at compile time. Strings and lists
 * start with their count, while vectors and structs are just their parts in order, without names
 * or sizes, so a reader must know the same types.
 */
#pragma once

#include <bit>

#include "data/config/table.h"

namespace Content {

// The mirror of ByteBuf and Deserialize.
class ByteWriter {
public:
    const std::string& Bytes() const { return bytes; }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
            WriteUint(static_cast<uint32_t>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            for (int shift = 0; shift < 32; shift += 8) Put(std::bit_cast<uint32_t>(value) >> shift);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Write(Engine::Count(value));
            bytes += value;
        } else if constexpr (std::is_same_v<T, Engine::Vec2> || std::is_same_v<T, Engine::Vec4>) {
            for (int axis = 0; axis < T::length(); ++axis) Write(value[axis]);
        } else if constexpr (Engine::HasFields<T>) {
            Engine::ForEachField(value, [&](std::string_view, const auto& field) { Write(field); });
        } else {
            Write(Engine::Count(value));
            for (const auto& item : value) Write(item);
        }
    }

private:
    void Put(uint64_t byte) { bytes += static_cast<char>(byte & 0xFF); }

    // The leading one bits of the first byte tell how many bytes follow, highest first. 300 needs
    // one more and becomes 81 2C; a negative int takes all five bytes.
    void WriteUint(uint64_t value) {
        int following = 0;
        while (following < 4 && value >> (7 * (following + 1)) != 0) ++following;
        Put(0xFF00 >> following | value >> (8 * following));
        while (following-- > 0) Put(value >> (8 * following));
    }

    std::string bytes;
};

}  // namespace Content
