#include "engine/render/gl/shaders.h"

#include "engine/render/lighting.h"

#include <fmt/format.h>

namespace Engine::Shaders
{
namespace
{

// Light is worked out at the vertices: without a GPU, lighting each pixel makes a crowded frame a third longer.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aNormal;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aRowX;
layout(location = 5) in vec4 aRowY;
layout(location = 6) in vec4 aRowZ;
layout(location = 7) in mat3 aNormalTurn;
uniform mat4 uWorldToClip;
uniform vec4 uColor;
uniform float uTextureSize;
uniform float uDarkDepth;
uniform vec3 uGlintX;
uniform vec3 uGlintY;
out vec4 vColor;
out vec2 vUv;
out vec2 vOffGlint;

// The alpha becomes the strength of the highlight.
vec4 Light(vec3 color, vec3 normal, float height)
{
    float sun = max((dot(normal, kTowardSun) + kWrap) / (1.0 + kWrap), 0.0);
    vec3 light = mix(kBounce, kSky, normal.y * 0.5 + 0.5) + kSun * sun;
    // Less light reaches the foot of a thing, and less and less what sinks below the floor.
    float reached = clamp(0.88 + 0.5 * height, 0.88, 1.0) * clamp(1.0 + height / uDarkDepth, 0.0, 1.0);
    return vec4(color * light, kHighlight) * reached;
}

void main()
{
    vec3 world = vec4(aPosition, 1.0) * mat3x4(aRowX, aRowY, aRowZ);
    gl_Position = uWorldToClip * vec4(world, 1.0);
    vUv = vec2(world.x, -world.z) / uTextureSize;
    vColor = aColor * aTint * uColor;
    if (kIsLit)
    {
        vec3 normal = normalize(aNormal * aNormalTurn);
        vColor = Light(vColor.rgb, normal, world.y);
        vOffGlint = vec2(dot(normal, uGlintX), dot(normal, uGlintY)) / kHighlightSize;
    }
})";

// `vOffGlint` is how far the surface is tilted from mirroring the sun. It blends evenly across a triangle, so the
// highlight is round even on a coarse mesh.
constexpr const char* kLitFragment = R"(
in vec4 vColor;
in vec2 vUv;
in vec2 vOffGlint;
uniform sampler2D uPicture;
out vec4 oColor;

void main()
{
    vec3 color = kIsPatterned ? vColor.rgb * texture(uPicture, vUv).rgb : vColor.rgb;
    float glint = max(1.0 - dot(vOffGlint, vOffGlint), 0.0);
    oColor = vec4(color + glint * glint * glint * vColor.a, 1.0);
})";

constexpr const char* kUnlitFragment = R"(
in vec4 vColor;
out vec4 oColor;

void main()
{
    oColor = vec4(vColor.rgb, 1.0) * vColor.a;
})";

constexpr const char* kFloorFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uPicture;
uniform sampler2D uShadows;
uniform vec2 uScreenSize;
uniform vec4 uAccent;
out vec4 oColor;

void main()
{
    float shadow = textureLod(uShadows, gl_FragCoord.xy / uScreenSize, 0.0).r;
    oColor = vec4(vColor.rgb * texture(uPicture, vUv).rgb * mix(vec3(1.0), uAccent.rgb, shadow), 1.0);
})";

// `uPhase` runs from 0 to 1 and starts again, so every motion makes a whole number of rounds in that time.
constexpr const char* kWaterFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec4 uAccent;
uniform float uPhase;
out vec4 oColor;

void main()
{
    vec2 swell = sin(vec2(vUv.y * 11.0 + vUv.x * 3.0, vUv.x * 8.0 - vUv.y * 4.0) + uPhase * 6.2831853 * vec2(22.0, 17.0));
    float crests = texture(uPicture, vUv + 0.018 * swell + uPhase * vec2(1.0, -1.0)).a;
    float height = (swell.x + swell.y) * 0.25 + 0.5;
    oColor = vec4(mix(vColor.rgb, uAccent.rgb, (crests * (0.15 + height) + 0.12 * height) * uAccent.a), 1.0);
})";

// A scalloped hem of foam and, further out, a thin broken line. The waves run across both axes, so that a shore
// wavers whichever way it lies. It is the whole colour of the water there, and its material keeps the lighter of it and
// what lies below: so where the shallows of two shores meet, the nearer shore's are seen, and they do not add up.
constexpr const char* kSurfFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform vec4 uAccent;
uniform float uPhase;
out vec4 oColor;

