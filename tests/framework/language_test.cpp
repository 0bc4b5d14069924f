/*
 * Checks how the language is settled, from the device or from a stored choice, and how terms are
 * then looked up and filled. The first test uses the mounted game content, the second writes two
 * small language files so that each fallback shows.
 */
#include "engine/assets/files.h"
#include "engine/assets/resources.h"
#include "engine/core/device.h"
#include "engine/localisation/localisation.h"
#include "framework/language/language_manager.h"
#include "framework/language/loc.h"
#include "playtest/session.h"
#include "support/testing.h"

using namespace PellixQuenby;
using enum DefaultLanguage;

namespace {

TEST(Language, TheDeviceDecidesOnlyUntilAChoiceIsStored) {
    Testing::MountContent();
    const std::tuple<std::string, DefaultLanguage, std::string> cases[] = {
        {"Polish", English, "English"},  {"Malay", English, "English"},
        {"Chinese", English, "English"}, {"ChineseSimplified", Chinese_Traditional, "Chinese (Traditional)"},
        {"Korean", Korean, "Korean"},
    };
    for (const auto& [device, stored, shown] : cases) {
        Device::Current().language = device;
        // Clears the choice stored by the row before; otherwise Init would keep that one and not
        // ask the device.
        LanguageManager::SetSelectedLanguage(FollowSystem);
        LanguageManager::Init();
        EXPECT_EQ(LanguageManager::SelectedLanguage(), stored) << device;
        EXPECT_EQ(Localisation::CurrentLanguage(), shown) << device;
    }
    Device::Current().language = "ChineseSimplified";
    // The last row left Korean stored, so Init keeps it although the device now says otherwise.
    LanguageManager::Init();
    EXPECT_EQ(Localisation::CurrentLanguage(), "Korean");
    LanguageManager::ChangeLanguageTo(FollowSystem);
    EXPECT_EQ(Localisation::CurrentLanguage(), "Chinese (Simplified)");
}

TEST(Language, TermsFallBackToEnglishAndAreFilledOnlyWhereTheyAskForIt) {
    const auto folder = Playtest::MakeTemporaryFolder();
    Files::Write(folder / "languages/English.json", R"({"Seats":"Seats {0}","Plain":"Hello","Late":"{1} late"})");
    Files::Write(folder / "languages/French.json", R"({"Seats":"{0} places","Far":"{0} {2}"})");
    Resources::Mount(folder);
    LanguageManager::ChangeLanguageTo("French (Canada)");

    // French (Canada) has no file of its own and is served by French.
    EXPECT_EQ(Loc::GetModelText("Seats", 7), "7 places");
    EXPECT_EQ(Loc::GetModelText("Plain", 7), "Hello");
    EXPECT_EQ(Loc::GetModelText("Late", 7, "Ann"), "Ann late");
    // With one argument, a text without {0} comes back as written. Far does have {0}, so it is
    // filled, and its {2} has no argument and throws.
    EXPECT_EQ(Loc::GetModelText("Late", 7), "{1} late");
    EXPECT_EQ(Loc::GetText("Missing"), "");
    EXPECT_THROW(Loc::GetModelText("Far", 7), FormatError);
    LanguageManager::ChangeLanguageTo("Klingon");
    EXPECT_EQ(Loc::GetModelText("Seats", 7), "Seats 7");
    std::filesystem::remove_all(folder);
}

}  // namespace
