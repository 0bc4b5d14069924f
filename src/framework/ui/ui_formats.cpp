/*
 * Turns amounts and time spans into the short strings the interface shows. Amounts pick their unit
 * by thresholds on the raw number, while the countdowns differ in which units they keep or drop.
 * Two further helpers wrap text in a style tag and fill a localized term.
 */
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"

namespace PellixQuenby {
namespace {

constexpr int64_t kShownInThousands = 10'000;
constexpr int64_t kMoneyShownInMillions = 10'000'000;
constexpr int64_t kDiamondsShownInMillions = 1'000'000;

std::string Abbreviate(int64_t amount, int64_t shownInMillions) {
    // The unit is chosen before rounding to two places: 1,234,567 is 1.23M in diamonds but, with
    // the higher limit for money, 1,234.57K there.
    return amount >= shownInMillions ? Format("{0:N2}M", Decimal{amount, 6}) : Format("{0:N2}K", Decimal{amount, 3});
}

}  // namespace

std::string PellixUIManager::GetMoneyStr(int64_t amount) {
    // Negative amounts fall below the limit and are written in full, so -50,000 is not shortened.
    return amount >= kShownInThousands ? Abbreviate(amount, kMoneyShownInMillions) : ToString(amount, "N0");
}

std::string PellixUIManager::GetDiamondStr(int64_t amount) {
    return amount >= kShownInThousands ? Abbreviate(amount, kDiamondsShownInMillions) : ToString(amount);
}

std::string PellixUIManager::GetCNLangugeNum(const FormatArg& number) {
    using enum DefaultLanguage;
    const DefaultLanguage language = LanguageManager::SelectedLanguage();
    const bool isStyled = language == Chinese_Traditional || language == Chinese_Simplified || language == Japanese;
    return isStyled ? GetColorStrByStyle(number.ToString(), "SizeNumInCN") : number.ToString();
}

std::string PellixUIManager::GetCDStringDay(TimeSpan span) {
    // Once a whole hour is left, minutes are dropped: 5:10:00 reads 0d5h.
    if (span.Days() != 0 || span.Hours() != 0) return Format("{0}d{1}h", span.Days(), span.Hours());
    return Format("{0}m{1}s", span.Minutes(), span.Seconds());
}

std::string PellixUIManager::GetCDStringDayHourMin(TimeSpan span) {
    if (span.Days() != 0) return Format("{0}d {1}h {2}m", span.Days(), span.Hours(), span.Minutes());
    return span.Hours() != 0 ? Format("{0}h {1}m", span.Hours(), span.Minutes()) : Format("{0}m", span.Minutes());
}

// Days are not shown, so rounding up to a whole one must read "24h0m" rather than "0h0m".
std::string PellixUIManager::GetCDStringMin(TimeSpan span) {
    // For 1:59:01 this gives 60 + 59 + 1 = 120 minutes, hence 2h0m.
    const int minutes = span.Hours() * 60 + span.Minutes() + (span.Seconds() > 0 ? 1 : 0);
    return Format("{0}h{1}m", minutes / 60, minutes % 60);
}

std::string PellixUIManager::GetCDStringSecond(TimeSpan span) {
    return Format("{0}h{1}m{2}s", span.Hours(), span.Minutes(), span.Seconds());
}

std::string PellixUIManager::GetCDStringRemoveZero(int seconds) {
    const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    // Seconds are not shown beside hours but still decide the form: 3600 gives 1h, 3605 gives 1h
    // 0m. Zero falls through to 0s.
    if (h != 0) return m == 0 && s == 0 ? Format("{0}h", h) : Format("{0}h {1}m", h, m);
    if (m != 0) return s == 0 ? Format("{0}m", m) : Format("{0}m {1}s", m, s);
    return Format("{0}s", s);
}

std::string PellixUIManager::GetColorStrByStyle(std::string_view text, std::string_view style) {
    return Format("<style=\"{0}\">{1}</style>", style, text);
}

void PellixUIManager::FillTerm(Ref<Text> text, std::span<const FormatArg> arguments) {
    // A text without a term keeps what it shows.
    if (text && !text->Term().empty()) text->SetText(Loc::Fill(text->Term(), arguments));
}

}  // namespace PellixQuenby
