#include "engine/physics/core/link.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/physics/core/solid.h"

namespace engine::physics {
namespace {

constexpr btScalar kCentreTolerance = 1e-6;
/// Share of a gap at the pivot that one step closes.
constexpr btScalar kPivotStiffness = 0.35;
/// How a hinge meets its limits: over the whole of its range, undoing this share of an overshoot a step, and
/// without bouncing back.
constexpr btScalar kHingeLimitSoftness = 1;
constexpr btScalar kHingeLimitRecovery = 0.3;
constexpr btScalar kHingeLimitBounce = 0;

/// Resists any turning of two bodies against each other, up to a torque. It is what lets a ragdoll lie still.
class TurningFriction : public btTypedConstraint {
public:
    TurningFriction(btRigidBody& a, btRigidBody& b, btScalar torque)
        : btTypedConstraint(GEAR_CONSTRAINT_TYPE, a, b), torque_(torque) {}

    void getInfo1(btConstraintInfo1* info) override { *info = {3, 3}; }

    void getInfo2(btConstraintInfo2* info) override {
        for (int axis = 0; axis < 3; ++axis) {
            const int row = axis * info->rowskip;
            info->m_J1angularAxis[row + axis] = 1;
            info->m_J2angularAxis[row + axis] = -1;
            info->m_upperLimit[row] = torque_ / info->fps;
            info->m_lowerLimit[row] = -info->m_upperLimit[row];
        }
    }

    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    btScalar torque_;
};

btVector3 CentreOfMass(const Solid* solid) {
    return solid ? solid->Origin().invXform(solid->Rigid().getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

}  // namespace

Link::Link(Solid& own, Solid* other, const LinkSettings& settings) : own_(own), other_(other), settings_(settings) {}
Link::~Link() = default;

void Link::Prepare(btRigidBody& scenery, std::vector<btTypedConstraint*>& constraints) {
    // The library's frames are relative to the centres of mass, which shift when colliders come and go.
    if (!hold_ || builtForCentres_[0].distance(CentreOfMass(&own_)) > kCentreTolerance ||
        builtForCentres_[1].distance(CentreOfMass(other_)) > kCentreTolerance) {
        Build(other_ ? other_->Rigid() : scenery);
    }
    if (friction_) constraints.push_back(friction_.get());
    constraints.push_back(hold_.get());
}

void Link::Build(btRigidBody& otherRigid) {
    builtForCentres_[0] = CentreOfMass(&own_);
    builtForCentres_[1] = CentreOfMass(other_);
    const btTransform own(settings_.OwnFrame.getBasis(), settings_.OwnFrame.getOrigin() - builtForCentres_[0]);
    const btTransform other(settings_.OtherFrame.getBasis(), settings_.OtherFrame.getOrigin() - builtForCentres_[1]);

    if (settings_.Type == LinkSettings::Kind::Hinge) {
        const btTransform zAlongX(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
        auto hinge = std::make_unique<btHingeConstraint>(own_.Rigid(), otherRigid, own * zAlongX, other * zAlongX);
        if (settings_.Twist) {
            hinge->setLimit(settings_.Twist->Min, settings_.Twist->Max, kHingeLimitSoftness, kHingeLimitRecovery,
                            kHingeLimitBounce);
        }
        hinge->setParam(BT_CONSTRAINT_ERP, kPivotStiffness);
        hold_ = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(otherRigid, own_.Rigid(), other, own);
        cone->setLimit(settings_.Swing, settings_.Swing, settings_.Twist ? settings_.Twist->Max : SIMD_PI);
        cone->setParam(BT_CONSTRAINT_ERP, kPivotStiffness, 0);
        hold_ = std::move(cone);
    }
    if (settings_.Friction > 0) {
        friction_ = std::make_unique<TurningFriction>(own_.Rigid(), otherRigid, settings_.Friction);
    }
}

}  // namespace engine::physics
