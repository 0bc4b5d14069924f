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
};

struct GlFormat {
    GLenum storage, channels, type;
};

GlFormat FormatOf(const Texture& texture) {
    constexpr GlFormat kFormats[] = {{GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                     {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                     {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT},
                                     {GL_RGBA32F, GL_RGBA, GL_FLOAT}};
    return kFormats[static_cast<int>(texture.Format())];
}

void Allocate(const Texture& texture) {
    const bool mipmapped = texture.filter == TextureFilter::Mipmapped;
    const int fullChain = std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())));
    glTexStorage2D(GL_TEXTURE_2D, mipmapped ? std::min(fullChain, kMostMipLevels) : 1, FormatOf(texture).storage,
                   texture.Width(), texture.Height());
    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrap == Engine::TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadAppliedRows(const Texture& texture) {
    const Texture::RowRange rows = texture.TakeAppliedRows();
    if (rows.Empty()) return;
    const GlFormat format = FormatOf(texture);
    const size_t start = static_cast<size_t>(rows.first) * texture.Width() * texture.BytesPerTexel();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first, format.channels,
                    format.type, texture.Bytes().data() + start);
    if (texture.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void BindTexture(const Texture& texture, int unit) {
    const bool isNew = !texture.deviceCopy;
    if (isNew) texture.deviceCopy = std::make_unique<DeviceTexture>();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, static_cast<DeviceTexture&>(*texture.deviceCopy).id);
    if (isNew) Allocate(texture);
    UploadAppliedRows(texture);
}

}  // namespace Platform
