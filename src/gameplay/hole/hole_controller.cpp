#include "gameplay/hole/hole_controller.h"

#include "engine/canvas/joystick.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/hole/hole.h"
#include "gameplay/hole/hole_transformer.h"
#include "gameplay/level/level_controller.h"

namespace Vexlo
{

void HoleController::OnCreate()
{
    m_Hole = object().Get<Hole>();
}

void HoleController::OnUpdate()
{
    const LevelController* level = Pool::Find<LevelController>();
    if (level && level->CurrentState() == LevelController::State::Lose)
        return Move(Vec2(0.f));

    object().SetPosition(transformer->object().position());
    const Joystick* stick = Pool::Find<Joystick>();
    const Vec2 input = stick ? stick->Direction() : Vec2(0.f);
    PointArrow(input);
    Move(Normalized(input));
}

// Aimed at where the movement body will be after this same step. At where it is now, the opening that items feel
// would trail the one that is seen, and they would hang in its wall.
void HoleController::OnFixedUpdate()
{
    rb->MovePosition(transformer->NextPosition());
}

void HoleController::PointArrow(const Vec2& input)
{
    const bool isPushed = input != Vec2(0.f);
    direction->SetActive(isPushed);
    if (isPushed)
        direction->SetLocalEulerAngles({0.f, 0.f, glm::degrees(std::atan2(input.y, input.x)) - 90.f});
}

void HoleController::Move(const Vec2& heading)
{
    transformer->Move((kRight * heading.x + kForward * heading.y) * m_Hole->Speed());
}

void HoleController::SetPosition(const Vec3& position)
{
    transformer->rb->SetPosition(position);
    rb->SetPosition(position);
}

void HoleController::SetScale(float scale)
{
    transformer->object().SetLocalScale(scale);
}

} // namespace Vexlo
