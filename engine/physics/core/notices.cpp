/*
 * Turns the touches of a step into hook calls, in two passes. The first reads pairs and manifolds
 * and copies what each receiver needs into notices; the second sends them. No pair is read once
 * sending starts, so a hook may remove colliders or bodies without upsetting the notices still
 * waiting.
 */
#include "engine/physics/core/notices.h"

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/core/conversions.h"
#include "engine/physics/core/solid.h"
#include "engine/scene/hooks.h"

namespace engine::physics {
namespace {

constexpr std::array kTriggerHooks{Hook::TriggerEnter, Hook::TriggerStay, Hook::TriggerExit};
constexpr std::array kContactHooks{Hook::ContactEnter, Hook::ContactStay, Hook::ContactExit};

/// One call to make, which holds nothing that an earlier call could invalidate.
struct Notice {
    Ref<Object> Receiver;
    Ref<Collider> Own;
    Hook Kind;
    bool IsTrigger;
    Contact Details;
};

btVector3 VelocityOf(const Volume& volume) {
    return volume.Carrier ? volume.Carrier->VelocityBeforeSolving() : btVector3(0, 0, 0);
}

btVector3 SpinOf(const Volume& volume) {
    return volume.Carrier ? volume.Carrier->SpinBeforeSolving() : btVector3(0, 0, 0);
}

Contact ContactFor(const Pair& pair, const Volume& own) {
    const Volume& other = pair.OtherThan(own);
    Contact contact{other.Owner, other.Carrier ? other.Carrier->Owner : nullptr};
    contact.RelativeVelocity = FromBullet(VelocityOf(other) - VelocityOf(own));
    contact.RelativeAngularVelocity = FromBullet(SpinOf(other) - SpinOf(own));
    // Without a touch there are no points to read and there may be no manifold, so points and
    // impulse stay empty.
    if (!pair.Touching) return contact;

    const bool firstIsA = pair.Manifold->getBody0() == &pair.First->Carrier->Rigid();
    // The library's normal points towards body A, so it keeps its sign when own is A. If First is
    // A and own is Second, the comparison fails and the factor is -1.
    const float towardsOwn = firstIsA == (&own == pair.First) ? 1 : -1;
    btScalar hardest = 0;
    for (int i = 0; i < pair.Manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = pair.Manifold->getContactPoint(i);
        const Vec3 normal = FromBullet(point.m_normalWorldOnB) * towardsOwn;
        contact.Points.push_back({FromBullet(point.getPositionWorldOnB()), normal});
        contact.Impulse += normal * static_cast<float>(point.getAppliedImpulse());
        // Keeps the hardest point in front. Impulses of 2, 5 and 3 put 2 there first, then 5, and
        // 3 stays behind.
        if (point.getAppliedImpulse() > hardest) {
            hardest = point.getAppliedImpulse();
            std::swap(contact.Points.front(), contact.Points.back());
        }
    }
    return contact;
}

void AddNotices(const Touch& touch, const Volume& own, std::vector<Notice>& notices) {
    Object& colliderHost = own.Owner->Host();
    Object& bodyHost = own.Carrier ? own.Carrier->Owner->Host() : colliderHost;
    const auto phase = static_cast<size_t>(touch.When);

    if (!touch.Pair->IsTrigger) {
        // Asked first, so that contact details are not gathered for a host that does not want
        // them.
        if (!Hooks::IsWanted(bodyHost, kContactHooks[phase])) return;
        notices.push_back({bodyHost, own.Owner, kContactHooks[phase], false, ContactFor(*touch.Pair, own)});
        return;
    }
    // Triggers go to the collider's host and also to the body's when that is another object, while
    // contacts go to the body's host alone.
    const auto tell = [&](Object& receiver) {
        if (!Hooks::IsWanted(receiver, kTriggerHooks[phase])) return;
        notices.push_back({receiver, own.Owner, kTriggerHooks[phase], true, {touch.Pair->OtherThan(own).Owner}});
    };
    tell(colliderHost);
    if (&bodyHost != &colliderHost) tell(bodyHost);
}

void Send(const Notice& notice) {
    const Ref<Collider>& other = notice.Details.Other;
    if (!notice.Receiver || !notice.Own || !notice.Own->IsLive() || !other) return;
    if (!notice.IsTrigger) {
        Hooks::SendContact(*notice.Receiver, notice.Kind, notice.Details);
    } else if (other->IsLive() || notice.Kind != Hook::TriggerStay) {
        // If an earlier hook has left the other collider no longer live, Stay is dropped but Enter
        // and Exit still go out.
        Hooks::SendTrigger(*notice.Receiver, notice.Kind, *other);
    }
}

}  // namespace

void SendNotices(std::span<const Touch> touches) {
    std::vector<Notice> notices;
    for (const Touch& touch : touches) {
        AddNotices(touch, *touch.Pair->First, notices);
        AddNotices(touch, *touch.Pair->Second, notices);
    }
    for (const Notice& notice : notices) Send(notice);
}

}  // namespace engine::physics
