#include "data/save/record_manager.h"
#include "data/storage/io_utils.h"
#include "fuzzing.h"

using namespace PellixQuenby;

// Whatever reads as a record must survive start-up, and be readable again once saved.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::shared_ptr<RecordData> record = IOUtils::DeserializeRecord(std::string(data, data + size));
    if (!record) return 0;
    PellixRecordManager::SetData(record);
    record->Init(false);
    if (!IOUtils::DeserializeRecord(IOUtils::SerializeObject(*record))) std::abort();
    return 0;
}
