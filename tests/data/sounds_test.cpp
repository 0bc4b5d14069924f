// The clips that the audio settings name, as the build renders them.

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/fields.h"
#include "support/testing.h"

using namespace Engine;

namespace {

constexpr double kWindowSeconds = 0.05;

struct Clip {
    std::string field, name;
    // Borrowed from an AudioClip that is gone once the list is built, so the samples must outlive
    // it. Null is caught by the tests, which name the clip.
    const AudioSamples* samples;
};

// Takes each attribute but the node's own name as a list of clips; one named under two fields
// appears twice.
std::vector<Clip> NamedClips() {
    Testing::MountContent();
    std::vector<Clip> clips;
    for (const auto& [field, names] : Resources::FindNode("settings/AudioConfig")->attributes)
        if (field != "name")
            for (const std::string_view name : SplitList(names))
                clips.push_back({field, std::string(name), AudioClip(std::string(name)).Samples()});
    return clips;
}

bool IsMusic(const Clip& clip) { return clip.field == "GameBGM" || clip.field == "GuideBGM"; }

// How loud its loudest stretch is, in decibels of full scale: what a player hears of it.
double LoudestDecibels(const AudioSamples& samples) {
    // Rounded to whole frames before the channels are counted, so a window never splits a frame:
    // 44,100 Hz in stereo gives 2,205 frames, or 4,410 samples.
    const size_t window = static_cast<size_t>(kWindowSeconds * samples.rate) * samples.channels;
    double loudest = 0;
    for (size_t start = 0; start < samples.data.size(); start += window) {
        const size_t end = std::min(start + window, samples.data.size());
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += std::pow(samples.data[i] / 32768.0, 2);
        // The last window may be shorter, so the sum is divided by its real length.
        loudest = std::max(loudest, sum / static_cast<double>(end - start));
    }
    // The mean square is a power, hence 10 and not 20: a steady half of full scale gives 0.25,
    // about -6 dB. The floor turns silence into -120 dB instead of minus infinity.
    return 10 * std::log10(std::max(loudest, 1e-12));
}

TEST(Sounds, MusicLoopsWithoutAJumpAtTheSeam) {
    for (const Clip& clip : NamedClips()) {
        if (!IsMusic(clip)) continue;
        ASSERT_NE(clip.samples, nullptr) << clip.name;
        const std::vector<int16_t>& data = clip.samples->data;
        const int channels = clip.samples->channels;
        for (int channel = 0; channel < channels; ++channel) {
            std::vector<int> steps;
            // Channels are interleaved, so the sample before this one in the same channel lies
            // `channels` back.
            for (size_t i = channel + channels; i < data.size(); i += channels)
                steps.push_back(std::abs(data[i] - data[i - channels]));
            // Sorted, so that the entry at 99 percent can be picked by index: of 1,000 steps,
            // number 990. A clip needs at least two frames for there to be one.
            std::ranges::sort(steps);
            const int seam = std::abs(data[channel] - data[data.size() - channels + channel]);
            // A click is a step that the music itself hardly ever takes.
            EXPECT_LE(seam, steps[steps.size() * 99 / 100]) << clip.name << ", channel " << channel;
        }
    }
}

TEST(Sounds, EverySoundIsHeardOverTheMusicWithoutDrowningIt) {
    const std::vector<Clip> clips = NamedClips();
    double quietestMusic = 0;
    for (const Clip& clip : clips) {
        ASSERT_NE(clip.samples, nullptr) << clip.field << ": " << clip.name;
        if (IsMusic(clip)) quietestMusic = std::min(quietestMusic, LoudestDecibels(*clip.samples));
    }
    // The search starts at 0 dB, so this also fails when no music was found.
    ASSERT_LT(quietestMusic, 0);
    for (const Clip& clip : clips) {
        if (IsMusic(clip)) continue;
        const double level = LoudestDecibels(*clip.samples);
        // With the quietest music at -20 dB, a sound must lie between -32 and -12.
        EXPECT_GT(level, quietestMusic - 12) << clip.field << ": " << clip.name;
        EXPECT_LT(level, quietestMusic + 8) << clip.field << ": " << clip.name;
    }
}

}  // namespace
