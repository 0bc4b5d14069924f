#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Looks at what a lesson points at as a player does: the hole, the ring round it and the hand.
namespace Playtest {

class Session;

// While a lesson points: {"phase", "step", "target": PATH, "target_rect": [x, y, w, h], "hole": {"shape": "circle" or
// "rect", "rect": [x, y, w, h]}, "ring": [x, y, w, h], "ripple": [x, y, w, h] or null, "tip": [x, y] or null}, origin
// top left; null otherwise. The target is the node that the step points at, by the path that `tap` takes, or
// `district:ID`, with its rect; the ring and its ripple are as drawn at the moment, the ripple null while it has faded
// out.
nlohmann::ordered_json LessonReport(const Session& session);

// What is wrong with what the lesson points at, one line each: a hole that reaches beyond its target grown by a quarter
// of its shorter side and 16 units, a circle whose edge cuts a text, a ring drawn off the hole's edge or in another
// shape (its ripple may grow evenly outward by up to 16 units, its corners with it, and past 4 keeps a unit off the
// texts beyond the hole), another button's middle in the hole, more than a tenth of another button or a quarter of its
// label's letters lit beyond the target, no hand where the step asks for one or none drawn, a hand that, as drawn
// wherever its animation takes it, is not wholly on screen or never brings its fingertip within 16 units of the
// target.
std::vector<std::string> FindGuideProblems();

}  // namespace Playtest
