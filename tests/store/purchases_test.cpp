/*
 * Buys products and redeems codes in the running game, then compares the record, the save and the
 * reported events. The purchase callbacks append to one list, whose order and length show which
 * outcome came and how often. A paid order stays under store/open-orders in the backend until its
 * grant is saved, so several tests start the store connection again to see that an order is
 * neither lost nor granted twice.
 */
#include "engine/storage/storage.h"
#include "framework/core/messenger.h"
#include "simulation/movies/movies_manager.h"
#include "store/app/app_google_play_handler.h"
#include "store/app/app_manager.h"
#include "store/purchases/iap_manager.h"
#include "store/services_fixture.h"

using namespace Pellix;
using namespace testing;

namespace {

class PurchasesTest : public ServicesTest {
protected:
    // Only asks for the product: the checkout sheet appears and the answer comes while later
    // scripts run frames.
    void Request(const std::string& id) {
        PellixIAPManager::Instance()->Purchase(
            id, {&session, [this](const std::string& bought) { answers.push_back("bought " + bought); }},
            {&session, [this](const std::string& state) { answers.push_back(state); }});
    }
    void Buy(const std::string& id) {
        Request(id);
        Play("wait 0.5\ntap CheckoutSheet/btnBuy\nwait 1.5");
    }
    void Redeem(const std::string& code) {
        PellixIAPManager::Instance()->UseCdKey(code);
        Play("wait 1");
    }
    // A refusal shows up as a popup that carries the error number. The back key closes it, so the
    // next code starts without the old text on screen.
    void ExpectRefusal(const std::string& code, int error) {
        Redeem(code);
        EXPECT_THAT(Play("ui"), HasSubstr("error code : " + std::to_string(error))) << code;
        Play("back\nwait 1");
    }
    // What the store sends when the game starts.
    void Reconnect() {
        AppManager::Init();
        Play("wait 0.2");
    }

