/*
 * Shows a one-shot ring that scales in or out and then removes itself from its parent. The type
 * given at creation picks the direction, and the callback ending each sequence does the removal.
 */
#include "Classes/shot/PullingCircle.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

constexpr char kRingFrame[] = "stone_pulling_circle.png";

}  // namespace

PullingCircle* PullingCircle::createPullingCircle(int type) {
    auto* ring = new PullingCircle();
    if (!ring->n_init(type)) {
        ring->release();
        return nullptr;
    }
    ring->autorelease();
    return ring;
}

bool PullingCircle::n_init(int type) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().spriteFrameByName(kRingFrame);
    if (!frame || !init()) return false;
    setDisplayFrame(frame);
    // Type 1 starts wide and shrinks to 0, type 2 does the reverse; any other value gives a still
    // ring that no callback removes.
    if (type == 1) runToBigCircleAction();
    if (type == 2) runToSmallCircleAction();
    return true;
}

// The charge ring: it closes in on the stone and is gone.
void PullingCircle::runToBigCircleAction() {
    setScale(kWideScale);
    runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kMoveSeconds, 0), eng::CallFunc::create([this] { small_callback(); })}));
}

// The shock ring: it opens out from the blast and is gone.
void PullingCircle::runToSmallCircleAction() {
    setScale(0);
    runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kMoveSeconds, kWideScale), eng::CallFunc::create([this] { big_callback(); })}));
}

void PullingCircle::small_callback() {
    // Undoes the final scale of 0 before the removal, which may drop the last reference to the
    // ring.
    setScale(1.0f);
    removeFromParentAndCleanup(true);
}

void PullingCircle::big_callback() { removeFromParentAndCleanup(true); }
