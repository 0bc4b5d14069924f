/*
 * Decrypts arbitrary bytes and parses them as a record; not crashing is passing.
 */
#include "data/storage/io_utils.h"
#include "fuzzing.h"

using namespace PellixQuenby;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IOUtils::DeserializeRecord(IOUtils::RijndaelDecrypt(std::string(data, data + size)));
    return 0;
}
