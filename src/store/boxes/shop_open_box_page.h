#pragma once

#include "data/save/record_types.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// TODO(#11): the bodies.
class PellixShopOpenBoxPage : public PellixUIBasePage {
public:
    enum class BoxMode { NormalBox, RareBox, SuperRareBox, SuperRarePlusBox, NormalFreeBox, MovieList, Movie };
    static void Reveal(const MovieRecordData&, BoxMode = BoxMode::Movie) {}
    static void RevealList(std::vector<MovieRecordData>&, const std::string& /*iapId*/) {}
    void OpenBox(int /*index*/, bool /*isFree*/, bool /*isAgain*/) {}
    void SetData(const MovieRecordData&) {}
    void SetDataList(std::vector<MovieRecordData>&, const std::string& /*iapId*/) {}
    void SetMode(BoxMode) {}
    void PlayOpenBoxAnim(int /*boxIndex*/) {}
};

}  // namespace Pellix
