/*
 * Answers lookups and weighted draws over the tables that a caller passes in. Cars and buses go
 * through PickByWeight, which draws a row's position, while movie qualities and elite managers are
 * drawn as ids from a map of id to weight. A gacha draw takes two steps: first a quality from the
 * box's odds, then one movie among those of that quality.
 */
#include "data/config/table_extensions.h"

#include <algorithm>

#include "engine/core/ordered_map.h"
#include "framework/utilities/random_util.h"

namespace Cfg::IdleGame::TableExtensions {
namespace {

using namespace PellixQuenby;

template <class Row>
const Row& PickByWeight(const Table<Row>& table) {
    std::vector<int> weights;
    for (const Row& row : table.DataList()) weights.push_back(row.Weight);
    // The draw yields a position, so the weights must stay parallel to DataList(); skipping a row
    // in the loop would shift the picks.
    return table.DataList().at(ListExtensions::WeightedRandom(table.DataList(), weights));
}

template <class Row, class Value, class Field>
const Row* FirstWith(const Table<Row>& table, Field Row::* field, const Value& value) {
    const auto found = std::ranges::find(table.DataList(), value, field);
    // Of several matches the first in table order wins.
    return found == table.DataList().end() ? nullptr : &*found;
}

}  // namespace

const CarData& GetWeightedRandomCar(const TbCars& table) { return PickByWeight(table); }
const BusData& GetWeightedRandomBus(const TbBuses& table) { return PickByWeight(table); }

RowList<PassengerData> GetAllPassengersByMap(const TbPassengers& table, int) {
    return table.Where([](const PassengerData&) { return true; });
}

int GetRandomMovieQuality(const TbGachaBox& table, GachaBoxType boxType) {
    using enum MovieQualityType;
    OrderedMap<int, int> weights;
    if (const GachaBoxData* box = FirstWith(table, &GachaBoxData::GachaBoxType, boxType))
        weights = {
            {ToInt(C), box->WeightC}, {ToInt(B), box->WeightB}, {ToInt(A), box->WeightA}, {ToInt(S), box->WeightS}};
    return RandomUtil::RandomRate(weights);
}

const MovieData* GetRandomMovieGahca(const TbMovies& table, GachaBoxType boxType) {
    // The odds come from TableManager's loaded set, whichever table of movies was passed in.
    return GetRandomMovieByQuality(table, GetRandomMovieQuality(TableManager::TbGachaBox(), boxType));
}

const MovieData* GetRandomMovieByQuality(const TbMovies& table, int qualityId) {
    const RowList<MovieData> movies = GetAllMovieByQuality(table, qualityId);
    // The empty check comes first because the upper bound is inclusive and would be -1 for an
    // empty list.
    return movies.empty() ? nullptr : movies[RandomUtil::RandomInt(0, Count(movies) - 1)];
}

RowList<MovieData> GetAllMovieByQuality(const TbMovies& table, int qualityId) {
    return table.Where([&](const MovieData& movie) { return movie.QualityId == qualityId; });
}

const GiftPackData* GetByIapId(const TbGiftPack& table, std::string_view iapId) {
    return FirstWith(table, &GiftPackData::IapId, iapId);
}

int GetRandomEliteManager(const TbEliteManager& table, int maxMapId) {
    OrderedMap<int, int> weights;
    // With maxMapId 3, a manager of map 3 takes part and one of map 4 does not.
    for (const EliteManagerData& manager : table.DataList())
        if (maxMapId < 0 || manager.MapId <= maxMapId) weights[manager.Id] = manager.Weight;
    return RandomUtil::RandomRate(weights);
}

}  // namespace Cfg::IdleGame::TableExtensions
