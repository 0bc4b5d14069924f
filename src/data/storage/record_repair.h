#pragma once

namespace Engine {
class Json;
}

namespace PellixQuenby {

class RecordData;

// In characters, as the rename field allows.
constexpr int kCinemaNameLimit = 16;

// What a repair changed.
struct RecordRepairs {
    int count = 0;
    // One of them is something that the player would see: money, keys, boxes, the name, cinemas or buildings.
    bool noticeable = false;
    // The levels, the districts or the movies were missing or null, so that an older copy may hold more.
    bool lostProgress = false;
};

// Rebuilds the parts that `text` (the record's JSON) left missing or null as for a new player, takes out of a record
// the ids that the tables lack, and brings counts, levels and indices within their ranges, so that the rest of the
// game can trust them. A sound record is left as it is, with no repairs.
RecordRepairs RepairRecord(RecordData& record, const Engine::Json& text);

}  // namespace PellixQuenby
