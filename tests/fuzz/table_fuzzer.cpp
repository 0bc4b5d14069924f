#include "data/config/byte_buf.h"
#include "data/config/tables.h"

using namespace Cfg::IdleGame;

// The first byte picks a table, and the rest stands in for its file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr int kTableCount = 36;
    int position = 0;
    try {
        const Tables tables([&](const std::string&) {
            const bool isPicked = position++ == data[0] % kTableCount;
            return ByteBuf(isPicked ? std::string(data + 1, data + size) : std::string(1, '\0'));
        });
    } catch (const SerializationException&) {
    } catch (const DuplicateKeyError&) {
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
