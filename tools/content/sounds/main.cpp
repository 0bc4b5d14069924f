/*
 * Plays each score through FluidSynth and writes it as a 16-bit stereo WAV. Band turns the notes
 * into strikes and releases in time order and renders the sound between them into one growing
 * buffer. A loop's ringing end is folded onto its start before the level is set, because the sum
 * can be louder than either. A sound that doesn't loop is trimmed after that, so that the silence
 * threshold applies to the final level.
 */
#include <fluidsynth.h>

#include "content/common/step.h"
#include "content/sounds/score.h"
#include "engine/assets/expander.h"
#include "engine/assets/files.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"

using namespace Engine;

namespace Content {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kRate = 32'000, kChannels = 2;
constexpr int kDrumBank = 128, kPanControl = 10, kReverbControl = 91, kReverb = 50;
// A key is let go at 95% of its note's length, so that the same key can be struck again on the
// next beat.
constexpr double kTailSeconds = 2.5, kLegato = 0.95;
constexpr float kSilence = 0.004f;

// Left and right in turn.
using Samples = std::vector<float>;

// Rounds to a whole frame before multiplying by the channels, so the index always falls on a left
// sample: 0.5 s is frame 16,000 and index 32,000.
size_t SampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)) * kChannels; }

// Gives each part the channel of its index. It keeps a reference to the score, which must outlive
// it, and is meant for one Play, as the samples pile up in it.
class Band {
public:
    explicit Band(const Score& score) : score(score) {
        // FluidSynth takes the rate from the settings when the synth is created, so this comes
        // first.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
        synth.reset(new_fluid_synth(settings.get()));
        const int font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
        if (font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + kSoundFont);
        for (int channel = 0; channel < Count(score.parts); ++channel) {
            const Part& part = score.parts[channel];
            fluid_synth_program_select(synth.get(), channel, font, part.isDrums ? kDrumBank : 0, part.program);
            fluid_synth_cc(synth.get(), channel, kPanControl, part.pan);
            fluid_synth_cc(synth.get(), channel, kReverbControl, kReverb);
        }
    }

    Samples Play() {
        for (const Event& event : Events()) {
            // The sound up to this moment has to be rendered before the synth hears of the event,
            // or the note would start too early.
            RenderUpTo(SampleAt(event.seconds));
            fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
        }
        RenderUpTo(samples.size() + SampleAt(kTailSeconds));
        return samples;
    }

private:
    // A velocity of 0 releases the key.
    struct Event {
        // The order of the fields is the sort order. At the same moment a release, with velocity
        // 0, comes before a strike, so it can't cut off a new note on the same key.
        double seconds;
        int velocity, channel, key;
        auto operator<=>(const Event&) const = default;
    };

    std::vector<Event> Events() const {
        RandomStream touch;  // no two notes are struck quite alike
        std::vector<Event> events;
        for (int channel = 0; channel < Count(score.parts); ++channel) {
            const Part& part = score.parts[channel];
            for (const Note& note : part.notes) {
                events.push_back({score.SecondsAt(note.start), part.velocity + touch.Range(-6, 7), channel, note.key});
                events.push_back({score.SecondsAt(note.start + note.length * kLegato), 0, channel, note.key});
            }
        }
        std::ranges::sort(events);
        return events;
    }

    // The end must not lie before what is already rendered, which the sorted events ensure. Both
    // channels go into one buffer, right one sample after left, each with a stride of two.
    void RenderUpTo(size_t end) {
        const size_t start = samples.size();
        samples.resize(end);
        float* into = samples.data() + start;
        fluid_synth_write_float(synth.get(), static_cast<int>(end - start) / kChannels, into, 0, kChannels, into, 1,
                                kChannels);
    }

    const Score& score;
    // Declared before the synth so that it is destroyed after it, since a synth uses its settings
    // until it is deleted.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                            delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
    Samples samples;
};

// With a length of 4, the samples 1 2 3 4 5 6 become 6 8 3 4. Sound that ends before the length is
// padded with silence.
void FoldTail(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i - length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    while (std::abs(samples.back()) < kSilence) samples.pop_back();
    // Samples are dropped singly, so a left one can remain without its right; a zero completes the
    // pair.
    samples.resize(samples.size() + samples.size() % kChannels);
}

void Normalise(Samples& samples, float peak, const Node& source) {
    const float loudest = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    if (loudest < 1e-4f) source.Fail("the score is silent");
    for (float& sample : samples) sample *= peak / loudest;
}

std::string EncodeWave(const Samples& samples) {
    std::string file;
    // Appends the lowest bytes first, as WAV requires: 32,000 in four bytes is 00 7D 00 00.
    const auto put = [&file](size_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(number >> (8 * i));
    };
    constexpr int kFormatSize = 16, kPcm = 1, kSampleBytes = 2, kHeadersSize = 36;
    file += "RIFF";
    put(kHeadersSize + samples.size() * kSampleBytes, 4);
    file += "WAVEfmt ";
    put(kFormatSize, 4);
    put(kPcm, 2);
    put(kChannels, 2);
    put(kRate, 4);
    put(kRate * kChannels * kSampleBytes, 4);
    put(kChannels * kSampleBytes, 2);
    put(kSampleBytes * 8, 2);
    file += "data";
    put(samples.size() * kSampleBytes, 4);
    // A negative sample keeps its two's complement in the low two bytes, so -1 is written as FF
    // FF.
    for (const float sample : samples) put(RoundToInt(sample * INT16_MAX), kSampleBytes);
    return file;
}

void CompileSounds(const Folders& folders) {
    Expander expander;
    for (const std::filesystem::path& file : Files::List(folders.source / "sounds", ".xml"))
        expander.AddText("sounds/" + file.filename().string(), Files::Read(file).value_or(""));
    // Clears the folder so that a sound whose score was deleted doesn't linger.
    std::filesystem::remove_all(folders.output / "sounds");
    for (const auto& [address, node] : expander.Expand()) {
        const Score score = Score::Read(*node);
        Samples samples = Band(score).Play();
        if (score.isLoop) FoldTail(samples, SampleAt(score.SecondsAt(score.beats)));
        Normalise(samples, score.peak, *node);
        if (!score.isLoop) TrimTail(samples);
        Files::Write(folders.output / (address + ".wav"), EncodeWave(samples));
    }
}

}  // namespace
}  // namespace Content

int main(int argc, char** argv) { return Content::RunStep(argc, argv, Content::CompileSounds); }
