#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "content/check/check.h"
#include "data/config/table_manager.h"

// The rules that rows and settings must keep. Breaking one gives no error in play, only a game that stalls.
namespace Content {

using namespace Engine;
using namespace Cfg::IdleGame;

// What a rule is about: a file under content/, and perhaps one row of it.
class Subject {
public:
    explicit Subject(std::string_view file) : where(fmt::format("content/{}", file)) {}
    Subject(std::string_view table, int id) : where(fmt::format("content/tables/{}.json: id {}", table, id)) {}

    void Must(bool holds, std::string_view rule) const {
        if (!holds) throw ContentError(fmt::format("{} must {}", where, rule));
    }

private:
    std::string where;
};

inline Subject TableFile(std::string_view table) { return Subject(fmt::format("tables/{}.json", table)); }

template <class List, class Item>
bool Has(const List& list, const Item& item) {
    return std::ranges::find(list, item) != std::ranges::end(list);
}

template <class Item>
bool IsOneOf(Item item, std::initializer_list<Item> items) {
    return Has(items, item);
}

// Whether the table holds exactly so many rows, numbered upwards from `first`; any number when count is negative.
template <class Row>
bool IsNumbered(const Table<Row>& table, int first, int count = -1) {
    for (const Row& row : table.DataList())
        if (row.Id != first++) return false;
    return count < 0 ? !table.DataList().empty() : Count(table.DataList()) == count;
}

template <class List, class Field>
bool Rises(const List& list, Field field) {
    return std::ranges::adjacent_find(list, std::greater_equal{}, field) == std::ranges::end(list);
}

}  // namespace Content
