/*
 * Parses a score's XML into parts made of timed notes. The chord chart is read first, because its
 * length sets how long the piece is and the bass and comping are built from its chords. ReadPart
 * then reads each child's line of notes, repeats it if it is drums or comping, and hands it to
 * Walk or Comp where the tag asks for that. The parsers throw logic errors without knowing where
 * they are, and Score::Read reports them on the node it was reading.
 */
#include "content/sounds/score.h"

#include <fmt/format.h>

#include "engine/assets/node_reader.h"
#include "engine/text/strings.h"

using namespace Engine;

namespace Content {
namespace {

constexpr int kOctave = 12;
constexpr double kBar = 4;
// Generated notes are placed in the octave that starts here: 31 to 42 for roots in the bass, 53 to
// 64 for chords.
constexpr int kLowestBassKey = 31, kLowestChordKey = 53;

// Semitones above the root: third, fifth, seventh or sixth, and ninth.
const std::map<std::string_view, std::array<int, 4>> kChordKinds = {
    {"maj7", {4, 7, 11, 2}}, {"6", {4, 7, 9, 2}},     {"7", {4, 7, 10, 2}}, {"7b9", {4, 7, 10, 1}},
    {"m7", {3, 7, 10, 2}},   {"m7b5", {3, 6, 10, 0}}, {"m6", {3, 7, 9, 2}}, {"dim", {3, 6, 9, 0}},
};

struct Chord {
    double start, length;
    int root;
    std::array<int, 4> tones;
};

// Returns copies, because the views point into a local string.
std::vector<std::string> Words(std::string_view text) {
    const std::string line = ReplaceAll(text, "\n", " ");
    const std::vector<std::string_view> words = SplitList(line, ' ');
    return {words.begin(), words.end()};
}

// Takes a note name such as "Bb" off the front, and gives its semitone.
int TakePitchClass(std::string_view& text) {
    // The position in the string is the semitone: C is 0, D is 2, E is 4, F is 5. An empty name
    // makes at() throw, which Score::Read reports too.
    const size_t letter = std::string_view("C D EF G A B").find(text.at(0));
    if (letter == text.npos) throw std::invalid_argument(fmt::format("\"{}\" is not a note", text));
    const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 1 : 2);
    // Can leave the octave: Cb gives -1 and B# gives 12. KeyOf and KeyFrom both cope with that.
    return static_cast<int>(letter) + accidental;
}

// A plain number is taken as the key itself. Otherwise the octave follows the note: C4 is (4 + 1)
// * 12 + 0 = 60, and Bb3 is 58.
int KeyOf(std::string_view name) {
    if (const std::optional<int> number = ToNumber<int>(name)) return *number;
    const int pitchClass = TakePitchClass(name);
    return (ParseAs<int>(name) + 1) * kOctave + pitchClass;
}

// Gives the beat at which the line ends.
double ReadLine(std::string_view text, double beat, std::vector<Note>& notes) {
    // A length holds until another is given. "C4:2 D4 r:1 E4+G4" from beat 0 puts C4 at 0 and D4
    // at 2, for two beats each, rests at 4, and strikes E4 and G4 together at 5 for one beat.
    double length = 1;
    for (const std::string& word : Words(text)) {
        if (word == "|") {
            // Bar lines only check the count. Beats are those of the whole piece, so a part that
            // starts at beat 2 has its first bar line two beats later.
            if (std::fmod(beat, kBar) != 0) throw std::invalid_argument(fmt::format("a bar line at beat {}", beat));
            continue;
        }
        const std::vector<std::string_view> halves = SplitList(word, ':');
        if (halves.size() > 1) Parse(halves[1], length);
        if (halves[0] != "r")
            for (const std::string_view name : SplitList(halves[0], '+')) notes.push_back({beat, length, KeyOf(name)});
        beat += length;
    }
    return beat;
}

// The chords of a bar share it equally: "Dm7 G7 | Cmaj7" gives Dm7 two beats from 0, G7 two from 2
// and Cmaj7 four from 4. An empty chart gives no chords.
std::vector<Chord> ReadChords(std::string_view chart) {
    std::vector<Chord> chords;
    double beat = 0;
    for (const std::string_view bar : SplitList(chart, '|')) {
        const std::vector<std::string> names = Words(bar);
        for (std::string_view name : names) {
            const int root = TakePitchClass(name);
            if (!kChordKinds.contains(name)) throw std::invalid_argument(fmt::format("unknown chord \"{}\"", bar));
            chords.push_back({beat, kBar / Count(names), root, kChordKinds.at(name)});
            beat += chords.back().length;
        }
    }
    return chords;
}

// The first key at or above the lowest with this pitch class. The remainder is taken twice because
// % is negative for a negative number: D, 2, from 31 gives 38.
int KeyFrom(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave; }

// The root on each change, chord tones after it, and a half step into the next root.
void Walk(const std::vector<Chord>& chords, std::vector<Note>& notes) {
    for (int i = 0; i < Count(chords); ++i) {
        const Chord& chord = chords[i];
        const int root = KeyFrom(kLowestBassKey, chord.root);
        // The last chord leads into the first, as the piece loops.
        const int next = KeyFrom(kLowestBassKey, chords[(i + 1) % Count(chords)].root);
        std::vector keys{root, root + chord.tones[i % 2], root + chord.tones[1 - i % 2]};
        keys.resize(static_cast<size_t>(chord.length) - 1);
        // Approaches from above if the line is above the next root, else from below. Four beats of
        // Dm7 before G7, as the first chord, go 38, 41, 45 and then 32, a half step above 31.
        keys.push_back(next + (keys.back() > next ? 1 : -1));
        for (int beat = 0; beat < Count(keys); ++beat) notes.push_back({chord.start + beat, 1, keys[beat]});
    }
}

// Each note of the rhythm becomes the chord in force, voiced without its root. An off-beat anticipates the next beat.
void Comp(const std::vector<Chord>& chords, std::vector<Note>& notes) {
    // Takes the rhythm out and leaves the list empty for the voiced notes. Only the time and
    // length of a hit count, not its key.
    for (const Note& hit : std::exchange(notes, {})) {
        // Rounding up is what anticipates: a hit at 3.5 looks for the chord at beat 4. One at the
        // very end finds none and takes the first chord, which the loop plays next.
        const auto chord = std::ranges::find_if(
            chords, [&](const Chord& each) { return std::ceil(hit.start) < each.start + each.length; });
        const Chord& played = chord == chords.end() ? chords.front() : *chord;
        // Dm7 becomes 53, 57, 60 and 64, each tone moved into the chord octave by itself.
        for (const int tone : played.tones)
            notes.push_back({hit.start, hit.length, KeyFrom(kLowestChordKey, played.root + tone)});
    }
}

Part ReadPart(const Node& node, const std::vector<Chord>& chords, double beats) {
    NodeReader reader(node);
    Part part{reader.Get("program", 0), node.tag == "drums", reader.Get("velocity", 80), reader.Get("pan", 64)};
    const double start = reader.Get("from", 0.0);
    reader.Finish();
    double end = ReadLine(node.text, start, part.notes);
    // Repeats the line until the chart is filled, so 8 beats under 32 are read four times. An
    // empty line doesn't advance, and the first condition keeps it from repeating forever.
    if (node.tag == "drums" || node.tag == "comping")
        while (end > start && end < beats) end = ReadLine(node.text, end, part.notes);

    if (node.tag == "bass")
        Walk(chords, part.notes);
    else if (node.tag == "comping")
        Comp(chords, part.notes);
    else if (node.tag != "part" && node.tag != "drums")
        node.Fail("not a part of a score");
    // Also catches a repeated line that doesn't fit: 6 beats under 16 end at 18. Without chords,
    // beats is 0 and a part may be of any length.
    if (beats > 0 && end > beats) node.Fail("longer than the chords");
    return part;
}

}  // namespace

