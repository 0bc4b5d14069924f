/*
 * Checks the file header, walks the chunks to find the format and the data, and copies the samples
 * out.
 */
#include "engine/audio/wave.h"

#include <bit>
#include <cstring>

namespace Engine {
namespace {

// Numbers and samples are copied byte for byte, and WAV stores them lowest byte first.
static_assert(std::endian::native == std::endian::little);

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr uint16_t kPcm = 1;
constexpr uint32_t kHighestRate = 192'000;

// The order and sizes of the fields mirror the first 16 bytes of the format chunk, as Read copies
// straight over them.
struct WaveFormat {
    uint16_t encoding, channels;
    uint32_t rate, bytesPerSecond;
    uint16_t frameSize, bits;

    bool IsPlayable() const {
        return encoding == kPcm && bits == 16 && (channels == 1 || channels == 2) && rate > 0 && rate <= kHighestRate;
    }
};

template <class T>
T Read(std::string_view bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        const size_t size = Read<uint32_t>(file.substr(at + 4));
        // substr shortens a chunk whose stated size runs past the end of the file.
        if (file.substr(at, 4) == id) return file.substr(at + kChunkHeaderSize, size);
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

}  // namespace

std::optional<AudioSamples> DecodeWave(std::string_view file) {
    if (file.size() < kFileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return std::nullopt;
    const std::string_view header = FindChunk(file, "fmt ");
    // Read checks no bounds, so the length is tested first.
    if (header.size() < sizeof(WaveFormat)) return std::nullopt;
    const auto format = Read<WaveFormat>(header);
    if (!format.IsPlayable()) return std::nullopt;

    const std::string_view body = FindChunk(file, "data");
    // The division drops an incomplete last frame: 10 bytes of stereo give 2 frames, or 4 samples.
    const size_t frames = body.size() / (sizeof(int16_t) * format.channels);
    if (frames == 0) return std::nullopt;
    AudioSamples samples{format.channels, static_cast<int>(format.rate),
                         std::vector<int16_t>(frames * format.channels)};
    std::memcpy(samples.data.data(), body.data(), samples.data.size() * sizeof(int16_t));
    return samples;
}

}  // namespace Engine
