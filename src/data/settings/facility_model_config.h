#pragma once

#include <map>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"

namespace PellixQuenby {

// Where a facility's model stands, and which model it has at each level.
struct FacilityModelInfo {
    int FacilityId = 0;
    Vec3 Position, Rotation, Scale;
    std::map<int, std::string> PrefabPaths;
    FIELDS(FacilityId, Position, Rotation, Scale, PrefabPaths);

    // Empty for a level without a model.
    std::string GetPrefabPath(int level) const;
};

// The placements of the loaded cinema, from the compiled content's "<scene>_Design.json".
class FacilityModelConfig : public Singleton<FacilityModelConfig> {
public:
    // Valid until another cinema is loaded. Throws ContentError for a facility that the file does not place.
    const FacilityModelInfo& GetInfoById(int facilityId);

private:
    std::map<int, FacilityModelInfo> FacilityModelInfos;
    std::string currentFileName;
};

}  // namespace PellixQuenby
