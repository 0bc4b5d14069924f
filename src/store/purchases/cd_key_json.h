#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellix {

// What a redeem code holds. Parse throws for a text that is not such a thing; keys match in either case.
struct CdKeyContentJsonInfo {
    static CdKeyContentJsonInfo Parse(std::string_view json);

    std::string type;  // "iap", "currency" or "gift"
    // Product ids or currency names, each with its amount, in the service's order.
    std::vector<std::pair<std::string, int>> config;
};

// The redeem service's reply to a query or an activation.
struct QueryCdKeyJsonInfo {
    static QueryCdKeyJsonInfo Parse(std::string_view json);

    int errorCode = 0;
    std::string cdKey;
    std::string content;  // a CdKeyContentJsonInfo, as JSON
};

}  // namespace Pellix
