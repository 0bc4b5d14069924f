/*
 * Finds a facility's placement in the current cinema. The design file is read on the first lookup
 * and again when the scene name has changed; other lookups use the map in memory. A missing file,
 * broken JSON and an unplaced facility all reach the caller as ContentError.
 */
#include "data/settings/facility_model_config.h"

#include "data/config/cinema_rows.h"
#include "engine/assets/resources.h"
#include "engine/text/format.h"
#include "engine/text/json_fields.h"
#include "simulation/game/game_level_manager.h"

namespace PellixQuenby {
namespace {

std::string DesignFile(const std::string& sceneName) { return sceneName + "_Design.json"; }

std::map<int, FacilityModelInfo> ReadDesign(const std::string& file) {
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) throw ContentError(file + " is missing");
    try {
        return FromJson<std::map<int, FacilityModelInfo>>(Json::Parse(*text));
    } catch (const JsonError& error) {
        // Rethrown with the file's name, which the parser's own message has no way to know.
        throw ContentError(file + ": " + error.what());
    }
}

}  // namespace

std::string FacilityModelInfo::GetPrefabPath(int level) const {
    return PrefabPaths.contains(level) ? PrefabPaths.at(level) : "";
}

const FacilityModelInfo& FacilityModelConfig::GetInfoById(int facilityId) {
    const std::string& sceneName = Pellix::PellixGameLevelManager::CurrentLevelTableData->SceneName;
    if (sceneName != currentFileName) {
        FacilityModelInfos = ReadDesign(DesignFile(sceneName));
        // Set only after the read has succeeded. If ReadDesign throws, the old map and name still
        // match, and the next call tries again.
        currentFileName = sceneName;
    }
    if (!FacilityModelInfos.contains(facilityId))
        throw ContentError(Format("{0} does not place facility {1}", DesignFile(sceneName), facilityId));
    return FacilityModelInfos.at(facilityId);
}

}  // namespace PellixQuenby
