#include <map>

#include "data/save/record_manager.h"
#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/overlays/count_down_items.h"
#include "presentation/overlays/customer_items.h"
#include "presentation/overlays/star_item.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/cinema_test.h"

namespace Pellix {
namespace {

class OverlaysTest : public CinemaTest {
protected:
    OverlaysTest() {
        EmptyTheCinema();
        Overlays().ReclaimAll();
    }

    static PellixWorldUI& Overlays() { return *PellixWorldUI::Instance(); }
    template <class Item>
    static Ref<Item> Shown() {
        return Overlays().Object().GetComponentInChildren<Item>();
    }
    void TapInWorld(Button& button) {
        PellixCameraController::Instance()->DirectSet(button.Position() * Vec3(1, 0, 1), 12);
        game.Frame();
        game.Tap(button.GetRect().ScreenPoint());
    }
};

TEST_F(OverlaysTest, AStarIsCollectedOnceAndGivesInputBack) {
    auto& level = SaveRecord().GetCurrentGameLevelRecordData();
    level.SetStarSpawnCount(1, 1);
    const Ref<PellixStarItem> star = Overlays().ShowStar(1, {0, 3, 10});
    game.Wait(0.6);
    TapInWorld(*star->StarButton());
    EXPECT_TRUE(star->IsCollected());
    star->OnStarClick();
    EXPECT_EQ(level.GetStarSpawnCount(1), 0);
    EXPECT_TRUE(game.RunUntil([] { return PellixUIManager::CanvasGroup->BlocksRaycasts(); }, 5));
}

TEST_F(OverlaysTest, AQueueGaugeIsHurriedByATapAndThenLetsGo) {
    const PellixFacilityController& seller = Facility(FacilityType::TicketOfficeTicketSeller);
    Place(FacilityType::TicketOfficeTicketSeller);
    ASSERT_TRUE(game.RunUntil([&] { return seller.QueueTimeElapsed > 0; }, 10));
    const Ref<PellixQueueCountDownItem> gauge = seller.QueueCountDownItem;
    const float duration = seller.QueueTimeDuration;
    TapInWorld(*gauge->SpeedUpButton());
    EXPECT_GT(gauge->Find<Image>("fillImageGreen")->FillAmount(), 0.25f);

    ASSERT_TRUE(game.RunUntil([&] { return !gauge->Facility(); }, duration));
    EXPECT_TRUE(gauge->IsActiveSelf()) << "it must stay out of the pool, since the counter keeps it";
    EXPECT_FALSE(gauge->SpeedUpButton()->IsActiveInHierarchy());
}

TEST_F(OverlaysTest, ABubbleWaitsOutItsDelayAndGoesWithItsCustomer) {
    const Ref<PellixCustomerController> customer = Place(FacilityType::LobbySeat);
    Overlays().ShowEmojiHappy(customer, 1);
    const Ref<PellixEmojiItem> bubble = Shown<PellixEmojiItem>();
    game.Wait(0.9);
    EXPECT_FALSE(bubble->Object().Child(0)->IsActiveSelf());
    game.Wait(5.9);
    EXPECT_TRUE(bubble->Object().Child(0)->IsActiveInHierarchy());
    EXPECT_LT(glm::distance(bubble->Position(), customer->EmojiUIPosition()->Position()), 0.1f);
    game.Wait(0.3);
    EXPECT_FALSE(bubble->IsActiveSelf());

    Overlays().ShowEmojiHappy(customer);
    Customers().ReclaimAll();
    game.Frame();
    EXPECT_FALSE(Shown<PellixEmojiItem>());
}

TEST_F(OverlaysTest, ASitesCountdownFollowsTheClockAndEndsWithTheWork) {
    StartBuilding(DistrictType::Lobby);
    const Ref<PellixBuildingCountDownItem> countDown = Shown<PellixBuildingCountDownItem>();
    const int seconds = District(DistrictType::Lobby).MainBodyController->LevelInfo().UpCostTime;
    game.Run(fmt::format("clock +{}s\nwait 0.4", seconds - 10));
    EXPECT_EQ(countDown->Find<Text>("countDownText")->GetText(), "9s");
    EXPECT_FLOAT_EQ(countDown->Find<Image>("fillImage")->FillAmount(), 1 - 9.0f / seconds);
    game.Run("clock +10s\nwait 0.4");
    EXPECT_FALSE(countDown->IsActiveSelf());
}

// A payment at a checkout, placed in label widths and heights (as the camera sees them) from the first payer.
struct Payment {
    float at;  // seconds after the first
    Vec2 place;
    int amount;
};

struct CashCase {
    const char* name;
    std::vector<Payment> payments;
    int labels;  // that rise, one for each group of payments that would meet; -1: fewer than the payments
    bool isCityHidden = false;  // by a page, while the payments come
};

void PrintTo(const CashCase& sample, std::ostream* out) { *out << sample.name; }

class CheckoutCash : public OverlaysTest, public testing::WithParamInterface<CashCase> {
protected:
    // What the player reads: each label in view, where it shows and what it says.
    struct Sighted {
        const PellixCheckoutCashItem* label;
        Rect onScreen;
        int amount;
    };
    static std::vector<Sighted> InView() {
        std::vector<Sighted> shown;
        for (const Ref<PellixCheckoutCashItem>& label :
             Overlays().Object().GetComponentsInChildren<PellixCheckoutCashItem>()) {
            const Ref<GameObject> rise = label->Find("rise");
            const Ref<CanvasGroup> fade = rise->GetComponent<CanvasGroup>();
            if (rise->LocalScale().x < 0.5f || (fade && fade->Alpha() < 0.5f)) continue;
            shown.push_back({label.Get(), rise->GetComponent<RectTransform>()->ScreenRect(),
                             std::stoi(label->Find<Text>("rise/cashAmountText")->GetText())});
        }
        return shown;
    }
};

TEST_P(CheckoutCash, PaymentsThatWouldMeetAddUpAndNoLabelCoversAnother) {
    const Ref<PellixCustomerController> payer = Place(FacilityType::LobbySeat);
    // Far enough out that every label of these cases lies wholly in view, where none is moved in from the edge.
    PellixCameraController::Instance()->DirectSet(payer->Position() * Vec3(1, 0, 1), 16);
    game.Frame();
    const Vec3 origin = payer->EmojiUIPosition()->Position();
    // The size of a label in the world, along the axes of the canvas that faces the camera.
    Overlays().ShowCheckoutCash(payer, 1);
    const auto corners = Shown<PellixCheckoutCashItem>()->GetComponent<RectTransform>()->WorldCorners();
    const Vec3 across = corners[3] - corners[0], up = corners[1] - corners[0];
    Overlays().ReclaimAll();

    int paid = 0, read = 0;
    std::map<const PellixCheckoutCashItem*, int> rising;  // The labels in view, and what each says.
    int labels = 0;
    const auto look = [&] {
        const std::vector<Sighted> shown = InView();
        std::map<const PellixCheckoutCashItem*, int> now;
        for (const Sighted& label : shown) now[label.label] = label.amount;
        for (const auto& [label, amount] : rising)
            if (!now.contains(label)) read += amount;
        for (const auto& [label, amount] : now) labels += !rising.contains(label);
        rising = std::move(now);
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b) {
                const Vec2 overlap = shown[a].onScreen.Intersection(shown[b].onScreen).Size();
                // The pop at the start may overshoot by a sliver.
                EXPECT_FALSE(overlap.x > 0.15f * shown[a].onScreen.Width() &&
                             overlap.y > 0.15f * shown[a].onScreen.Height())
                    << shown[a].amount << " and " << shown[b].amount << " show on top of one another";
            }
    };
    float clock = 0;
    for (const Payment& payment : GetParam().payments) {
        for (; clock < payment.at; clock += game.GetOptions().step) {
            game.Frame();
            look();
        }
        payer->EmojiUIPosition()->SetPosition(origin + across * payment.place.x + up * payment.place.y);
        if (GetParam().isCityHidden) PellixCameraController::Instance()->OnlyRenderUI();
        Overlays().ShowCheckoutCash(payer, payment.amount);
        PellixCameraController::Instance()->RenderDefault();
        paid += payment.amount;
    }
    for (int frame = 0; frame < 200; ++frame) {
        game.Frame();
        look();
    }
    EXPECT_TRUE(rising.empty());
    EXPECT_EQ(read, paid) << "every payment is read, once";
    if (GetParam().labels >= 0)
        EXPECT_EQ(labels, GetParam().labels);
    else
        EXPECT_LT(labels, Count(GetParam().payments));
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, CheckoutCash,
    testing::Values(CashCase{"one checkout at once", {{0, {0, 0}, 5}, {0.1f, {0, 0}, 7}}, 1},
                    CashCase{"one checkout, paying on",
                             {{0, {0, 0}, 1},
                              {0.4f, {0, 0}, 2},
                              {0.8f, {0, 0}, 3},
                              {1.2f, {0, 0}, 4},
                              {1.6f, {0, 0}, 5},
                              {2.0f, {0, 0}, 6},
                              {2.4f, {0, 0}, 7}},
                             -1},
                    CashCase{"neighbours side by side", {{0, {0, 0}, 5}, {0, {0.5f, 0.3f}, 7}}, 1},
                    CashCase{"one risen into the place of another", {{0, {0, 0}, 5}, {0.6f, {0.1f, 1.6f}, 7}}, 2},
                    CashCase{"one that would rise into another", {{0, {0, 0.6f}, 5}, {0.5f, {0, 0}, 7}}, 2},
                    CashCase{"far apart", {{0, {0, 0}, 5}, {0.05f, {1.5f, 0}, 7}, {0.1f, {0, 3}, 9}}, 3},
                    CashCase{"neighbours apart while a page hides the city",
                             {{0, {0, 0}, 5}, {0, {1.1f, 0}, 7}, {0, {0, 1.1f}, 9}},
                             3,
                             true}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// Zoomed in, a payer who stands just inside either edge of the screen, or just beyond it, has the sum over them read
// whole; one inside still sees it over them.
TEST_F(OverlaysTest, ASumPaidAtTheScreensEdgeIsReadWhole) {
    const Ref<PellixCustomerController> payer = Place(FacilityType::LobbySeat);
    const Vec3 ground = payer->Position() * Vec3(1, 0, 1), head = payer->EmojiUIPosition()->Position();
    const Camera& camera = *Camera::Main();
    const float width = static_cast<float>(Device::Current().screenSize.x), size = 5;
    PellixCameraController::Instance()->DirectSet(ground, size);
    game.Frame();
    const Vec3 across = camera.Object().Right();
    const float middle = camera.WorldToScreenPoint(head).x;
    const float pixelsPerUnit = camera.WorldToScreenPoint(head + across).x - middle;
    for (const float payerAt : {8.0f, width - 8, -20.0f, width + 20}) {
        PellixCameraController::Instance()->DirectSet(ground + across * ((middle - payerAt) / pixelsPerUnit), size);
        game.Frame();
        ASSERT_NEAR(camera.WorldToScreenPoint(head).x, payerAt, 2);
        Overlays().ShowCheckoutCash(payer, 123456);
        game.Wait(0.3);
        const Rect label = Shown<PellixCheckoutCashItem>()->Find("rise")->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(label.min.x, -0.5f) << "paid at " << payerAt;
        EXPECT_LE(label.max.x, width + 0.5f) << "paid at " << payerAt;
        if (payerAt > 0 && payerAt < width)
            EXPECT_TRUE(label.min.x <= payerAt && payerAt <= label.max.x) << "over the payer, at " << payerAt;
        Overlays().ReclaimAll();
    }
}

TEST_F(OverlaysTest, StarsThatWouldMeetAreOneThatCollectsThemAll) {
    auto& level = SaveRecord().GetCurrentGameLevelRecordData();
    level.SetStarSpawnCount(1, 1);
    const Ref<PellixStarItem> single = Overlays().ShowStar(1, {0, 3, 10});
    game.Wait(0.6);
    const int before = level.SeasonTotalEXP;
    TapInWorld(*single->StarButton());
    ASSERT_TRUE(game.RunUntil([] { return PellixUIManager::CanvasGroup->BlocksRaycasts(); }, 5));
    const int perStar = level.SeasonTotalEXP - before;
    ASSERT_GT(perStar, 0);

    // Three of one facility and one of its neighbour, in one place; one more far off.
    Ref<PellixStarItem> held;
    for (int count = 1; count <= 3; ++count) {
        level.SetStarSpawnCount(1, count);
        held = Overlays().ShowStar(1, {0, 3, 10});
    }
    level.SetStarSpawnCount(2, 1);
    EXPECT_EQ(Overlays().ShowStar(2, {0.5f, 3, 10}), held);
    level.SetStarSpawnCount(3, 1);
    const Ref<PellixStarItem> apart = Overlays().ShowStar(3, {30, 3, 10});
    EXPECT_NE(apart, held);
    EXPECT_EQ(Count(Overlays().Object().GetComponentsInChildren<PellixStarItem>()), 2);
    EXPECT_EQ(held->Find<Text>("starBtn/countText")->GetText(), "×4");

    game.Wait(0.6);
    const int exp = level.SeasonTotalEXP;
    TapInWorld(*held->StarButton());
    EXPECT_EQ(level.GetStarSpawnCount(1), 0);
    EXPECT_EQ(level.GetStarSpawnCount(2), 0);
    EXPECT_EQ(level.GetStarSpawnCount(3), 1);
    ASSERT_TRUE(game.RunUntil([&] { return level.SeasonTotalEXP >= exp + 4 * perStar; }, 5));
    game.Wait(1);
    EXPECT_EQ(level.SeasonTotalEXP, exp + 4 * perStar);
}

// A star grows as it twinkles: two that would touch at their largest are one, and two a little further off are not.
TEST_F(OverlaysTest, StarsThatWouldTouchAsTheyTwinkleAreOne) {
    auto& level = SaveRecord().GetCurrentGameLevelRecordData();
    level.SetStarSpawnCount(1, 1);
    level.SetStarSpawnCount(2, 2);
    const Ref<PellixStarItem> held = Overlays().ShowStar(1, {0, 3, 10});
    PellixCameraController::Instance()->DirectSet(held->Position() * Vec3(1, 0, 1), 12);
    game.Frame();
    const Ref<RectTransform> frame = held->GetComponent<RectTransform>();
    const auto corners = frame->WorldCorners();
    // From one star's middle to the next where the two would meet side by side, at the size the star is laid out at.
    const Vec3 side =
        (corners[3] - corners[0]) * (held->Find<Image>("starBtn/shape")->GetRect().Width() / frame->Size().x);
    for (const auto& [apart, isOne] : {std::pair{1.2f, false}, std::pair{1.05f, true}}) {
        const Ref<PellixStarItem> other = Overlays().ShowStar(2, {30, 3, 10});
        ASSERT_NE(other, held);
        other->Object().SetPosition(held->Position() + side * apart);
        EXPECT_EQ(held->TryHold(*other), isOne) << apart << " stars apart";
    }
}

// A camera that comes close to a building, as its page focuses on it, draws the city larger; the items over it grow
// with it by half again at most, and are as they were once the camera has gone back.
TEST_F(OverlaysTest, ItemsGrowWithAClosingCameraOnlyByHalfAgain) {
    auto& level = SaveRecord().GetCurrentGameLevelRecordData();
    level.SetStarSpawnCount(1, 1);
    const Ref<PellixStarItem> star = Overlays().ShowStar(1, {0, 3, 10});
    const auto widthAt = [&](float cameraSize) {
        PellixCameraController::Instance()->DirectSet(star->Position() * Vec3(1, 0, 1), cameraSize);
        game.Wait(0.6);
        return star->GetComponent<RectTransform>()->ScreenRect().Width();
    };
    const float first = widthAt(24);
    ASSERT_GT(first, 0);
    EXPECT_NEAR(widthAt(36), first * 24 / 36, first * 0.02f) << "farther off, it shrinks with the city";
    for (const float closer : {16.0f, 12.0f, 7.0f, 3.0f})
        EXPECT_NEAR(widthAt(closer), first * 1.5f, first * 0.02f) << "at a camera size of " << closer;
    EXPECT_NEAR(widthAt(24), first, first * 0.02f);
}

// While a page hides the city its camera draws none of it; stars that come meanwhile still gather as they will show.
TEST_F(OverlaysTest, StarsGatherWhileAPageHidesTheCity) {
    auto& level = SaveRecord().GetCurrentGameLevelRecordData();
    level.SetStarSpawnCount(1, 2);
    PellixCameraController::Instance()->OnlyRenderUI();
    const Ref<PellixStarItem> held = Overlays().ShowStar(1, {0, 3, 10});
    EXPECT_EQ(Overlays().ShowStar(1, {0, 3, 10}), held);
    PellixCameraController::Instance()->RenderDefault();
    EXPECT_EQ(held->Find<Text>("starBtn/countText")->GetText(), "×2");
}

}  // namespace
}  // namespace Pellix
