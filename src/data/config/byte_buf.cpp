/*
 * Decodes the basic values of a table file, checking the bytes left before each access to them.
 */
#include "data/config/byte_buf.h"

#include <bit>

#include "engine/text/json.h"

namespace Cfg::IdleGame {

void ByteBuf::EnsureRead(int count) const {
    if (count > Size()) throw SerializationException();
}

uint32_t ByteBuf::ReadUint() {
    EnsureRead(1);
    // The leading ones count the bytes that follow. The longest form has no room for the first byte's other bits.
    const int following = std::min(std::countl_one(static_cast<uint8_t>(Peek(0))), 4);
    EnsureRead(1 + following);
    // The mask drops the length bits. For bytes 0x81 0x02 one byte follows, 0x81 & 0x3F is 1, and
    // 1 << 8 | 2 gives 258.
    uint32_t value = Peek(0) & (0x7Fu >> following);
    for (int i = 1; i <= following; ++i) value = value << 8 | Peek(i);
    readerIndex += 1 + following;
    return value;
}

float ByteBuf::ReadFloat() {
    EnsureRead(4);
    const uint32_t bits = Peek(0) | Peek(1) << 8 | Peek(2) << 16 | Peek(3) << 24;
    readerIndex += 4;
    return std::bit_cast<float>(bits);
}

std::string ByteBuf::ReadString() {
    const int length = ReadSize();
    // EnsureRead lets a negative length through, so it is caught here and reads as empty text.
    if (length < 1) return {};
    EnsureRead(length);
    const std::string_view text = std::string_view(bytes).substr(readerIndex, length);
    readerIndex += length;
    return RepairUtf8(text);
}

int ByteBuf::ReadListSize() {
    const int count = ReadSize();
    if (count < 0) throw std::invalid_argument("a list has a negative length");
    // Bounds what the caller allocates: a count of 1000 with 10 bytes left becomes 10.
    return std::min(count, Size());
}

}  // namespace Cfg::IdleGame
