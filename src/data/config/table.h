#pragma once

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "data/config/bean_base.h"

namespace Cfg::IdleGame {

// Thrown for an id that a table lacks.
class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(int id) : std::out_of_range("no table row has the id " + std::to_string(id)) {}
};

// Thrown when two rows of a table share an id.
class DuplicateKeyError : public std::runtime_error {
public:
    explicit DuplicateKeyError(int id) : std::runtime_error("two rows have the id " + std::to_string(id)) {}
};

// The rows of one table file, in file order and by id.
template <class T>
class Table {
public:
    using Row = T;

    const std::vector<Row>& DataList() const { return rows; }
    // Each id with its row's position in DataList.
    const std::unordered_map<int, size_t>& DataMap() const { return positions; }

    const Row* GetOrDefault(int id) const {
        const auto found = positions.find(id);
        return found == positions.end() ? nullptr : &rows[found->second];
    }
    const Row& GetById(int id) const {
        if (const Row* row = GetOrDefault(id)) return *row;
        throw KeyNotFoundError(id);
    }
    template <class Predicate>
    RowList<Row> Where(Predicate matches) const {
        RowList<Row> found;
        for (const Row& row : rows)
            if (matches(row)) found.push_back(&row);
        return found;
    }

    // For loading. The game sees only const tables.
    void Add(Row row) {
        if (!positions.emplace(row.Id, rows.size()).second) throw DuplicateKeyError(row.Id);
        rows.push_back(std::move(row));
    }
    void ResolveRef(const Tables& tables) {
        for (Row& row : rows) row.ResolveRef(tables);
    }

private:
    std::vector<Row> rows;
    std::unordered_map<int, size_t> positions;
};

}  // namespace Cfg::IdleGame
