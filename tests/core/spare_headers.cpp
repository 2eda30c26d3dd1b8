// Nothing in the game uses these records and components. They are included here so that they keep compiling.
#include "core/framework/empty_templates.h"
#include "core/screens/banner_ads.h"
#include "gameplay/ground/ground_inner_corner_collider.h"
#include "gameplay/hole/hole_ground.h"
#include "gameplay/hud/objective_bar_ui.h"
#include "gameplay/level/level_object.h"
#include "gameplay/prototype/falling_item_list.h"
#include "gameplay/prototype/level_definition.h"
