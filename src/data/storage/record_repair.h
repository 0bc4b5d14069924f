#pragma once

namespace PellixQuenby {

class RecordData;

// Takes out of a record the ids that the tables lack, and brings levels and indices within their lists, so that the
// rest of the game can trust them. A sound record is left as it is.
void RepairRecord(RecordData& record);

}  // namespace PellixQuenby
