#include "engine/physics/simulation/contact_finder.h"

#include "engine/physics/simulation/rim_passage.h"
#include "engine/physics/simulation/well_contacts.h"

#include <algorithm>

namespace Engine::Simulation
{
namespace
{
constexpr float kRecovery = 0.4f;      // more makes heaps shiver
constexpr float kWellRecovery = 0.9f;  // a moving rim overlaps anew at every step, so it cannot take its time
constexpr float kSamePointArm = 0.08f; // units a contact point can wander in a step and keep its impulse

Contact Between(const Fixture& a, size_t pieceA, const Fixture& b, size_t pieceB)
{
    return {{a.id, b.id, pieceA, pieceB}, a.body, b.body, std::min(a.friction, b.friction), kRecovery, false, {}, 0};
}

const Contact::Key& KeyOf(const Contact* contact)
{
    return contact->key;
}
} // namespace

void ContactFinder::BeginStep(float deltaTime)
{
    m_DeltaTime = deltaTime;
    m_Previous.swap(m_Contacts);
    m_Contacts.clear();
    m_PreviousByKey.clear();
    for (const Contact& contact : m_Previous)
        m_PreviousByKey.push_back(&contact);
    std::ranges::sort(m_PreviousByKey, {}, KeyOf);
}

// A falling body gets its contacts a step early, so it stops on a surface and not inside it. Sideways motion does
// not: it would catch on the seams of the ground.
std::span<const Contact> ContactFinder::Collide(const Fixture& a, const Fixture& b)
{
    const size_t first = m_Contacts.size();
    const float fall = std::abs(a.body->velocity.y - b.body->velocity.y) * m_DeltaTime;
    for (size_t piece = 0; piece < a.solid->pieces.size(); ++piece)
    {
        if (b.solid->well)
            CollideWithWell(a, piece, b, fall);
        else
            CollideWithPieces(a, piece, b, fall);
    }
    return std::span(m_Contacts).subspan(first);
}

void ContactFinder::CollideWithPieces(const Fixture& a, size_t piece, const Fixture& b, float fall)
{
    const PlacedConvex mine{a.solid->pieces[piece], a.pose};
    for (size_t other = 0; other < b.solid->pieces.size(); ++other)
    {
        const PlacedConvex theirs{b.solid->pieces[other], b.pose};
        const auto nearest = FindProximity(mine, theirs, kTouchDistance + fall);
        if (!nearest)
            continue;
        const float reach = kTouchDistance + fall * std::abs(nearest->normal.y);
        // The far side of a tilted face counts early too, or a body would rock from edge to edge.
        const float swing = glm::length(a.body->angularVelocity) * a.body->reach * m_DeltaTime;
        if (nearest->distance <= reach)
            Add(Between(a, piece, b, other), FindContactPatch(mine, theirs, *nearest, reach + swing));
    }
}

// Only the wall moves with the well, and it has no friction: it sweeps things along but never holds them up. Were
// the top and the rim to move too, they would drag along or fling whatever is too big to fall in.
void ContactFinder::CollideWithWell(const Fixture& a, size_t piece, const Fixture& b, float fall)
{
    const WellContacts found = FindWellContacts({a.solid->pieces[piece], a.pose}, b.pose.position,
                                                b.solid->well->radius, kTouchDistance + fall);
    if (!found.rim.empty() && !std::exchange(a.body->isOnRim, true))
        a.body->shift = WayForRim(a, b, found.rim, b.body->velocity * m_DeltaTime);

    const auto add = [&](size_t surface, const ContactPatch& patch, float grip, bool isStill) {
        Contact contact = Between(a, piece, b, surface);
        contact.friction *= grip;
        contact.recovery = kWellRecovery;
        contact.ignoresMotion = isStill;
        Add(contact, patch);
    };
    constexpr float kRimGrip = 0.2f; // with more, things that only just fit jam in the opening
    add(0, found.top, 1.f, true);
    add(1, found.rim, kRimGrip, true);
    add(2, found.wall, 0.f, false);
}

void ContactFinder::Add(Contact contact, const ContactPatch& patch)
{
    if (patch.empty())
        return;

    // A kinematic body already stands where this step takes it; the solver wants the gap before the move.
    const bool hasMoved = contact.b->motion == Motion::Kinematic && !contact.ignoresMotion;
    const Vec3 center = contact.a->worldCenter();
    for (Proximity where : patch.points())
    {
        where.distance += glm::dot(contact.a->shift, where.normal);
        if (hasMoved)
            where.distance += glm::dot(contact.b->velocity, where.normal) * m_DeltaTime;
        contact.storage[contact.count++] = {where, where.point - center};
    }
    ReuseImpulses(contact);
    m_Contacts.push_back(contact);
}

// Each old impulse goes to the nearest new point, so the patch carries the same load when its points change.
void ContactFinder::ReuseImpulses(Contact& contact) const
{
    const auto previous = std::ranges::lower_bound(m_PreviousByKey, contact.key, {}, KeyOf);
    if (previous == m_PreviousByKey.end() || (*previous)->key != contact.key)
        return;

    for (const Contact::Point& old : (*previous)->points())
    {
        const auto gap = [&](const Contact::Point& point) { return glm::distance(point.arm, old.arm); };
        const std::span<Contact::Point> points = contact.points();
        Contact::Point& nearest = *std::ranges::min_element(points, {}, gap);
        if (gap(nearest) < kSamePointArm + contact.a->reach / 2)
            nearest.impulse += old.impulse;
    }
}
} // namespace Engine::Simulation
