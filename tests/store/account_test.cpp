#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "engine/storage/storage.h"
#include "services/local/local_providers.h"
#include "store/account/play_fab_manager.h"
#include "store/outside.h"
#include "support/testing.h"

using namespace Pellix;

namespace {

class AccountTest : public testing::Test {
protected:
    void SetUp() override {
        Testing::MountContent();
        PellixRecordManager::SetData(std::make_shared<RecordData>(RecordData::kCurrentVersion));
        Outside();
    }

    static Services::LocalProviders& StandIns() { return *Services::LocalProviders::Current(); }

    // Everything that a login answers.
    std::string LogIn() {
        heard.clear();
        // The callbacks append, so a login that answered twice would return joined text such as
        // "newnew".
        account->Login({&*account, [this] { heard += "new"; }},
                       {&*account, [this](const std::string& brief) { heard += "brief " + brief; }},
                       {&*account, [this] { heard += "failure"; }});
        EXPECT_EQ(heard, "") << "answered inside the call";
        Testing::RunFrames(10);
        return heard;
    }

    Ref<PellixPlayFabManager> account = PellixPlayFabManager::Instance();
    std::string heard;
};

TEST_F(AccountTest, ADeviceFindsItsAccountAndItsBriefAgain) {
    // This write comes before the first login and must leave no trace: a kept one would turn the
    // second "new" into "brief too early".
    account->UpdateUserDataRequest("BriefInformation", "too early");
    EXPECT_EQ(LogIn(), "new");
    const std::string id = account->UserID();
    EXPECT_EQ(LogIn(), "new");

    account->UpdateUserDataRequest("BriefInformation", "first");
    account->UpdateUserDataRequest("BriefInformation", "second");
    EXPECT_EQ(LogIn(), "brief second");
    EXPECT_EQ(account->UserID(), id);
    EXPECT_EQ(Preferences::GetString("PlayFabID"), id);
    EXPECT_TRUE(PellixRecordManager::Data()->isSocialLogined);
}

TEST_F(AccountTest, AGamesServiceAccountLinksTheDeviceAndFailsWithoutABrief) {
    StandIns().GamesSignIn().isAvailable = true;
    EXPECT_EQ(LogIn(), "new");
    // The account now exists but has no brief, which counts as a failed login and not as a failed
    // read.
    EXPECT_EQ(LogIn(), "failure");
    EXPECT_FALSE(account->HasReadFailed());

    account->UpdateUserDataRequest("BriefInformation", "shared");
    // With the games sign-in off, only the link made earlier can lead the device to the shared
    // brief.
    StandIns().GamesSignIn().isAvailable = false;
    EXPECT_EQ(LogIn(), "brief shared");
}

TEST_F(AccountTest, AnOutageFailsTheLoginDropsWritesAndMarksAFailedRead) {
    StandIns().outages.backend = true;
    EXPECT_EQ(LogIn(), "failure");
    EXPECT_FALSE(account->IsLogin());

    StandIns().outages.backend = false;
    LogIn();
    StandIns().outages.backend = true;
    account->UpdateUserDataRequest("BriefInformation", "lost", {&*account, [this] { heard += " stored"; }});
    account->GetUserDataRequest("PlayerData", {});
    Testing::RunFrames(2);
    // "new" is left from the login before the outage. "failure" comes from that login's own
    // failure callback, which a later failed request still calls. " stored" is absent, as the
    // write was dropped.
    EXPECT_EQ(heard, "newfailure");
    EXPECT_TRUE(account->HasReadFailed());

    StandIns().outages.backend = false;
    // Had the write been queued for later, this login would answer with the brief "lost".
    EXPECT_EQ(LogIn(), "new");
}

}  // namespace
