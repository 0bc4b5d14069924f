/*
 * Looks typed codes up in the game's resources and answers with JSON text. Query and Activate
 * share the same normalising, status check and reply; Activate also records the code as used. The
 * record lies in the key-value store, so a code stays used across runs.
 */
#include "services/local/local_redeem_codes.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/assets/node_reader.h"
#include "engine/assets/resources.h"

namespace Services {
namespace {

using Engine::NodePtr;
using Json = nlohmann::ordered_json;

// Players type codes by hand, so case and blanks do not count.
std::string Normalised(const std::string& typed) {
    // " ab c1" becomes "ABC1". The name in the resources is compared as it stands, so it must be
    // in capitals without blanks.
    std::string code;
    for (const unsigned char c : typed)
        if (!std::isspace(c)) code += static_cast<char>(std::toupper(c));
    return code;
}

NodePtr FindCode(const std::string& code) {
    if (const NodePtr codes = Engine::Resources::FindNode("services/redeem-codes"))
        for (const NodePtr& each : codes->children)
            if (each->Get("name") == code) return each;
    return nullptr;
}

// A grant of 5 "gem" in a code of type "gift" gives {"type":"gift","config":{"gem":5}}. If an item
// is granted twice, the last amount stands.
std::string ContentOf(const Engine::Node& code) {
    Json config = Json::object();
    for (const NodePtr& grant : code.children) {
        Engine::NodeReader reader(*grant);
        config[reader.Require<std::string>("item")] = reader.Require<int>("amount");
    }
    return Json{{"type", code.Get("type")}, {"config", config}}.dump();
}

std::string UsedKey(const std::string& code) { return "redeemed/" + code; }

}  // namespace

std::string LocalRedeemCodes::Query(const std::string& typed) const {
    const std::string code = Normalised(typed);
    return ReplyFor(code, StatusOf(code));
}

std::string LocalRedeemCodes::Activate(const std::string& userId, const std::string& typed) {
    const std::string code = Normalised(typed);
    Status status = StatusOf(code);
    // The code is marked before its content is handed out; if that cannot be stored, the reply
    // carries an error and no content.
    if (status == Status::Ok && !records.Set(UsedKey(code), userId)) status = Status::Unavailable;
    return ReplyFor(code, status);
}

LocalRedeemCodes::Status LocalRedeemCodes::StatusOf(const std::string& code) const {
    // The order decides which answer wins: an outage hides the rest, and an expired code is
    // reported as expired even if it was used.
    if (outages.redeem) return Status::Unavailable;
    const NodePtr node = FindCode(code);
    if (!node) return Status::Unknown;
    if (node->Get("state") == "expired") return Status::Expired;
    if (node->Get("state") == "exhausted") return Status::Exhausted;
    return records.Has(UsedKey(code)) ? Status::Used : Status::Ok;
}

std::string LocalRedeemCodes::ReplyFor(const std::string& code, Status status) {
    Json reply{{"errorCode", static_cast<int>(status)}};
    if (status == Status::Ok) {
        reply["cdKey"] = code;
        // The lookup cannot come back empty here, since StatusOf gives Ok only for a code it
        // found. The content is a string of JSON inside the reply, so the receiver has to parse
        // twice.
        reply["content"] = ContentOf(*FindCode(code));
    }
    return reply.dump();
}

}  // namespace Services
