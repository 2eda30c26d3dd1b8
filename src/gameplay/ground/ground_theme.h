#pragma once

#include "core/prelude.h"
#include "engine/mesh/mesh_recipe.h"
#include "engine/records/asset.h"
#include "engine/records/record.h"

namespace Vexlo
{

// The look of an island, as a file in assets/themes/ gives it. Pictures are named as sprites, and repeat.
struct GroundTheme
{
    std::string themeId;
    std::string floor;   // covers two cells each way
    std::string border;  // covers one cell each way, and colours the border from above
    std::string ripples; // covers four cells each way; only its alpha counts
    Color shadow;        // multiplies the floor under things
    Color edgeShade;     // on the floor at the border's foot
    Color cliff;         // from under the border...
    Color cliffFoot;     // ...down to the sea
    Color post;          // at the inner corners
    Color shallows;      // fades out from the shore into `water`, and must be lighter than it in red, green and blue
    Color water;
    Color crests;                  // of the ripples; the alpha is their strength
    std::vector<MeshRecipe> props; // stand in the sea along the shore; at most 0.8 from their origin
    RECORD(GroundTheme, themeId, floor, border, ripples, shadow, edgeShade, cliff, cliffFoot, post, shallows, water,
           crests, props)

    void Validate() const
    {
        Require(shallows.r > water.r && shallows.g > water.g && shallows.b > water.b, "shallows",
                fmt::format("must be lighter than water in red, green and blue, in the theme \"{}\"", themeId));
    }
};

} // namespace Vexlo
