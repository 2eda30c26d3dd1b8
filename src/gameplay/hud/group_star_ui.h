#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/image.h"

namespace Vexlo
{

class StarUI : public _BaseBehaviour
{
public:
    Ref<Image> imgStar;

    void SetActiveStar(bool isActive) { imgStar->object().SetActive(isActive); }
};

// A row of stars, of which the first few are lit.
class GroupStarUI : public _BaseBehaviour
{
public:
    std::vector<Ref<StarUI>> stars;

    void SetNumberStar(int newNumber)
    {
        for (int i = 0; i < std::ssize(stars); ++i)
            stars[i]->SetActiveStar(i < newNumber);
    }

    void DeActiveAllStar() { SetNumberStar(0); }
};

} // namespace Vexlo