void main()
{
    float offshore = 1.0 - vColor.a;
    vec3 along = vUv * mat3x2(1.3, 1.1, 3.1, -3.5, -2.0, 2.3);
    vec3 waves = sin(along + uPhase * 6.2831853 * vec3(27.0, 19.0, 13.0));
    float hem = 0.1 + 0.028 * waves.x + 0.018 * waves.y;
    float foam = (1.0 - smoothstep(hem - 0.025, hem + 0.015, offshore)) * (0.95 - 2.5 * offshore);
    float fromLine = abs(offshore - hem - 0.13 - 0.02 * waves.z);
    foam += 0.55 * smoothstep(-0.6, 0.5, waves.z) * (1.0 - smoothstep(0.004, 0.026, fromLine));
    vec3 shallows = mix(vColor.rgb, uAccent.rgb, uAccent.a * vColor.a * vColor.a);
    oColor = vec4(mix(shallows, vec3(1.0), foam), 1.0);
})";

constexpr const char* kListVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uToClip;
out vec4 vColor;
out vec2 vUv;

void main()
{
    vColor = aColor;
    vUv = aUv;
    gl_Position = uToClip * vec4(aPosition, 1.0);
})";

constexpr const char* kListFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 oColor;

void main()
{
    oColor = texture(uPicture, vUv) * vColor;
})";

constexpr const char* kShadowFragment = R"(
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;

void main()
{
    oColor = vColor * (1.0 - smoothstep(0.25, 0.5, distance(vUv, vec2(0.5))));
})";

// One triangle that covers the screen.
constexpr const char* kScreenVertex = R"(
void main()
{
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// Finds where the brightness steps between neighbours, and which way that edge runs. It then walks along the edge
// to both of its ends, or as far as it may: where the pixel lies along a stair-step tells how much of the pixel
// across the edge to blend in, as coverage would. A pixel that stands out from all its neighbours, too small to have
// an edge, is blended toward them a little. Every pixel is painted, those off the edges as they are.
//
// Without a GPU each block of pixels runs the whole shader, whatever its branches, and every read of the picture
// costs, a bilinear one the more. So the first reads on each side of the edge and the blend with the pixel across are
// worked out from the neighbours already read, and the walk's length is a uniform: a constant would have the walk
// unrolled, and every pixel would pay for all its steps.
constexpr const char* kEdgeFilterFragment = R"(
uniform sampler2D uPicture;
out vec4 oColor;

const float kLeastContrast = 0.0312;   // brightness steps smaller than this are left alone,
const float kLeastShare = 0.125;       // and those smaller than this share of the brightest neighbour
const float kLoneBlend = 0.75;         // at most, for a pixel unlike all its neighbours
const float kStride[10] = float[](1.0, 1.5, 2.0, 2.0, 2.0, 2.0, 2.0, 4.0, 4.0, 8.0); // pixels
uniform int uWalkSteps;                // as many as those

float Brightness(vec3 color)
{
    return dot(color, vec3(0.299, 0.587, 0.114));
}

float BrightnessAt(vec2 at)
{
    return Brightness(textureLod(uPicture, at, 0.0).rgb);
}

ivec2 texel; // this pixel's
ivec2 last;  // the last texel of the picture

// A neighbour's own value, unfiltered, which costs less.
vec3 Near(int right, int up)
{
    return texelFetch(uPicture, clamp(texel + ivec2(right, up), ivec2(0), last), 0).rgb;
}

void main()
{
    texel = ivec2(gl_FragCoord.xy);
    last = textureSize(uPicture, 0) - 1;
    vec2 pixel = 1.0 / vec2(last + 1);
    vec2 uv = gl_FragCoord.xy * pixel;
    vec3 here = Near(0, 0), up = Near(0, 1), down = Near(0, -1), right = Near(1, 0), left = Near(-1, 0);
    float m = Brightness(here);
    float n = Brightness(up), s = Brightness(down), e = Brightness(right), w = Brightness(left);
    float brightest = max(m, max(max(n, s), max(e, w)));
    float contrast = brightest - min(m, min(min(n, s), min(e, w)));
    bool isOnEdge = contrast >= max(kLeastContrast, kLeastShare * brightest);
    float ne = Brightness(Near(1, 1)), nw = Brightness(Near(-1, 1));
    float se = Brightness(Near(1, -1)), sw = Brightness(Near(-1, -1));

    // An edge that runs along the rows changes most from row to row.
    float betweenRows = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float betweenColumns = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool alongRows = betweenRows >= betweenColumns;
    vec2 along = alongRows ? vec2(pixel.x, 0.0) : vec2(0.0, pixel.y);
    vec2 across = alongRows ? vec2(0.0, pixel.y) : vec2(pixel.x, 0.0);
    float before = alongRows ? s : w;
    float after = alongRows ? n : e;
    // The edge lies toward the neighbour that differs the more.
    bool isAfter = abs(before - m) < abs(after - m);
    across = isAfter ? across : -across;
    float beyond = isAfter ? after : before;
    vec3 beyondColor = alongRows ? (isAfter ? up : down) : (isAfter ? right : left);
    float onEdge = 0.5 * (m + beyond);
    // Off the edges the walk ends where it starts.
    float endsAt = isOnEdge ? 0.25 * abs(beyond - m) : 0.0;

    // Half a pixel across, on the edge itself, where the filtered texture reads `onEdge` for as long as it goes on.
    // The first reads, a pixel along, are halfway between two neighbours.
    vec2 back = uv + 0.5 * across - along;
    vec2 ahead = uv + 0.5 * across + along;
    float backBeside = alongRows ? (isAfter ? nw : sw) : (isAfter ? se : sw);
    float aheadBeside = alongRows ? (isAfter ? ne : se) : (isAfter ? ne : nw);
    float backEnd = 0.5 * ((alongRows ? w : s) + backBeside) - onEdge;
    float aheadEnd = 0.5 * ((alongRows ? e : n) + aheadBeside) - onEdge;
    for (int walked = 0; walked < uWalkSteps; ++walked)
    {
        bool isBackDone = abs(backEnd) >= endsAt;
        bool isAheadDone = abs(aheadEnd) >= endsAt;
        if (isBackDone && isAheadDone)
            break;
        if (!isBackDone)
        {
            back -= kStride[walked] * along;
            backEnd = BrightnessAt(back) - onEdge;
        }
        if (!isAheadDone)
        {
            ahead += kStride[walked] * along;
            aheadEnd = BrightnessAt(ahead) - onEdge;
        }
    }
    float toBack = dot(uv - back, along);
    float toAhead = dot(ahead - uv, along);
    float nearerEnd = toBack < toAhead ? backEnd : aheadEnd;
    // Only the half of the stair-step on this pixel's side of the nearer end is blended: at that end the edge turns
    // away from this pixel's brightness.
    bool isStep = (nearerEnd < 0.0) != (m < onEdge);
    float shift = isStep ? 0.5 - min(toBack, toAhead) / (toBack + toAhead) : 0.0;

    float around = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float lone = smoothstep(0.0, 1.0, clamp(abs(around - m) / contrast, 0.0, 1.0));
    shift = isOnEdge ? max(shift, lone * lone * kLoneBlend) : 0.0;
    oColor = vec4(mix(here, beyondColor, shift), 1.0);
})";

