/*
 * Checks the binary table format byte by byte, then the figures and picks that game code draws
 * from the loaded tables. The first tests decode short literals through ByteBuf. The later ones
 * use the shipped tables together with the record, whose facility levels and hired managers change
 * what a row reports.
 */
#include "content/tables/byte_writer.h"
#include "data/config/byte_buf.h"
#include "data/config/table_extensions.h"
#include "data/record_fixture.h"
#include "engine/assets/node.h"

namespace Pellix {
namespace {

using namespace std::string_literals;
using namespace testing;
using enum FacilityDataType;

// Reads one value from the front of the bytes and ignores what follows it.
template <class T>
T Decode(std::string bytes) {
    ByteBuf buf(std::move(bytes));
    T value{};
    Deserialize(buf, value);
    return value;
}

TEST(ByteBuf, ReadsAndWritesEachLengthOfInteger) {
    // The leading bits of the first byte give the length: 0 means one byte, 10 two, 110 three,
    // 1110 four and 1111 five. The rest follows high byte first, so C0 40 00 is 0x4000, or 16384.
    // Literals with a zero byte need the s suffix, as the plain conversion to a string would stop
    // there.
    const std::pair<std::string, int> cases[] = {
        {"\x7F", 127},
        {"\x80\x80", 128},
        {"\xBF\xFF", 16383},
        {"\xC0\x40\x00"s, 16384},
        {"\xEF\xFF\xFF\xFF", 268435455},
        {"\xF0\x10\x00\x00\x00"s, 268435456},
        {"\xF0\xFF\xFF\xFF\xFF", -1},
    };
    for (const auto& [bytes, number] : cases) {
        EXPECT_EQ(Decode<int>(bytes), number);
        Content::ByteWriter writer;
        writer.Write(number);
        EXPECT_EQ(writer.Bytes(), bytes) << number;
    }
    // The reader accepts more than the writer produces: a small number in a longer form, and stray
    // low bits in the first of five bytes.
    EXPECT_EQ(Decode<int>("\x80\x05"), 5);
    EXPECT_EQ(Decode<int>("\xF7\x00\x00\x00\x01"s), 1);
    EXPECT_EQ(Decode<float>("\x00\x00\xC0\x3F"s), 1.5f);
}

TEST(ByteBuf, ReadsTablesStringsAndLists) {
    // Two rows: key 5 with a name of three bytes, then key 300, as 81 2C is 0x012C, with an empty
    // name.
    const auto names = Decode<TbRandomName>("\x02\x05\x03Tom\x81\x2C\x00 ignored"s);
    EXPECT_EQ(names.GetById(5).Name, "Tom");
    EXPECT_EQ(names.GetById(300).Name, "");
    EXPECT_THROW(names.GetById(6), KeyNotFoundError);
    // The byte FF is not valid UTF-8 and becomes the replacement character.
    EXPECT_EQ(Decode<std::string>("\x02z\xFF"), "z\uFFFD");
    EXPECT_EQ(Decode<std::string>("\xF0\xFF\xFF\xFF\xFF"), "");
    // The count says three, but two bytes remain, so the list ends with two elements.
    EXPECT_THAT(Decode<std::vector<int>>("\x03\x01\x02"), ElementsAre(1, 2));
}

TEST(ByteBuf, TellsThreeKindsOfDamageApart) {
    EXPECT_THROW(Decode<TbRandomName>(""), SerializationException);
    EXPECT_THROW(Decode<TbRandomName>("\xF0\x7F\xFF\xFF\xFF\x01\x00"s), SerializationException);
    EXPECT_THROW(Decode<std::string>("\xF0\x7F\xFF\xFF\xFFz"), SerializationException);
    // A count of -1 is an error for a list, whereas a string of length -1 is read as empty.
    EXPECT_THROW(Decode<std::vector<int>>("\xF0\xFF\xFF\xFF\xFF"), std::invalid_argument);
    EXPECT_THROW(Decode<TbRandomName>("\x02\x01\x00\x01\x00"s), DuplicateKeyError);

    // C1 announces three bytes and two are there. The failed read must leave the position at the
    // start.
    ByteBuf cut("\xC1\x86");
    EXPECT_THROW(cut.ReadInt(), SerializationException);
    EXPECT_EQ(cut.ReaderIndex(), 0);
}

using TableTest = RecordFixture;

TEST_F(TableTest, AFailedLoadNamesItsFileAndKeepsEarlierRows) {
    const MovieData& first = TableManager::TbMovies().DataList().front();
    // Loads as usual except for one file, which comes out empty and makes the load fail partway.
    const auto withOneEmpty = [](const std::string& file) {
        return file == "idlegame_tbtasks_b" ? ByteBuf("") : TableManager::LoadByteBuf(file);
    };
    EXPECT_THAT([&] { TableManager::Init(withOneEmpty); },
                ThrowsMessage<ContentError>(HasSubstr("idlegame_tbtasks_b")));
    // The same address, not just an equal row: references taken before a failed load stay good.
    EXPECT_EQ(&TableManager::TbMovies().GetById(first.Id), &first);

    TableManager::Init();
    // A load that succeeds brings new rows, yet the old one is still read below, so earlier rows
    // have to outlive their replacement.
    EXPECT_NE(&TableManager::TbMovies().GetById(first.Id), &first);
    EXPECT_EQ(TableManager::TbMovies().GetById(first.Id).IdtName, first.IdtName);
}

TEST_F(TableTest, BonusesReachOnlyTheirOwnDistrictAndFigure) {
    // Hires the first manager with the given bonus and returns its size; at throws if the table
    // has none.
    const auto hire = [](CollectBuffType type) {
        const auto* manager =
            TableManager::TbEliteManager().Where([&](auto& row) { return row.BuffType == ToInt(type); }).at(0);
        Record().HireEliteManager(manager->Id);
        return manager->BuffValue[0];
    };
    const auto& popcorn = TableManager::GetFacilityDataById(1007004);
    const auto& seller = TableManager::GetFacilityDataById(1003002);
    const auto& room1 = TableManager::GetFacilityDataById(1012001);
    const auto& room2 = TableManager::GetFacilityDataById(1013001);
    // Taken before anyone is hired, to show later that the maximum leaves bonuses out.
    const float topSpending = TableManager::TbLevels().Item(0).GetTotalDataMaxValue(Spending);
    const float all = hire(CollectBuffType::AllProfit), food = hire(CollectBuffType::FoodCounterProfit);
    const float laser = hire(CollectBuffType::ScreeningRoom2Profit),
                speed = hire(CollectBuffType::TicketCenterEfficiency);

    // Bonuses are added together before they multiply: 0.1 for all and 0.2 for food would give 1.3
    // times the figure. The comparison is exact, so the sum is written in the order that gives the
    // same float.
    EXPECT_EQ(popcorn.GetDataValue(Spending, 5), (all + 1 + food) * popcorn.LevelInfo[5].Spending);
    EXPECT_EQ(seller.GetDataValue(Spending, 5), (all + 1) * seller.LevelInfo[5].Spending);
    EXPECT_EQ(room1.GetDataValue(TicketPrice, 1), (all + 1) * room1.LevelInfo[1].TicketPrice);
    EXPECT_EQ(room2.GetDataValue(TicketPrice, 1), (all + 1 + laser) * room2.LevelInfo[1].TicketPrice);
    // This bonus shortens the queue time instead: 10 seconds with a bonus of 0.5 would give 30 / 5
    // = 6.
    EXPECT_EQ(seller.GetDataValue(Efficiency, 1), 30 / (seller.LevelInfo[1].QueueTime * (1 - speed)));
    EXPECT_EQ(TableManager::TbLevels().Item(0).GetTotalDataMaxValue(Spending), topSpending);
    for (const int level : {-1, 0, popcorn.MaxLevel() + 1}) EXPECT_EQ(popcorn.GetDataValue(Power, level), 0);
}

TEST_F(TableTest, ADistrictCountsOnlyOnceItsMainBodyStands) {
    const DistrictData& concession = TableManager::TbDistricts().GetById(1007);
    // A facility that is built counts for nothing while the district's main body, 1007001, is
    // missing.
    SetLevel(1007002, 2);
    EXPECT_EQ(concession.GetDataValueCurLevel(Rating), 0);
    SetLevel(1007001, 1);
    EXPECT_EQ(concession.GetDataValueCurLevel(Rating), 3);
    EXPECT_EQ(concession.GetDataValueCurLevel(Efficiency),
              RoundToInt(TableManager::GetFacilityDataById(1007002).GetDataValue(Efficiency, 2)));
}

TEST_F(TableTest, RowsListTheirFiguresAndWhereCustomersGoNext) {
    const auto& seller = TableManager::GetFacilityDataById(2003002);
    EXPECT_THAT(seller.DataShowedTypes(), ElementsAre(Spending, QueueTime));
    EXPECT_THAT(seller.DistrictData()->DataShowedTypes(), AllOf(Contains(Efficiency), Not(Contains(QueueTime))));
    EXPECT_THAT(TableManager::GetFacilityDataById(1004002).DataShowedTypes(), Contains(Capacity));
    EXPECT_THAT(seller.GetFacilityIdsRandomByPriority(3), Pointee(ElementsAre(2004001)));
    // A priority without any next facility gives null, not an empty list.
    EXPECT_EQ(seller.GetFacilityIdsRandomByPriority(4), nullptr);
    EXPECT_EQ(TableManager::GetFacilityDataById(2004001).GetFacilityIdsRandomByPriority(1), nullptr);
}

TEST_F(TableTest, PicksKeepToWhatIsEligible) {
    TbGachaBox boxes;
    boxes.Add({.Id = 1, .GachaBoxType = GachaBoxType::Rare, .WeightS = 10, .WeightSPlus = 90});
    // The picks are random, hence the repetition. S+ holds 90 of the 100 parts of the weight, so a
    // hundred picks of S in a row show that it is not eligible here.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(TableExtensions::GetRandomMovieQuality(boxes, GachaBoxType::Rare), ToInt(MovieQualityType::S));
        const int managerId = TableExtensions::GetRandomEliteManager(TableManager::TbEliteManager(), 1);
        EXPECT_EQ(TableManager::TbEliteManager().GetById(managerId).MapId, 1);
    }
    EXPECT_EQ(TableExtensions::GetRandomMovieQuality(boxes, GachaBoxType::Normal), 0);
    EXPECT_EQ(TableExtensions::GetRandomMovieByQuality(TableManager::TbMovies(), 0), nullptr);
}

TEST(GameConfig, AVideoSavesMoreOnALongerConstruction) {
    GameConfig config;
    config.ADAccBuildInfos = {{0, 60}, {600, 300}, {3600, 900}};
    // A step applies to lengths strictly above its threshold: 600 seconds still save 60, and 601
    // save 300.
    for (const auto& [length, saved] : {std::pair{0, 0}, {600, 60}, {601, 300}, {3600, 300}, {3601, 900}})
        EXPECT_EQ(config.GetAccBuildAdTime(length), saved) << length;
}

}  // namespace
}  // namespace Pellix
