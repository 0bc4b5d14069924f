/*
 * Builds text as flat upright faces that stand on y = 0, are centred on x and look toward -z.
 * Typeset first lays the glyphs side by side into five strings of '#' and '.', one for each row.
 * AddLetters then turns each unbroken run of '#' into one quad, so a wide bar costs a single face.
 */
#include <cctype>
#include <map>

#include "engine/models/primitives.h"

namespace Engine {
namespace {

// Each glyph needs this many groups, separated by spaces and equally wide. Typeset indexes them
// without a check, and unequal widths would shift the letters that follow in some rows.
constexpr int kRows = 5;

// Block capitals, row by row from the top.
const std::map<char, std::string_view> kGlyphs = {
    {'A', ".##. #..# #### #..# #..#"},
    {'B', "###. #..# ###. #..# ###."},
    {'C', ".### #... #... #... .###"},
    {'D', "###. #..# #..# #..# ###."},
    {'E', "#### #... ###. #... ####"},
    {'F', "#### #... ###. #... #..."},
    {'G', ".### #... #.## #..# .###"},
    {'H', "#..# #..# #### #..# #..#"},
    {'I', "### .#. .#. .#. ###"},
    {'J', "..## ...# ...# #..# .##."},
    {'K', "#..# #.#. ##.. #.#. #..#"},
    {'L', "#... #... #... #... ####"},
    {'M', "#...# ##.## #.#.# #...# #...#"},
    {'N', "#..# ##.# #.## #..# #..#"},
    {'O', ".##. #..# #..# #..# .##."},
    {'P', "###. #..# ###. #... #..."},
    {'Q', ".##. #..# #..# #.#. .#.#"},
    {'R', "###. #..# ###. #.#. #..#"},
    {'S', ".### #... .##. ...# ###."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.."},
    {'U', "#..# #..# #..# #..# .##."},
    {'V', "#...# #...# #...# .#.#. ..#.."},
    {'W', "#...# #...# #.#.# ##.## #...#"},
    {'X', "#...# .#.#. ..#.. .#.#. #...#"},
    {'Y', "#...# .#.#. ..#.. ..#.. ..#.."},
    {'Z', "#### ...# .##. #... ####"},
    {'0', "### #.# #.# #.# ###"},
    {'1', ".#. ##. .#. .#. ###"},
    {'2', "### ..# ### #.. ###"},
    {'3', "### ..# .## ..# ###"},
    {'4', "#.# #.# ### ..# ..#"},
    {'5', "### #.. ### ..# ###"},
    {'6', "### #.. ### #.# ###"},
    {'7', "### ..# ..# .#. .#."},
    {'8', "### #.# ### #.# ###"},
    {'9', "### #.# ### ..# ###"},
    {'!', "# # # . #"},
    {'-', "... ... ### ... ..."},
    {'+', "... .#. ### .#. ..."},
    {'&', ".#.. #.#. .#.. #.#. .#.#"},
    {'.', ". . . . #"},
    {'$', ".#### #.#.. .###. ..#.# ####."},
    {'?', "### ..# .## ... .#."},
    {' ', ".. .. .. .. .."},
};

std::array<std::string, kRows> Typeset(const NodeReader& reader, std::string_view text) {
    std::array<std::string, kRows> rows;
    // Read as unsigned because std::toupper is undefined for negative values, which a plain char
    // can hold.
    for (const unsigned char letter : text) {
        const auto glyph = kGlyphs.find(static_cast<char>(std::toupper(letter)));
        if (glyph == kGlyphs.end()) reader.GetNode().Fail("the text has a character that block letters lack");
        const std::vector<std::string_view> glyphRows = SplitList(glyph->second, ' ');
        // The added '.' is the gap between letters. It also ends each run of '#', so the search
        // for a run's end in AddLetters succeeds even at the end of a row.
        for (int row = 0; row < kRows; ++row) rows[row].append(glyphRows[row]).push_back('.');
    }
    return rows;
}

}  // namespace

void AddLetters(NodeReader& reader, MeshBrush brush) {
    const auto rows = Typeset(reader, reader.Require<std::string>("text"));
    const float dot = reader.Require<float>("height") / kRows;
    // The gap after the last letter is left out of the width. "I" fills 4 columns with its gap, so
    // left is -1.5 dots and the 3 visible columns lie evenly around 0.
    const float left = (1 - Count(rows[0])) * dot / 2;
    for (int row = 0; row < kRows; ++row) {
        const std::string& dots = rows[row];
        const float top = (kRows - row) * dot, bottom = top - dot;
        // For ".##." start is 1 and end is 3, which gives one quad two dots wide. A row without
        // '#' adds nothing.
        for (size_t start = dots.find('#'); start != std::string::npos;) {
            const size_t end = dots.find('.', start);
            const float from = left + start * dot, to = left + end * dot;
            brush.Face({{from, bottom, 0}, {from, top, 0}, {to, top, 0}, {to, bottom, 0}});
            start = dots.find('#', end);
        }
    }
}

}  // namespace Engine