std::string Constant(const char* name, float value)
{
    return fmt::format("const float {} = {:f};\n", name, value);
}

std::string Constant(const char* name, const Vec3& value)
{
    return fmt::format("const vec3 {} = vec3({:f}, {:f}, {:f});\n", name, value.x, value.y, value.z);
}

std::string LightingConstants()
{
    using namespace Lighting;
    return Constant("kTowardSun", kTowardSun) + Constant("kSun", kSun) + Constant("kSky", kSky) +
           Constant("kBounce", kBounce) + Constant("kWrap", kWrap) + Constant("kHighlight", kHighlight) +
           Constant("kHighlightSize", kHighlightSize);
}

const char* MeshFragment(Shading shading)
{
    switch (shading)
    {
    case Shading::Unlit:
        return kUnlitFragment;
    case Shading::Floor:
        return kFloorFragment;
    case Shading::Water:
        return kWaterFragment;
    case Shading::Surf:
        return kSurfFragment;
    case Shading::Lit:
    case Shading::Patterned:
        break;
    }
    return kLitFragment;
}

} // namespace

ShaderSource ForMeshes(Shading shading)
{
    const bool isPatterned = shading == Shading::Patterned;
    const bool isLit = isPatterned || shading == Shading::Lit;
    const std::string choices = fmt::format("const bool kIsLit = {}, kIsPatterned = {};\n", isLit, isPatterned);
    return {choices + LightingConstants() + kMeshVertex, choices + MeshFragment(shading)};
}

ShaderSource ForDrawLists()
{
    return {kListVertex, kListFragment};
}

ShaderSource ForShadows()
{
    return {kListVertex, kShadowFragment};
}

ShaderSource ForEdgeFilter()
{
    return {kScreenVertex, kEdgeFilterFragment};
}

} // namespace Engine::Shaders
