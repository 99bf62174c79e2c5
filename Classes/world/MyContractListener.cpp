/*
 * Filters the contacts Box2D reports during a step down to a dynamic fixture against a static one.
 * BeginContact stores stone hits in m_contacts for reading after the step, while PreSolve looks at
 * both entities and decides whether the solver may push them apart.
 */
#include "Classes/world/MyContractListener.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "Classes/objects/GearEnity.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/SoundConfig.h"

namespace {

void playSound(EFFECT_TAG tag) {
    if (SoundConfig* sounds = GameDirector::sharedDirector()->getSoundConfig()) sounds->play_effect(tag);
}

bool isPiercing(int skill) { return skill >= BULLET_SKILL_CHUANTOU && skill <= BULLET_SKILL_CHUANTOU_CHIXU; }

// The two fixtures of a contact as (moving, still) when exactly that pair is dynamic on static.
bool dynamicOnStatic(b2Contact& contact, b2Fixture*& moving, b2Fixture*& still) {
    b2Fixture* a = contact.GetFixtureA();
    b2Fixture* b = contact.GetFixtureB();
    // Box2D may report the pair either way round, so a static A is swapped into second place. Two
    // static bodies or a kinematic one then fail the next test, and the outputs stay untouched.
    if (a->GetBody()->GetType() == b2_staticBody) std::swap(a, b);
    if (a->GetBody()->GetType() != b2_dynamicBody || b->GetBody()->GetType() != b2_staticBody) return false;
    moving = a;
    still = b;
    return true;
}

}  // namespace

void MyContractListener::BeginContact(b2Contact* contact) {
    playSound(EFFECT_HIT);
    b2Fixture* stone = nullptr;
    b2Fixture* target = nullptr;
    if (!dynamicOnStatic(*contact, stone, target)) return;
    GearEnity* entity = GearEnityLink::of(*stone->GetBody());
    if (entity && entity->getUserInfo().kind == USERINFO_STONE) m_contacts.push_back(MyContract{target, stone});
}

void MyContractListener::EndContact(b2Contact* /*contact*/) { m_contacts.clear(); }

void MyContractListener::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    b2Fixture* moving = nullptr;
    b2Fixture* still = nullptr;
    if (!dynamicOnStatic(*contact, moving, still)) return;
    GearEnity* mover = GearEnityLink::of(*moving->GetBody());
    GearEnity* target = GearEnityLink::of(*still->GetBody());
    if (!mover || !target) return;
    const bool piercing = isPiercing(mover->getUserInfo().bulletInfo.skill);
    const bool wall = target->getUserInfo().kind == USERINFO_WALL;
    // Box2D enables a contact again at its next update, so this is decided anew each step. A
    // piercing stone on a shootable prop passes through; on a shootable wall it stays enabled and
    // sounds.
    if (!target->getCanShoot() || (piercing && !wall))
        contact->SetEnabled(false);
    else if (piercing)
        playSound(EFFECT_BOUNCEOUT);
}
