#include "data/config/table_manager.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/language/loc.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "simulation/game/current.h"
#include "support/screens.h"

namespace Pellix {
namespace {

// A locked season names the rating it waits for in the game's own word for it, the one its stats use, or by the
// rating's star as the info bar does; whole, and at 18 or more. The languages take the five screen shapes in turn.
class SeasonPassLocked : public Testing::PastTheTutorialOnScreen {
protected:
    static std::string Shown(std::string_view path) {
        const Ref<GameObject> node = Playtest::FindVisible(path);
        return node ? node->GetComponent<Text>()->PlainText() : "(" + std::string(path) + " is not shown)";
    }
};

TEST_P(SeasonPassLocked, TheButtonAndItsPageNameTheRatingItWaitsFor) {
    session.Run(std::string("ready\nlanguage ") + GetParam().language +
                "\nset /GameLevelRecord/1/SeasonPassState 2\nwait 0.5\nset /GameLevelRecord/1/SeasonPassState 1\nwait "
                "0.5\nexpect-no-problems");
    const std::string rating =
        std::to_string(TableManager::TbSeasonPassConfig().GetById(SaveRecord().currentGameLevelID).ActiveRank);
    const Ref<GameObject> star = Playtest::FindVisible("pellixSeasonPassEntrance/lockedInfoGo/lockedInfoIcon");
    ASSERT_TRUE(star) << "the button shows no star";
    EXPECT_EQ(star->GetComponent<Image>()->GetSprite().Name(), "⭐");
    EXPECT_EQ(Shown("pellixSeasonPassEntrance/lockedInfoGo/lockedInfoText"), rating);

    session.Run("tap seasonPassBtn\nwait 0.5\nexpect-no-problems");
    const std::string page = Shown("requireInfoText");
    EXPECT_NE(page.find(Loc::GetText("Stat_Name_Rating")), std::string::npos) << page;
    EXPECT_NE(page.find(rating), std::string::npos) << page;
}

using namespace Testing;
using Case = LanguageOnScreen;

INSTANTIATE_TEST_SUITE_P(, SeasonPassLocked,
                         testing::Values(Case{"English", kPhone}, Case{"French", kTablet}, Case{"German", kSquarish},
                                         Case{"Indonesian", kTall}, Case{"Italian", kLarge}, Case{"Japanese", kPhone},
                                         Case{"Korean", kTablet}, Case{"Malay", kSquarish}, Case{"Portuguese", kTall},
                                         Case{"Russian", kLarge}, Case{"Spanish", kPhone},
                                         Case{"Chinese_Simplified", kTablet}, Case{"Chinese_Traditional", kSquarish}),
                         LanguageOf);

}  // namespace
}  // namespace Pellix
