/*
 * Tests the form's name and number checks directly, then submits the form in a running game to see
 * when a pass is stored. Number cases that need a correct last character get it from
 * WithCheckDigit.
 */
#include "ui/main/loading/identity_form.h"

#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"
#include "playtest/session.h"
#include "support/testing.h"

namespace Pellix {
namespace {

TEST(IdentityForm, TakesNamesOfTwoToSixIdeographs) {
    for (const char* name : {"王芳", "欧阳小明", "阿依·古丽"}) EXPECT_TRUE(IdentityForm::checkSmrzName(name)) << name;
    // "王a" has two characters, so its length is not what fails it, and the byte 0xFF never occurs
    // in valid UTF-8.
    for (const char* name : {"", "王", "一二三四五六七", "王a", "王\xff"})
        EXPECT_FALSE(IdentityForm::checkSmrzName(name)) << name;
}

// Appends the check digit, so that a case fails for its own fault alone.
std::string WithCheckDigit(std::string digits) {
    // The remainder picks the character: 11010519491231002 sums to 167, and 167 % 11 = 2 gives x.
    constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < Count(kWeights); ++i) sum += (digits[i] - '0') * kWeights[i];
    return digits + "10x98765432"[sum % 11];
}

TEST(IdentityForm, ChecksRegionBirthDateAndCheckDigit) {
    // Region 91 passes and 92 fails; 29 February 2000 exists, 30 February 1949 does not.
    const std::pair<std::string, bool> cases[] = {
        {"11010519491231002x", true},
        {"11010519491231002X", true},
        {WithCheckDigit("91010520000229001"), true},
        {"110105194912310021", false},
        {"11010519491231002", false},
        {"1101051949123100xx", false},
        {WithCheckDigit("92010519491231002"), false},
        {WithCheckDigit("11010519490230002"), false},
    };
    for (const auto& [number, passes] : cases) EXPECT_EQ(IdentityForm::checkSfz(number), passes) << number;
}

TEST(IdentityForm, RemembersOnlyAFormThatPassed) {
    Playtest::Session game;
    game.Frame();
    Time::SetScale(0);  // holds the loading bar
    Scenes::FindObject("LoadingUI")->FindDescendant("identityButtons")->SetActive(true);
    game.Run("tap btnIdentity\ntap inputFieldName\ntype 王芳\ntap btnSubmit");
    EXPECT_EQ(Preferences::GetInt("shimingrenzheng"), 0);
    // The name is still in its field from the first try, so only the number is typed.
    game.Run("tap inputFieldIdNumber\ntype 11010519491231002X\ntap btnSubmit\ngone btnSubmit");
    EXPECT_EQ(Preferences::GetInt("shimingrenzheng"), 1);
}

}  // namespace
}  // namespace Pellix
