/*
 * Brings a texture's device copy up to date with the rows applied to it and leaves it bound to the
 * unit. BindTexture decides how many rows to hold, makes a larger texture when the present one is
 * too short, and uploads. Allocate and UploadRows act on whatever is bound to the active unit, so
 * the binding must come first.
 */
#include "platform/gl/texture_cache.h"

#include "engine/render/texture.h"
#include "platform/gl/gl.h"

#include <algorithm>
#include <bit>

namespace Platform {
namespace {

using Engine::Texture;
using Engine::TextureFilter;

constexpr int kMostMipLevels = 4;

struct DeviceTexture : Engine::DeviceCopy {
    GlTexture id;
    int rows = 0;         // Held on the device.
    int uploadedEnd = 0;  // The rows up to here have been uploaded.
};

// A texture read by texels grows on the device, in powers of two, as its rows are applied.
int RowsToHold(const Texture& texture, const DeviceTexture& device, const Texture::RowRange& applied) {
    // Normalized coordinates depend on the height, so a texture sampled by them needs its full
    // height from the start.
    if (!texture.isFetchedByTexel) return texture.Height();
    constexpr int kLeastRows = 64;
    const int needed = std::max(device.uploadedEnd, applied.end);
    int rows = std::max(device.rows, kLeastRows);
    while (rows < needed) rows *= 2;
    // For a texture of 300 rows, an end of 130 takes 64 up to 256, and an end of 270 takes it to
    // 512, cut to 300.
    return std::min(rows, texture.Height());
}

struct GlFormat {
    GLenum storage, channels, type;
};

GlFormat FormatOf(const Texture& texture) {
    constexpr GlFormat kFormats[] = {{GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                     {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                     {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT},
                                     {GL_RGBA32F, GL_RGBA, GL_FLOAT}};
    // The format's number picks the entry, so the order here must follow the enumeration.
    return kFormats[static_cast<int>(texture.Format())];
}

void Allocate(const Texture& texture, int rows) {
    const bool mipmapped = texture.filter == TextureFilter::Mipmapped;
    // The bit width counts the levels down to a single texel: a longest side of 256 gives 9, cut
    // to 4, and one of 4 gives 3.
    const int fullChain = std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())));
    glTexStorage2D(GL_TEXTURE_2D, mipmapped ? std::min(fullChain, kMostMipLevels) : 1, FormatOf(texture).storage,
                   texture.Width(), rows);
    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrap == Engine::TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadRows(const Texture& texture, const Texture::RowRange& rows) {
    if (rows.Empty()) return;
    const GlFormat format = FormatOf(texture);
    const size_t start = static_cast<size_t>(rows.first) * texture.Width() * texture.BytesPerTexel();
    // The rows lie without padding. At the default alignment of 4, a row of 5 one-byte texels
    // would be taken for 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first, format.channels,
                    format.type, texture.Bytes().data() + start);
    if (texture.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void BindTexture(const Texture& texture, int unit) {
    if (!texture.deviceCopy) texture.deviceCopy = std::make_unique<DeviceTexture>();
    auto& device = static_cast<DeviceTexture&>(*texture.deviceCopy);
    const Texture::RowRange applied = texture.TakeAppliedRows();
    const int rows = RowsToHold(texture, device, applied);
    glActiveTexture(GL_TEXTURE0 + unit);
    if (rows > device.rows) {
        // A larger texture, with what the smaller one held.
        device.id = GlTexture();
        glBindTexture(GL_TEXTURE_2D, device.id);
        Allocate(texture, rows);
        device.rows = rows;
        // Storage made by glTexStorage2D cannot be resized, so a new texture is filled from the
        // texture's own bytes. On the first bind the end is 0 and nothing is uploaded here.
        UploadRows(texture, {0, device.uploadedEnd});
    } else {
        glBindTexture(GL_TEXTURE_2D, device.id);
    }
    UploadRows(texture, applied);
    device.uploadedEnd = std::max(device.uploadedEnd, applied.end);
}

}  // namespace Platform
