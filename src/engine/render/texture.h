#pragma once

#include "engine/render/device_copy.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

enum class TexelFormat { R8, Rgba8, Rgba16F, Rgba32F };
enum class TextureFilter { Point, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

// A picture in memory, row 0 at v = 0. Rows take room only once written, and only changed rows are uploaded.
class Texture {
public:
    struct RowRange {
        int first = 0, end = 0;
        bool Empty() const { return first >= end; }
    };

    Texture(int width, int height, TexelFormat format = TexelFormat::Rgba8);

    // The painted texture of that name in content/textures. Throws for an unknown name.
    static std::shared_ptr<Texture> Named(std::string_view name);

    int Width() const { return width; }
    int Height() const { return height; }
    TexelFormat Format() const { return format; }
    int BytesPerTexel() const;

    // Rows to write to. What is written shows after the next Apply.
    std::span<std::uint8_t> EditRows(int first, int count);
    void Apply();
    int ApplyCount() const { return applyCount; }

    // Every row up to the last one written.
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    RowRange TakeAppliedRows() const;

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    // Read only by whole texels, never by coordinates that its height scales, so that the device need hold no more of
    // it than the rows applied so far.
    bool isFetchedByTexel = false;
    mutable std::unique_ptr<DeviceCopy> deviceCopy;

private:
    int width, height;
    TexelFormat format;
    std::vector<std::uint8_t> bytes;
    RowRange edited;
    mutable RowRange applied;
    int applyCount = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
void Parse(std::string_view name, TexturePtr& texture);

}  // namespace Engine
