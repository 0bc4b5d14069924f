#pragma once

#include <string_view>

#include "data/config/table_manager.h"

// Searches and random picks over the tables.
namespace Cfg::IdleGame::TableExtensions {

const CarData& GetWeightedRandomCar(const TbCars& table);
const BusData& GetWeightedRandomBus(const TbBuses& table);
// Every cinema has the same kinds of customer.
RowList<PassengerData> GetAllPassengersByMap(const TbPassengers& table, int mapId);

// A quality id from C to S, as boxes never give S+; 0 for a box without odds.
int GetRandomMovieQuality(const TbGachaBox& table, GachaBoxType boxType);
// None when there is no movie to give.
const MovieData* GetRandomMovieGahca(const TbMovies& table, GachaBoxType boxType);
const MovieData* GetRandomMovieByQuality(const TbMovies& table, int qualityId);
RowList<MovieData> GetAllMovieByQuality(const TbMovies& table, int qualityId);

const GiftPackData* GetByIapId(const TbGiftPack& table, std::string_view iapId);
// The id of a manager of cinemas up to maxMapId, or of any when that is negative; 0 when there is none.
int GetRandomEliteManager(const TbEliteManager& table, int maxMapId);

}  // namespace Cfg::IdleGame::TableExtensions
