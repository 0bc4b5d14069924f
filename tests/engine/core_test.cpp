/*
 * Checks the engine's basic building blocks one at a time: signals, the ordered map, number
 * conversion, text formatting, dates and input. The date tests install a device of their own
 * first, because local times take their UTC offset from it. The input test feeds raw events and
 * then steps frames to see how the events are spread over them.
 */
#include "engine/core/callback.h"
#include "engine/core/device.h"
#include "engine/core/ordered_map.h"
#include "engine/input/input.h"
#include "engine/text/format.h"
#include "support/testing.h"

using namespace Engine;
using namespace Testing;

namespace {

NAMED_ENUM(Snack, Popcorn = 7, Soda, None = -1);

struct Listener : Tracked {
    void Hear(int amount) { total += amount; }
    int total = 0;
};

TEST(Signal, ComparesHandlersByReceiverAndMethodAndSkipsDeadOwners) {
    Signal<int> signal;
    Listener kept;
    auto lost = std::make_unique<Listener>();
    for (Listener* listener : {&kept, lost.get(), &kept}) signal.Add(listener, &Listener::Hear);
    signal.Add(lost.get(), [](int) { ADD_FAILURE() << "its owner is gone"; });
    signal.Add(&kept, [&](int) { signal.Clear(); });
    signal.Add(&kept, &Listener::Hear);
    signal.Remove(&kept, &Listener::Hear);
    lost.reset();
    signal(5);
    signal(100);
    // Three Hear entries for kept less the one removed leave two, so 2 * 5 = 10. The Clear made
    // during the first call leaves nobody to hear the 100.
    EXPECT_EQ(kept.total, 10);
}

TEST(OrderedMap, KeepsOrderAndAddressesWhileItGrows) {
    OrderedMap<int, int> map{{9, 0}, {3, 0}};
    const int* first = &map[9];
    std::vector<int> seen;
    for (const auto& [key, value] : map) {
        seen.push_back(key);
        // The first pass adds key 1 while the loop is running, and the loop must still reach it;
        // later passes find the key already there.
        map[1] = 1;
    }
    EXPECT_THAT(seen, testing::ElementsAre(9, 3, 1));
    EXPECT_EQ(first, map.Find(9));
    const OrderedMap copy = map;
    EXPECT_NE(copy.Find(9), first);
}

TEST(Numbers, ConversionsSaturateAndRoundHalfToEven) {
    // Halves go to the even neighbour, values out of range stop at the nearest int limit, and NaN,
    // which has no nearest int, becomes 0.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(TruncToInt(-1.9), -1);
    EXPECT_EQ(TruncToInt(-6e10), kIntMin);
    EXPECT_EQ(RoundToInt(INFINITY), kIntMax);
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Format, NumbersAreExactAndTheSameEverywhere) {
    // 10'125 with 3 decimals is 10.125 and gives 10.13, so a half is rounded away from zero here,
    // unlike in RoundToInt. 9999.999 carries into a new digit group, -0.01 loses its minus sign
    // once it rounds to zero, and an enum value without a name prints as its number.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}/{0} {{x}}", 30, 12.0f), "12/30 {x}"},
        {Format("{0:N2}", Decimal{10'125, 3}), "10.13"},
        {Format("{0:N2}", Decimal{9'999'999, 3}), "10,000.00"},
        {Format("{0:N0}", -1234567), "-1,234,567"},
        {Format("{0:D2}:{1:D2} {2:X2}", 7, 123, 10), "07:123 0A"},
        {Format("{0} {1:F1} {2:F1}", 4.99f, 0.25f, -0.01), "4.99 0.3 0.0"},
        {Format("{0} {1}", Snack::Soda, static_cast<Snack>(3)), "Soda 3"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THROW(Format("{1}", 1), FormatError);
}

// Two hours east of UTC, and three from the early hours of 28 March 2027.
struct SummerTimeDevice : Device {
    int UtcOffset(int64_t unixSeconds) const override { return (unixSeconds < 1'806'195'600 ? 2 : 3) * 3600; }
};

TEST(DateTime, TextsReadBackAsTheyWereWritten) {
    SummerTimeDevice device;
    Device::Install(&device);
    // The offsets written here are those the device gives for the dates, +02:00 in March and
    // +03:00 in July, so local times come back unchanged.
    for (const char* text : {"0001-01-01T00:00:00", "2027-03-01T12:00:00.25+02:00", "2027-07-01T23:59:59+03:00",
                             "9999-12-31T23:59:59.9999999Z"})
        EXPECT_EQ(DateTime::Parse(text).ToString(), text);
    for (const char* text : {"00:00:00", "-3.04:05:06.0000007"}) EXPECT_EQ(TimeSpan::Parse(text).ToString(), text);
    // Noon at -05:00 is 17:00 UTC, which the device's zone shows as 19:00.
    EXPECT_EQ(DateTime::Parse("2027-03-01T12:00:00-05:00").ToString(), "2027-03-01T19:00:00+02:00");
    struct WestDevice : Device {
        int UtcOffset(int64_t) const override { return -(5 * 3600 + 30 * 60); }
    } west;
    Device::Install(&west);
    EXPECT_EQ(DateTime::Parse("0999-03-01T00:00:00.001Z").ToLocal().ToString(), "0999-02-28T18:30:00.001-05:30");
    Device::Install(&device);
    for (const char* text : {"", "2027-02-30", "2027-03-01T25:00:00", "2027-03-01 soon", "99999999999-01-01"})
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
}

TEST(DateTime, SubtractionGoesByTheClockReading) {
    SummerTimeDevice device;
    Device::Install(&device);
    const DateTime before(2027, 3, 28, 0, 0, 0, DateTime::Zone::Local), after = before.AddDays(1);
    EXPECT_EQ((after - before).TotalHours(), 24);
    // The clocks go forward within that day, so from midnight to midnight only 23 hours pass.
    EXPECT_EQ((after.ToUtc() - before.ToUtc()).TotalHours(), 23);
    // -3725 s is -(3600 + 120 + 5), and each part carries the sign.
    const TimeSpan back = TimeSpan::FromSeconds(-3725);
    EXPECT_EQ(std::tuple(back.Hours(), back.Minutes(), back.Seconds()), std::tuple(-1, -2, -5));
}

TEST(Input, ATapWithinOneFrameIsStillSeenAsAPressAndThenARelease) {
    // Both events arrive before a frame has run, yet the press shows in the first frame, the
    // release in the second, and the finger is gone in the third.
    Input::FeedDown(0, {5, 5});
    Input::FeedUp(0, {6, 5});
    Input::FeedKey(Input::Key::Back);
    RunFrames();
    EXPECT_TRUE(Input::Fingers()[0].wentDown && !Input::Fingers()[0].wentUp);
    EXPECT_TRUE(Input::TakeBack());
    // The first call used up the press of the key.
    EXPECT_FALSE(Input::TakeBack());
    RunFrames();
    EXPECT_TRUE(Input::Fingers()[0].wentUp);
    RunFrames();
    EXPECT_TRUE(Input::Fingers().empty());
}

}  // namespace
