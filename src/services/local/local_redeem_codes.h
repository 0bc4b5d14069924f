#pragma once

#include "engine/storage/key_value_store.h"
#include "services/local/outbox.h"

namespace Services {

// Serves the codes in content/services/redeem_codes.xml, each once. Both requests answer with the reply's JSON.
class LocalRedeemCodes {
public:
    LocalRedeemCodes(Engine::KeyValueStore& records, const Outages& outages) : records(records), outages(outages) {}

    std::string Query(const std::string& typed) const;
    std::string Activate(const std::string& userId, const std::string& typed);

private:
    enum class Status { Ok = 0, Unknown = 201, Expired = 202, Used = 203, Exhausted = 204, Unavailable = 503 };

    Status StatusOf(const std::string& code) const;
    static std::string ReplyFor(const std::string& code, Status status);

    Engine::KeyValueStore& records;
    const Outages& outages;
};

}  // namespace Services
