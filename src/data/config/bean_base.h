#pragma once

#include <string>
#include <vector>

#include "data/config/enums.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Cfg::IdleGame {

class Tables;

// The base of every table row. A row's FIELDS are its layout in the table file.
struct BeanBase {
    // Runs once all tables are read. Rows that point at other rows hide it with their own.
    void ResolveRef(const Tables&) {}
};

// Rows of a table, which outlives every such list.
template <class Row>
using RowList = std::vector<const Row*>;

}  // namespace Cfg::IdleGame
