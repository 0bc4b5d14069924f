#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/config/table.h"

namespace Cfg::IdleGame {

// Thrown when a table file ends too early.
class SerializationException : public std::runtime_error {
public:
    SerializationException() : std::runtime_error("the data ends too early") {}
};

// A read cursor over one table file. An integer's first byte tells how many big-endian bytes follow, floats are
// little-endian, and strings and lists begin with their length. A read that fails does not move the cursor.
class ByteBuf {
public:
    explicit ByteBuf(std::string bytes) : bytes(std::move(bytes)) {}

    int ReaderIndex() const { return readerIndex; }
    int WriterIndex() const { return Count(bytes); }
    int Size() const { return WriterIndex() - readerIndex; }
    void EnsureRead(int count) const;

    uint32_t ReadUint();
    int ReadInt() { return static_cast<int>(ReadUint()); }
    int ReadSize() { return ReadInt(); }
    float ReadFloat();
    std::string ReadString();
    // A list's length, cut to the bytes left. Throws std::invalid_argument for a negative one.
    int ReadListSize();

private:
    uint32_t Peek(int offset) const { return static_cast<uint8_t>(bytes[readerIndex + offset]); }

    std::string bytes;
    int readerIndex = 0;
};

// Reads a field, a row or a whole table.
template <class T>
void Deserialize(ByteBuf& buf, T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(buf.ReadInt());
    } else if constexpr (std::is_same_v<T, float>) {
        value = buf.ReadFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = buf.ReadString();
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec4>) {
        for (int axis = 0; axis < T::length(); ++axis) value[axis] = buf.ReadFloat();
    } else if constexpr (HasFields<T>) {
        ForEachField(value, [&](std::string_view, auto& field) { Deserialize(buf, field); });
    } else if constexpr (requires { typename T::Row; }) {
        // The row count is not checked against the file's size, so nothing is reserved from it.
        for (int left = buf.ReadSize(); left > 0; --left) {
            typename T::Row row;
            Deserialize(buf, row);
            value.Add(std::move(row));
        }
    } else {
        value.resize(buf.ReadListSize());
        for (auto& item : value) Deserialize(buf, item);
    }
}

}  // namespace Cfg::IdleGame
