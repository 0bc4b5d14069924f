#include "engine/text/strings.h"

#include "support/testing.h"

namespace {

using namespace Engine;

TEST(Capitals, ComeForLatinAndCyrillicLettersAndLeaveTheRestAlone) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Krone aus Sand", "KRONE AUS SAND"},
        {"Polvere a mezzodì, çà et là", "POLVERE A MEZZODÌ, ÇÀ ET LÀ"},
        {"straße ÿ", "STRAßE Ÿ"},  // No single capital for ß.
        {"łódź ĳ", "ŁÓDŹ Ĳ"},      // Latin Extended-A pairs in both runs.
        {"Волчий перевал, ёж", "ВОЛЧИЙ ПЕРЕВАЛ, ЁЖ"},
        {"オオカミ峠 늑대 고개 🐺", "オオカミ峠 늑대 고개 🐺"},
        {"a\x80z", "A\x80Z"},      // A stray byte stays as it is.
        {"cut \xC3", "CUT \xC3"},  // So does a character that the text cuts short.
    };
    for (const auto& [text, capitals] : cases) EXPECT_EQ(ToCapitals(text), capitals) << text;
}

}  // namespace
