/*
 * Tests the game, audio and store settings, the fund and product lists, and the names of terms and
 * sprites in the data tables. Each check reads the loaded config instances and the tables of
 * TableManager, and states its rules through a Subject that carries the file or table to blame.
 * The message given to Must words the rule as it should hold, not the failure. Tables and settings
 * have to be loaded before a check runs, because most instances are dereferenced without a test.
 */
#include <set>

#include "content/check/tables/rule.h"
#include "data/config/table_extensions.h"
#include "data/settings/audio_config.h"
#include "data/settings/game_config.h"
#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/localisation/localisation.h"
#include "framework/core/app_config.h"

// The settings against the tables, and the terms and sprites that both name.
namespace Content {
namespace {

using namespace PellixQuenby;

// The message in CheckFirstMovies spells this hour out as 10, so the two have to change together.
constexpr int kFirstShowHour = 10;
constexpr int kHoursPerTimeOfDay = 6;

// The day splits into blocks of six hours counted from Morning: hours 0 to 5 give Morning itself,
// and 10 / 6 = 1 gives the value after it. The sign is tested first because integer division
// rounds towards zero, so -1 / 6 would also count as Morning.
bool IsAtBestTimeOfDay(const MovieData& movie, int hour) {
    return hour >= 0 && hour / kHoursPerTimeOfDay + ToInt(MovieMasteryType::Morning) == ToInt(movie.MasteryEnum);
}

// Gives null for an id without a pack. Callers use the pointer as a yes or no, also as the
// predicate of all_of.
const GiftPackData* FindPack(std::string_view iapId) {
    return TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId);
}

void CheckFirstMovies(const GameConfig& config, const Subject& subject) {
    std::set<int> movies, hours;
    int commonMovies = 0;
    for (const auto& show : config.InitUnlockMovieData) {
        const MovieData* movie = TableManager::TbMovies().GetOrDefault(show.MovieId);
        // The inserts do the test for duplicates: `second` is false when the movie or the hour is
        // already in its set. The null test has to lead, since the lines below dereference the
        // movie without asking again.
        subject.Must(movie && show.ScreeningRoomIndex == 1 && movies.insert(show.MovieId).second &&
                         hours.insert(show.Clock).second,
                     "start with different movies at different hours in room 1");
        commonMovies += movie->QualityId == ToInt(MovieQualityType::C);
        // Off its time a show earns half, and a new player would learn that the schedule does not matter.
        subject.Must(IsAtBestTimeOfDay(*movie, show.Clock),
                     fmt::format("start movie {} at its best time of day", show.MovieId));
    }
    // Both facts are known only after the loop has gone through all the shows.
    subject.Must(hours.contains(kFirstShowHour) && commonMovies >= 3,
                 "start with a show at 10 and three C movies, for the tutorial");
    const int novice = config.NoviceMovieData.MovieId;
    subject.Must(TableManager::TbMovies().GetOrDefault(novice) && !movies.contains(novice),
                 "keep a new movie for the first box");
}

// Covers game_config.xml, and at its end audio_config.xml under a Subject of its own, so that a
// failure there names the right file.
const Check game([](const Folders&) {
    const GameConfig& config = *GameConfig::Instance();
    const Subject subject("settings/game_config.xml");
    CheckFirstMovies(config, subject);
    subject.Must(config.CameraSettings.size() == TableManager::TbLevels().DataList().size(),
                 "have CameraSettings for each cinema");
    // The test for an empty list has to come first, as element 0 is read right after it.
    subject.Must(!config.ReservoirType.empty() && config.ReservoirType[0] == FacilityType::LobbyMainBody,
                 "name the hall first");
    subject.Must(Rises(config.ADAccBuildInfos, &GameConfig::AccBuildAdInfo::minCostTime),
                 "have rising ADAccBuildInfos");
    subject.Must(config.MovieMaxLevel() >= 1 && config.MovieMaxLevel() <= 5, "give movies five stars at most");
    subject.Must(config.ScreeningRoom3DModels.size() == 8, "have eight ScreeningRoom3DModels");
    // One list of limits serves all cinemas, so their offices must all have the same number of
    // levels. Each cinema must have an OfficeMainBody, because the result of the lookup is
    // dereferenced at once.
    for (const LevelData& cinema : TableManager::TbLevels().DataList())
        subject.Must(cinema.GetDataByType(FacilityType::OfficeMainBody)->MaxLevel() == Count(config.OfficeMoneyMax),
                     "have an OfficeMoneyMax for each level of the office");
    for (const int id : config.MovieTaskInitIds)
        subject.Must(TableManager::TbMovieTask().GetOrDefault(id), "name movie tasks that exist");
    // Seasons count from 1 up to and including the maximum: with 2, seasons 1 and 2 each need at
    // least one task and one offer. A maximum of 0 asks for nothing.
    for (int season = 1; season <= config.ActivitySeasonMax; ++season) {
        const auto isOfSeason = [season](const auto& row) { return row.Season == season; };
        subject.Must(!TableManager::TbActivityTask().Where(isOfSeason).empty() &&
                         !TableManager::TbActivityShop().Where(isOfSeason).empty(),
                     "have only seasons with tasks and offers");
    }
    Subject("settings/audio_config.xml")
        .Must(AudioConfig::Instance() && !AudioConfig::Instance()->GameBGM.empty(), "name some music");
});

const Check store([](const Folders&) {
    const PellixStoreConfig& config = *PellixStoreConfig::Instance();
    const Subject subject("settings/store_config.xml");
    // Settles the size before the loop below reads boxes 0 to 3 by index.
    subject.Must(config.GahcaBoxes.size() == 4 && config.CashBoxes.size() == 3,
                 "have four movie boxes and three cash boxes");
    for (int i = 0; i < 4; ++i) {
        const PellixStoreConfig::GachaBox& box = config.GahcaBoxes[i];
        // Box types count from 1 and key types from 0. So box 0 must have type 1, key 0 and a
        // price in diamonds, while box 3 must have type 4 and a price in gold coins, and its key
        // is not looked at.
        subject.Must(
            ToInt(box.gachaBoxType) == i + 1 && (i < 3 ? ToInt(box.keyType) == i && box.diamond > 0 : box.goldCoin > 0),
            "list the boxes in order: three for a key or diamonds, one for gold coins");
    }
    subject.Must(config.imageBgs.size() == 3 && config.imageBgGlows.size() == 3,
                 "have three of each shop-window sprite");
    // all_of is true for an empty list, so emptiness needs its own test.
    for (const auto* list : {&config.PopupGiftList0, &config.PopupGiftList1, &config.mainPageGiftIapIdList})
        subject.Must(!list->empty() && std::ranges::all_of(*list, FindPack), "offer packs that exist");

    int fundTotal = 0;
    for (const FundData& step : TableManager::TbFund().DataList()) fundTotal += step.Diamond;
    TableFile("TbFund").Must(
        fundTotal == config.FundTotalDiamond && Rises(TableManager::TbFund().DataList(), &FundData::Rank),
        "rise, and add up to FundTotalDiamond");

    const Subject products("settings/app_config.xml");
    std::set<std::string> skus;
    // The SKU goes into the set last, after the other conditions hold, so a second product with
    // the same SKU fails on the insert.
    for (const auto& product : AppConfig::Instance()->IAPInfos)
        products.Must(FindPack(product.IAPId) && product.price > 0 && !product.inAppSKU.empty() &&
                          product.inAppSKU.find('#') == std::string::npos && skus.insert(product.inAppSKU).second,
                      "give " + product.IAPId + " a pack, a price and its own SKU without '#'");
    products.Must(skus.size() == TableManager::TbGiftPack().DataList().size(), "have a product for each pack");
});

// A field's name tells whether it holds a term or a sprite.
void CheckNames(const Subject& subject, std::string_view field, const std::string& name) {
    // Looks for the words anywhere in the field's name, with case: "TipsIdts" contains "Idt" and
    // so holds a term. An empty value matches nothing, which leaves optional names free to stay
    // blank.
    const auto mentions = [&](std::initializer_list<std::string_view> words) {
        return !name.empty() && std::ranges::any_of(words, [&](auto word) { return field.find(word) != field.npos; });
    };
    if (mentions({"Idt", "IDT", "RewardDesc"})) subject.Must(Localisation::Has(name), "name a term, unlike " + name);
    if (mentions({"Icon", "Image"}))
        subject.Must(static_cast<bool>(Sprite::Find(name)), "name a sprite, unlike " + name);
}

const Check names([](const Folders&) {
    // Only fields of exactly the type std::string are looked at. The rest, lists of strings
    // included, drop out at compile time.
    const auto checkFields = [](const Subject& subject, const auto& row) {
        ForEachField(row, [&]<class T>(std::string_view field, const T& value) {
            if constexpr (std::is_same_v<T, std::string>) CheckNames(subject, field, value);
        });
    };
    ForEachField(TableManager::Tables(), [&](std::string_view name, const auto& table) {
        const bool isPlanned = name == "TbFacilites" || name == "TbDistricts";
        for (const auto& row : table.DataList()) checkFields({isPlanned ? "districts" : name, row.Id}, row);
    });
    // The tips are a list and not a field of a row, so they are passed on one by one under a field
    // name that marks them as terms.
    for (const std::string& tip : GameConfig::Instance()->TipsIdts)
        CheckNames(Subject("settings/game_config.xml"), "TipsIdts", tip);

    const Subject ui("settings/ui_config.xml");
    for (const FacilityPropertyData& property : UIConfig::Instance()->facilityPropertyDatas) checkFields(ui, property);
    // Asks from the side of the facilities: a data type that some facility shows needs an entry in
    // ui_config.xml, whereas an entry that none shows is no error.
    for (const FacilityData& facility : TableManager::TbFacilities().DataList())
        for (const FacilityDataType type : facility.DataShowedTypes())
            ui.Must(UIConfig::Instance()->GetFacilityPropertyData(type), "say how to show " + EnumName(type));
});

}  // namespace
}  // namespace Content
