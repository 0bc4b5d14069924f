#pragma once

#include <map>

#include "engine/core/math.h"
#include "platform/gl/program.h"

namespace Platform {

// The variants of the world's one shader, each compiled when first used. A software rasteriser runs both sides of a
// branch, so every choice is made here rather than in the shader.
class WorldShaders {
public:
    enum Feature : unsigned {
        kLit = 1 << 0,
        kCrowd = 1 << 1,
        kNight = 1 << 2,
        kTextured = 1 << 3,
        kEmissive = 1 << 4,
        kSoftShadows = 1 << 5,
        kFlattened = 1 << 6,
        kDepthOnly = 1 << 7,
    };
    enum TextureUnit { kMainUnit, kEmissionUnit, kAnimUnit, kShadowUnit, kMaskUnit };

    // The shader's Frame block.
    struct Frame {
        Engine::Mat4 viewProjection, toShadowMap;
        // w: the size of a shadow texel in the world.
        Engine::Vec4 toSun;
        Engine::Vec4 sunLight, skyLight, groundLight;
        // w: the night ratio.
        Engine::Vec4 night;
        // x: mask texture units to a world unit; y: the size of a shadow texel in its map.
        Engine::Vec4 scales;
    };

    void SetFrame(const Frame& frame) const;
    const Program& Use(unsigned features);

private:
    std::map<unsigned, Program> programs;
    GlBuffer frameBlock;
};

}  // namespace Platform
