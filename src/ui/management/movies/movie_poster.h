#pragma once

#include <span>
#include <string>

#include "data/config/movie_rows.h"
#include "data/save/record_types.h"
#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"

namespace Pellix {

// What the tables and the record say about one movie.
class MovieFacts {
public:
    explicit MovieFacts(int movieId) : movieId(movieId) {}

    const MovieData& Row() const;
    const MovieQualityData& Quality() const;
    const MovieEliteData& Mastery() const;
    MovieRecordData& Record() const;
    // In the current cinema.
    const GameLevelData& Show() const { return Record().GetCurrentGameLevelData(); }

private:
    int movieId;
};

// 1.125 reads "112.5%".
std::string PercentText(float ratio);
// Lights one of a row of the kit's tabs.
void ShowChosenTab(std::span<const Ref<Button>> tabs, int chosen);

// A movie's poster on the backing of its quality, with whichever badges its template has.
class MoviePoster : public Component {
public:
    void Show(int movieId) const;

private:
    Ref<Image> movieIcon, qualityBg;
    OptionalRef<Image> qualityIcon, masteryIcon;
    // Where the poster is too small for the title painted on it to be read.
    OptionalRef<Text> titleText;
    FIELDS(movieIcon, qualityBg, qualityIcon, masteryIcon, titleText);
};

// A star for each level that a movie can have, lit up to the one it has.
class MovieStars : public Component {
public:
    void Show(int level) const;
    Ref<GameObject> StarOf(int level) const { return Object().Child(level - 1); }

private:
    Sprite litStar, dimStar;
    FIELDS(litStar, dimStar);
};

}  // namespace Pellix
