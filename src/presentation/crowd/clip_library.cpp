/*
 * Converts a ClipLibrary to bytes and back through one recursive Transfer, which takes either a
 * Writer or a Reader. Both offer Raw and Length, so the order of fields in Transfer is the file's
 * layout. Read then checks the result before returning it.
 */
#include "presentation/crowd/clip_library.h"

#include <cstring>

#include "engine/assets/node.h"

namespace CrowdAnimation {
namespace {

struct Writer {
    void Raw(const void* from, size_t size) { bytes.append(static_cast<const char*>(from), size); }
    void Length(auto& list) {
        const auto count = static_cast<uint32_t>(list.size());
        Raw(&count, sizeof count);
    }
    std::string bytes;
};

struct Reader {
    [[noreturn]] static void Fail() { throw ContentError(std::string(ClipLibrary::kFile) + " is damaged"); }
    void Raw(void* into, size_t size) {
        if (size > bytes.size()) Fail();
        std::memcpy(into, bytes.data(), size);
        bytes.remove_prefix(size);
    }
    void Length(auto& list) {
        uint32_t count = 0;
        Raw(&count, sizeof count);
        // Every item takes at least one byte, so a greater count cannot be true; this stops it
        // before resize allocates for it.
        if (count > bytes.size()) Fail();
        list.resize(count);
    }
    std::string_view bytes;
};

// One description of the file serves for both reading and writing.
template <class T>
void Transfer(auto& file, T& value) {
    const auto each = [&](auto&... fields) { (Transfer(file, fields), ...); };
    // Such values go as their memory image, so their size and byte order are part of the format.
    if constexpr (std::is_trivially_destructible_v<T>) {
        file.Raw(&value, sizeof value);
    } else if constexpr (std::is_same_v<T, ClipLibrary>) {
        each(value.boneNames, value.joints, value.poseBounds, value.clips);
    } else if constexpr (std::is_same_v<T, AnimClip>) {
        // LodAnimDataList is left out, as bakes are made at run time.
        each(value.Name, value.Length, value.FrameRate, value.FrameCount, value.IsLoop, value.LodAnimFrames);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<const LodAnimFramesData>>) {
        LodAnimFramesData data = value ? *value : LodAnimFramesData{};
        each(data.framesDataLength, data.boundedRange, data.compressData);
        // The frames are const, so reading makes a new object. Writing replaces the pointer too,
        // which is why Write works on a copy.
        value = std::make_shared<const LodAnimFramesData>(std::move(data));
    } else {
        file.Length(value);
        for (auto& item : value) Transfer(file, item);
    }
}

}  // namespace

ClipLibrary ClipLibrary::Read(std::string_view bytes) {
    Reader reader{bytes};
    ClipLibrary library;
    Transfer(reader, library);
    if (library.joints.size() != library.boneNames.size()) Reader::Fail();
    for (const AnimClip& clip : library.clips) {
        // With 30 frames and 20 joints, the first level must hold 600 entries. The product is
        // taken in 64 bits so that a damaged count cannot overflow it.
        const bool isWhole =
            !clip.LodAnimFrames.empty() && clip.FrameCount > 0 && clip.Length > 0 &&
            clip.LodAnimFrames[0]->framesDataLength == int64_t{clip.FrameCount} * Count(library.joints);
        if (!isWhole) Reader::Fail();
    }
    return library;
}

std::string ClipLibrary::Write() const {
    Writer writer;
    ClipLibrary copy = *this;
    Transfer(writer, copy);
    return writer.bytes;
}

}  // namespace CrowdAnimation
