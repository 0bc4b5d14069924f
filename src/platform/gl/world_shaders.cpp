/*
 * Compiles variants of one world shader on demand and feeds them the values that hold for a whole
 * frame. A mask of feature bits becomes a prelude of #define lines, which decides the branches the
 * shared vertex and fragment sources keep. Use returns the variant for a mask, already current,
 * and sets up its block and samplers when it is first built. SetFrame fills the one uniform buffer
 * that the variants read, so a change of variant needs no new upload.
 */
#include "platform/gl/world_shaders.h"

#include <string>

namespace Platform {
namespace {

constexpr GLuint kFrameBinding = 1;
// Entry i is switched by bit i of the mask, so the order has to follow WorldShaders::Feature; a
// swap would still compile, but with the wrong branches.
constexpr const char* kFeatureNames[] = {"LIT",      "CROWD",        "NIGHT",     "TEXTURED",
                                         "EMISSIVE", "SOFT_SHADOWS", "FLATTENED", "DEPTH_ONLY"};
// The index is the texture unit, in the order of WorldShaders::TextureUnit: _ShadowMap is at 3,
// which is kShadowUnit.
constexpr const char* kSamplerNames[] = {"_MainTex", "_EmissionMap", "_AnimTexture", "_ShadowMap", "_MaskMap"};

// The block has to match WorldShaders::Frame field by field; std140 lays the two matrices and six
// vectors out in 224 bytes. Ambient gives a face looking up the sky's light, one looking down the
// ground's, and an upright wall half of each.
constexpr std::string_view kShared = R"(
layout(std140) uniform Frame { mat4 viewProjection, toShadowMap; vec4 toSun, sunLight, skyLight, groundLight, night, scales; };

vec3 Ambient(vec3 normal) { return mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5); }
float Sun(vec3 normal) { return max(dot(normal, toSun.xyz), 0.0); }
)";

// A crowd pose counts texels from pose.x: texel 130 in an atlas 64 wide is column 2, row 2. A
// negative pose.x keeps the mesh's own position. FLATTENED slides a point along the sun's
// direction to 0.04 above the instance's origin, so toSun.y must not be zero. A negative glow
// marks what lights up by night: at -1 it is three quarters kUnlitGlass when night.w is 0, and
// glows fully in its own colour when night.w is 1.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec3 pose;

uniform vec4 _BaseColor, _MainTexScaleOffset, _EmissionMapScaleOffset;
uniform float _Flat;
uniform sampler2D _AnimTexture;

out vec4 vColor;
flat out vec4 vLight;
flat out float vGlow;
out vec3 vShadow, vWorld;
out vec2 vMask, vUv, vEmissionUv;

const vec3 kUnlitGlass = vec3(0.42, 0.58, 0.82);

vec3 Posed() {
#if CROWD
    if (pose.x >= 0.0) {
        int texel = int(pose.x) + gl_VertexID;
        int width = textureSize(_AnimTexture, 0).x;
        return mix(pose.yyy, pose.zzz, texelFetch(_AnimTexture, ivec2(texel % width, texel / width), 0).xyz);
    }
#endif
    return position;
}

void main() {
    vec3 world = vec4(Posed(), 1.0) * rows;
#if FLATTENED
    world -= toSun.xyz * ((world.y - rows[1].w - 0.04) / toSun.y);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
    vColor = mix(color, vec4(1.0), _Flat) * tint * _BaseColor;
    vUv = uv * _MainTexScaleOffset.xy + _MainTexScaleOffset.zw;
    vEmissionUv = uv * _EmissionMapScaleOffset.xy + _EmissionMapScaleOffset.zw;
#if LIT
    float byNight = max(-normalAndGlow.w, 0.0);
    vColor.rgb = mix(vColor.rgb, kUnlitGlass, 0.75 * byNight * (1.0 - night.w));
    vGlow = max(normalAndGlow.w, byNight * night.w);
    vWorld = world;
    vec3 normal = normalize(vec4(normalAndGlow.xyz, 0.0) * rows);
    vLight = vec4(Ambient(normal), Sun(normal));
    vShadow = (toShadowMap * vec4(world + normal * toSun.w * 1.5, 1.0)).xyz * 0.5 + 0.5;
#endif
#if NIGHT
    vMask = world.xz * scales.x + 0.5;
#endif
}
)";