    std::vector<std::string> answers;
};

TEST_F(PurchasesTest, APurchaseIsGrantedSavedAnnouncedAndReported) {
    const int before = Record().diamond;
    Messenger<std::string>::AddListener("OnPurchaseSucc", &session, [&](std::string id) { answers.push_back(id); });
    Request("Diamond160");
    Play("wait 0.5\nexpect CheckoutSheet/textPrice $1.99\ntap CheckoutSheet/btnBuy\nwait 0.5");
    // This request gets no answer at all, neither a grant nor a refusal, as the list below shows.
    Request("Diamond160");  // too soon after the grant
    Play("wait 1");
    Reconnect();

    // The first entry is the caller's callback and the second the broadcast. The early repeat and
    // the reconnection add none.
    EXPECT_THAT(answers, ElementsAre("bought Diamond160", "Diamond160"));
    EXPECT_EQ(Record().diamond, before + 160);
    EXPECT_THAT(Play("stored"), HasSubstr("\"diamond\":" + std::to_string(before + 160)));
    EXPECT_THAT(Sent("product", "shop_buy"), SizeIs(1));
    EXPECT_THAT(Sent("product", "rechange_finish"), ElementsAre(HasSubstr(R"("is_first":"true")")));
    EXPECT_THAT(Sent("attribution", "kq7wvm"), ElementsAre(HasSubstr(R"({"revenue":1.99,"currency":"USD"})")));
}

TEST_F(PurchasesTest, CancellingOrAnOutageGrantsNothing) {
    const int before = Record().diamond;
    Request("Diamond160");
    Play("wait 0.5\nback\nwait 1");
    EXPECT_THAT(Play("ui"), Not(AnyOf(HasSubstr("CheckoutSheet"), HasSubstr("CommonPop"))));
    // The unknown product is answered within 0.2 seconds and without a sheet to close.
    Request("NoSuchProduct");
    Play("wait 0.2\nservice store fail");
    Request("Diamond160");
    Play("wait 0.2");

    EXPECT_THAT(answers, ElementsAre("USER_CANCELED", "ITEM_UNAVAILABLE", "SERVICE_UNAVAILABLE"));
    EXPECT_EQ(Record().diamond, before);
    // Each request is reported as begun, even those that the store refuses.
    EXPECT_THAT(Sent("product", "rechange_next"), SizeIs(3));
}

TEST_F(PurchasesTest, AnOrderThatNobodyHeardOfIsGrantedOnceAtTheNextStart) {
    const int before = Record().diamond;
    // Goes to the store directly and past the purchase manager, so the order is paid while no game
    // callback hears of it. The store knows the product by its own id, not by "Diamond160".
    StandIns().Store().Connect({});
    StandIns().Store().PurchaseInApp("matinee.diamond160");
    Play("wait 0.5\ntap CheckoutSheet/btnBuy\nwait 1");
    ASSERT_EQ(Record().diamond, before);

    // Two starts follow each other with no frame between them, and the open order must still be
    // granted only once.
    AppManager::Init();
    Reconnect();
    EXPECT_EQ(Record().diamond, before + 160);
    EXPECT_THAT(Sent("product", "rechange_finish"), SizeIs(1));
    EXPECT_EQ(Storage::Open("backend")->Get("store/open-orders"), "");
}

TEST_F(PurchasesTest, AnOrderStaysOpenUntilItsGrantIsSaved) {
    // Holds nothing and refuses each write, so a save can't succeed while it is installed.
    struct FullDisk : KeyValueStore {
        std::optional<std::string> Get(std::string_view) const override { return std::nullopt; }
        bool Write(std::span<const Change>) override { return false; }
    };
    // Opened before the swap, this handle keeps reading the store that holds the open orders.
    const auto backend = Storage::Open("backend");
    Storage::Install([](std::string_view) { return std::make_unique<FullDisk>(); });
    Buy("Diamond160");
    EXPECT_NE(backend->Get("store/open-orders"), "");

    // Taken after the purchase, so the later comparison shows that the reconnection closes the
    // order without adding diamonds again.
    const int granted = Record().diamond;
    Storage::Install([](std::string_view) { return std::make_unique<MemoryStore>(); });
    // The save has to succeed before the reconnection, since an order is closed only once its
    // grant is stored.
    PellixRecordManager::Instance()->Save();
    Reconnect();
    EXPECT_EQ(Record().diamond, granted);
    EXPECT_EQ(backend->Get("store/open-orders"), "");
}

TEST_F(PurchasesTest, PacksGrantWhatTheirRowsAndSlotsHold) {
    const auto movies = PellixMoviesManager::Instance();
    const int diamonds = Record().diamond, keys = Record().GetKeyCount(KeyType::SuperRare);
    Buy("RoyalPack");
    EXPECT_TRUE(Record().isNoAds);
    EXPECT_EQ(Record().diamond, diamonds + 1500);
    EXPECT_EQ(Record().GetKeyCount(KeyType::SuperRare), keys + 5);
    EXPECT_EQ(Record().GetGiftPackBuyCountLeft("RoyalPack"), 0);

    Buy("Assistant1");
    // Buying an assistant already owned must not list it twice.
    Buy("Assistant1");
    EXPECT_THAT(Record().Assistants, ElementsAre(1));
    EXPECT_GT(Record().diamond, diamonds + 1500);

    Buy("LuckyMoviesPack");
    Buy("LuckyMoviesPack");
    // Six movies are one pack's worth, so the second purchase does not append to the first, which
    // would make twelve.
    EXPECT_THAT(movies->MoviesPackDataList, SizeIs(6));

    // Copied by value, as the purchase below may change the lists. The slot has to be filled
    // before the pack is bought, and the purchase empties it again, back to movie id 0.
    const MovieRecordData chosen = movies->MoviesPackDataList[0];
    Record().SetDiySlotMovie("FavesPick1", 0, chosen.MovieId);
    Buy("FavesPick1");
    EXPECT_THAT(movies->DiyMoviePackDataList, ElementsAre(Field(&MovieRecordData::MovieId, chosen.MovieId)));
    EXPECT_EQ(Record().GetDiyMoviePackInfo("FavesPick1").diyMovieSlotInfos[0].movieId, 0);
}

TEST_F(PurchasesTest, RefusedCodesSayWhyAndAnOutageSpendsNone) {
    const int before = Record().diamond;
    ExpectRefusal("../nonsense", 201);
    ExpectRefusal("SILENTERA", 202);
    ExpectRefusal("SOLDOUT", 204);
    Play("service redeem fail");
    ExpectRefusal("POPCORN", 503);
    EXPECT_EQ(Record().diamond, before);
    // Asks the backend directly whether the code is still open. Error 0 means it can be redeemed,
    // so the failed attempt did not use it up.
    EXPECT_THAT(Services::LocalRedeemCodes(*Storage::Open("backend"), {}).Query("POPCORN"),
                HasSubstr(R"("errorCode":0)"));
}

TEST_F(PurchasesTest, CodesGrantOnceAndASaveTakesOneGift) {
    const int diamonds = Record().diamond, keys = Record().GetKeyCount(KeyType::SuperRare);
    for (const char* code : {" pop corn", "POPCORN", "SPARKLE", "PREMIERE", "REDCARPET"}) Redeem(code);
    // The first two spellings differ only in case and blanks. All five requests together add 50 +
    // 160 + 100 = 310 diamonds and no super rare key.
    EXPECT_EQ(Record().diamond, diamonds + 50 + 160 + 100);
    EXPECT_EQ(Record().GetKeyCount(KeyType::SuperRare), keys);
    EXPECT_THAT(Play("ui"), HasSubstr("error code : 203"));
}

TEST_F(PurchasesTest, MalformedRepliesAreLoggedAndGrantNothing) {
    // Without this, each logged error would fail the test. The session keeps its own check and is
    // told separately in the next step.
    Testing::ExpectError("redeem");
    Play("allow-errors redeem");
    const int before = Record().diamond;
    // 4294967296 is 2^32, which would become 0, the code for success, if cut to 32 bits. The last
    // reply nests 100,000 brackets, enough to exhaust the stack of a parser that recurses without
    // a depth limit.
    for (const std::string& reply :
         std::vector<std::string>{"", "[1]", R"({"errorCode":"0"})", R"({"errorCode":4294967296})", R"({"content":7})",
                                  R"({"content":"{\"config\":[1]}"})", R"({"a":)" + std::string(100'000, '[')}) {
        const int errors = Log::ErrorCount();
        PellixIAPManager::Instance()->OnQueryCdKey(reply);
        EXPECT_EQ(Log::ErrorCount(), errors + 1) << reply.substr(0, 40);
    }
    PellixIAPManager::Instance()->OnActivateCdKey("{}");
    EXPECT_EQ(Record().diamond, before);
}

TEST(CdKeyJson, KeysMatchInEitherCaseAndTheContentKeepsItsOrder) {
    // The content is JSON text inside a JSON string, so it takes a second parse. The reply names
    // no error code, which reads as 0, and "z" stays before "a", where a sorted map would swap
    // them.
    const auto reply =
        QueryCdKeyJsonInfo::Parse(R"({"CDKEY":"X","Content":"{\"TYPE\":\"gift\",\"config\":{\"z\":1,\"a\":2}}"})");
    EXPECT_EQ(reply.errorCode, 0);
    EXPECT_EQ(reply.cdKey, "X");
    EXPECT_THAT(CdKeyContentJsonInfo::Parse(reply.content).config, ElementsAre(Pair("z", 1), Pair("a", 2)));
}

TEST_F(PurchasesTest, TheFeedbackLinkEscapesItsBlanks) {
    // The plus sign has to become %2B, since a bare one may be read as a blank; real blanks become
    // %20.
    Device::Current().system = "A+B 12";
    AppManager::FeedBack();
    EXPECT_THAT(
        Device::Current().openedUrls,
        ElementsAre(AllOf(StartsWith("mailto:"), EndsWith("_A%2BB%2012&body=%20I%20meet%20some%20problems%20"))));
}

}  // namespace