Score Score::Read(const Node& node) {
    // Follows the node in hand, so that an error in a part is reported there and not on the whole
    // score.
    const Node* reading = &node;
    try {
        NodeReader reader(node);
        reader.Take("name");
        const std::vector<Chord> chords = ReadChords(reader.Get<std::string>("chords"));
        Score score;
        reader.Read("tempo", score.tempo);
        reader.Read("swing", score.swing);
        reader.Read("peak", score.peak);
        reader.Finish();
        score.isLoop = !chords.empty();
        if (score.isLoop) score.beats = chords.back().start + chords.back().length;
        for (const NodePtr& child : node.children)
            score.parts.push_back(ReadPart(*(reading = child.get()), chords, score.beats));
        return score;
    } catch (const std::logic_error& error) {
        reading->Fail(error.what());
    }
}

// Stretches the first half of a beat to the swing's share and squeezes the second into the rest,
// so whole beats stay put. At tempo 120 and swing 0.6, beat 2.5 becomes 2.6 and falls at 1.3 s.
double Score::SecondsAt(double beat) const {
    const double whole = std::floor(beat), part = beat - whole;
    const double swung = part < 0.5 ? part * 2 * swing : swing + (part - 0.5) * 2 * (1 - swing);
    return (whole + swung) * 60 / tempo;
}

}  // namespace Content
