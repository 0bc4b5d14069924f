#include <benchmark/benchmark.h>

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/storage/io_utils.h"
#include "playtest/session.h"
#include "simulation/movies/movies_manager.h"
