/*
 * Turns the redeem service's JSON into plain structs and throws when the text has the wrong shape.
 * Both Parse functions go through ParseObject, pick their fields with Member and convert them with
 * IntOf or TextOf. A reply carries its content as text, so reading a code's goods takes a second
 * Parse on that text.
 */
#include "store/purchases/cd_key_json.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"
#include "engine/time/date_time.h"

namespace Pellix {
namespace {

using Engine::FormatError;
using Json = nlohmann::ordered_json;

// The errors never quote the text: it holds the player's code.
Json ParseObject(std::string_view text) {
    const auto refuseDepth = [](int depth, Json::parse_event_t, Json&) {
        constexpr int kDeepest = 16;
        if (depth > kDeepest) throw FormatError("The redeem reply is nested too deeply");
        return true;
    };
    // With the library's exceptions off, a syntax error gives a discarded value. That is not an
    // object, so it ends in the FormatError below.
    Json json = Json::parse(text, refuseDepth, false);
    if (!json.is_object()) throw FormatError("The redeem reply is not a JSON object");
    return json;
}

// Scans in order because the keys ignore case. The first match that is not null wins:
// {"Type":null,"type":"iap"} gives "iap". The pointer reaches into the object, which must outlive
// it.
const Json* Member(const Json& object, std::string_view name) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (auto member = object.begin(); member != object.end(); ++member)
        if (std::ranges::equal(member.key(), name, {}, lower, lower) && !member->is_null()) return &*member;
    return nullptr;
}

// A missing field counts as 0. A number written as 2.0 is a float to the library and is refused,
// and the comparison refuses an integer too large for TruncToInt to give back.
int IntOf(const Json* value) {
    if (!value) return 0;
    if (!value->is_number_integer() || value->get<double>() != Engine::TruncToInt(value->get<double>()))
        throw FormatError("The redeem reply has something else where an integer belongs");
    return value->get<int>();
}

std::string TextOf(const Json* value) { return value ? value->get<std::string>() : ""; }

}  // namespace

CdKeyContentJsonInfo CdKeyContentJsonInfo::Parse(std::string_view json) {
    const Json object = ParseObject(json);
    CdKeyContentJsonInfo content{TextOf(Member(object, "type")), {}};
    // No config leaves the list empty. A null amount throws here, since it does not pass through
    // Member.
    if (const Json* config = Member(object, "config"))
        for (const auto& [key, amount] : config->get_ref<const Json::object_t&>())
            content.config.emplace_back(key, IntOf(&amount));
    return content;
}

QueryCdKeyJsonInfo QueryCdKeyJsonInfo::Parse(std::string_view json) {
    const Json object = ParseObject(json);
    return {IntOf(Member(object, "errorCode")), TextOf(Member(object, "cdKey")), TextOf(Member(object, "content"))};
}

}  // namespace Pellix
