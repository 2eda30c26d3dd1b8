#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Engine
{

enum class Shading
{
    Lit,       // vertex colours under the soft light, with a highlight
    Patterned, // the same, times the texture laid over the world from above
    Unlit,     // vertex colours as they are
    Floor,     // the texture, laid over the world from above so that neighbours join up; times `accent` in shadow
    Water,     // the texture's alpha, drifting and swaying, in `accent` over `color`
    Surf,      // foam that laps where the vertices' alpha is 1, over shallows in `accent` that fade into `color`
               // towards 0; it covers what lies below, so blend it `Lighter` and give `color` the water's
};

// How a transparent mesh meets what is already drawn.
enum class Blend
{
    Over,    // by the vertices' alpha
    Lighter, // the lighter of the two is kept, in each of red, green and blue
};

// The stages of a frame, in order. A `GroundOpening` is cut after the water, into whatever floor was drawn.
enum class DrawStage
{
    Floor,         // level with y = 0
    Water,         // below the floor
    InsideOpening, // seen through an opening only; must not overlap itself
    AroundOpening, // seen near an opening, and only where there is floor
    Scenery,       // stands on or beside the floor, and is never cut
    Things,        // may sink into an opening, where they darken
};

struct Material;
using MaterialPtr = std::shared_ptr<const Material>;

// How a mesh is coloured, and when it is drawn.
struct Material
{
    Shading shading = Shading::Lit;
    Blend blend = Blend::Over; // when transparent
    DrawStage stage = DrawStage::Things;
    bool transparent = false; // unlit or surf: blends as `blend` says, after the solid meshes of its stage
    Color color = kWhite;
    Color accent = kWhite;
    TexturePtr texture;
    float textureSize = 1.f; // world units after which the texture repeats

    static MaterialPtr Create(Material material) { return std::make_shared<const Material>(std::move(material)); }

    // Lit, solid and white.
    static const MaterialPtr& Default()
    {
        static const MaterialPtr kDefault = Create({});
        return kDefault;
    }
};

} // namespace Engine
