#pragma once

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"
#include "simulation/collection/collect_manager.h"

namespace Pellix {

// The kind of a group of movies. Each way of sorting is named for the group that it shows first.
using PellixCollectMovieType = CollectMovieSortType;

// For the kinds from C to SPlus.
inline MovieQualityType QualityOfGroup(PellixCollectMovieType kind) {
    return static_cast<MovieQualityType>(ToInt(MovieQualityType::C) + ToInt(kind));
}

// One row of a movie tab: the head of a group, some of its movies, or its end.
struct PellixCollectMovieData {
    const Template* cellTemplate = nullptr;
    PellixCollectMovieType pellixCollectMovieType = PellixCollectMovieType::Unlocked;
    std::vector<int> ids;
};

// The base of those rows' views. By itself it is the end of a group.
class PellixCollectMovieCellItem : public CellView {
public:
    virtual void SetData(const PellixCollectMovieData&) {}
};

// Names a group and counts its movies.
class PellixCollectMovieHeadCellItem : public PellixCollectMovieCellItem {
public:
    void SetData(const PellixCollectMovieData& row) override;

private:
    Ref<Image> imageBg, imageQuality;
    Ref<Text> textTitle, textCount;
    // All three go by the group's kind.
    std::vector<Sprite> spriteBg, spriteIcons;
    std::vector<std::string> titles;
    FIELDS(imageBg, imageQuality, textTitle, textCount, spriteBg, spriteIcons, titles);
};

// A movie's tile, grey until the movie is owned.
class PellixCollectMovieInfoItem : public Component {
public:
    void SetData(int id);

private:
    void OnCreate() override;

    Ref<Image> imageBg, imageIcon, imageQuality;
    Ref<Text> textName;
    Ref<GameObject> paneLock;
    Ref<Button> btnOk;
    FIELDS(imageBg, imageIcon, imageQuality, textName, paneLock, btnOk);

    int movieId = 0;
};

// A row of tiles.
class PellixCollectMovieGroupCellItem : public PellixCollectMovieCellItem {
public:
    void SetData(const PellixCollectMovieData& row) override;

private:
    std::vector<Ref<PellixCollectMovieInfoItem>> items;
    FIELDS(items);
};

}  // namespace Pellix
