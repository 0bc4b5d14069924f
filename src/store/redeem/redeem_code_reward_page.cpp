/*
 * Turns the entries of a redeem code into one rich-text block. SetReward joins what Line returns
 * for each entry; nothing is granted here, as PellixIAPManager has done that before it opens the
 * page.
 */
#include "store/redeem/redeem_code_reward_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"

namespace Pellix {

namespace {

// The names match those that Goods::GrantRedeemed knows. A name without a row here gets no line,
// even if it was granted.
constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
    {"diamond", "Diamond"},       {"cash", "Cash"},
    {"goldcoin", "GoldCoin"},     {"normalkey", "NormalKey"},
    {"rarekey", "RareKey"},       {"superrarekey", "SuperRareKey"},
    {"superaccitem1", "Rocket1"}, {"superaccitem2", "Rocket2"},
    {"superaccitem3", "Rocket3"}, {"superaccitem4", "Rocket4"},
};

// An "iap" entry "Diamond160" with amount 2 reads "[Diamond160] x2", while a "currency" entry
// "diamond" with 50 shows its icon and " x50". Anything unknown adds an empty string.
std::string Line(const std::string& type, const std::string& name, int amount) {
    if (type == "iap") return Format("[{0}] x{1}<br>", name, amount);
    if (type != "currency" && type != "gift") return {};
    for (const auto& [key, icon] : kIcons)
        if (key == name) return UIConfig::Instance()->GetRichTextIconByName(icon, false) + Format(" x{0}<br>", amount);
    return {};
}

}  // namespace

REGISTER_COMPONENT(PellixRedeemCodeRewardPage);

void PellixRedeemCodeRewardPage::OnCreate() {
    CloseWith(btnOk);
    CloseWith(btnClose);
}

void PellixRedeemCodeRewardPage::SetReward(const CdKeyContentJsonInfo& content) {
    std::string lines;
    for (const auto& [name, amount] : content.config) lines += Line(content.type, name, amount);
    text->SetText(lines);
}

}  // namespace Pellix