// Soft shadows average four comparisons, each 0.7 of a texel off in both directions. Full glow
// replaces the light with white after the night's tint, so neither shade nor night darkens it, and
// emission is added last for the same reason.
constexpr std::string_view kFragment = R"(
uniform sampler2D _MainTex, _EmissionMap, _MaskMap;
uniform sampler2DShadow _ShadowMap;
uniform vec4 _EmissionColor;

in vec4 vColor;
flat in vec4 vLight;
flat in float vGlow;
in vec3 vShadow, vWorld;
in vec2 vMask, vUv, vEmissionUv;
out vec4 result;

// Lamps indoors are warmer than the day, so the cinema glows against the blue street.
const vec3 kLampLight = vec3(1.0, 0.9, 0.74);

// Lamps where the mask is white, the night's tint where it is black.
vec3 NightTint() { return mix(night.rgb, mix(vec3(1.0), kLampLight, night.w), textureLod(_MaskMap, vMask, 0.0).r); }

float Sunlit() {
#if SOFT_SHADOWS
    float sum = 0.0;
    for (int i = 0; i < 4; ++i)
        sum += textureLod(_ShadowMap, vShadow + vec3((vec2(i & 1, i >> 1) - 0.5) * scales.y * 1.4, 0.0), 0.0);
    return sum * 0.25;
#else
    return textureLod(_ShadowMap, vShadow, 0.0);
#endif
}

vec3 Light() {
#if CROWD
    // The atlas holds positions alone, so a face's normal comes from its slope on the screen.
    vec3 normal = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    vec3 light = Ambient(normal) + sunLight.rgb * Sun(normal) + 0.05;
#elif NIGHT
    vec3 light = vLight.rgb + sunLight.rgb * vLight.a * mix(Sunlit(), 1.0, night.w * 0.65);
#else
    vec3 light = vLight.rgb + sunLight.rgb * vLight.a * Sunlit();
#endif
#if NIGHT
    light *= NightTint();
#endif
    return mix(light, vec3(1.0), vGlow);
}

void main() {
#if !DEPTH_ONLY
    result = vColor;
#if TEXTURED
    result *= texture(_MainTex, vUv);
#endif
#if LIT
    result.rgb *= Light();
#elif NIGHT
    result.rgb *= NightTint();
#endif
#if EMISSIVE
    result.rgb += _EmissionColor.rgb * texture(_EmissionMap, vEmissionUv).rgb;
#endif
#endif
}
)";

// Mask 5 gives LIT 1, CROWD 0, NIGHT 1 and 0 for the rest. The zeros are written out because GLSL
// does not take an undefined name in #if as 0.
std::string Prelude(unsigned features) {
    std::string prelude;
    for (const std::string name : kFeatureNames) {
        prelude += "#define " + name + (features & 1 ? " 1\n" : " 0\n");
        features >>= 1;
    }
    return prelude.append(kShared);
}

}  // namespace

void WorldShaders::SetFrame(const Frame& frame) const {
    // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which is where the next
    // call writes.
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

// The reference outlasts later calls, since a std::map does not move its entries as others are
// added.
const Program& WorldShaders::Use(unsigned features) {
    if (!programs.contains(features)) {
        const Program& program = programs.try_emplace(features, kVertex, kFragment, Prelude(features)).first->second;
        // glUniform1i writes to the current program, so this comes before the samplers are set.
        // They keep their units from then on; left at 0, the shadow sampler would share a unit
        // with samplers of another type, which GL does not allow at a draw.
        program.Use();
        program.BindBlock("Frame", kFrameBinding);
        for (int unit = 0; unit < Engine::Count(kSamplerNames); ++unit)
            glUniform1i(program.Uniform(kSamplerNames[unit]), unit);
    }
    const Program& program = programs.at(features);
    program.Use();
    return program;
}

}  // namespace Platform
