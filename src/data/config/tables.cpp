#include "data/config/tables.h"

#include "data/config/byte_buf.h"

namespace Cfg::IdleGame {

int TbLevels::GetIndexById(int id) const { return DataMap().contains(id) ? static_cast<int>(DataMap().at(id)) : 0; }

float TbLevels::GetTotalDataValueCurLevel(FacilityDataType type) const {
    float total = 0;
    for (const LevelData& level : DataList()) total += level.GetTotalDataValueCurLevel(type);
    return total;
}

Tables::Tables(const Loader& loader) {
    ForEachField(*this, [&](std::string_view name, auto& table) {
        ByteBuf buf = loader(FileName(name));
        Deserialize(buf, table);
    });
    ResolveRef();
}

// In the order of the fields, as districts build on what their facilities have worked out.
void Tables::ResolveRef() {
    ForEachField(*this, [this](std::string_view, auto& table) { table.ResolveRef(*this); });
}

}  // namespace Cfg::IdleGame
