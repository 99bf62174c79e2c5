#include "Classes/world/MyContractListener.h"

// Nothing in the level yet is both a stone and a target, so there is nothing to record or veto.
void MyContractListener::BeginContact(b2Contact* /*contact*/) {}

void MyContractListener::EndContact(b2Contact* /*contact*/) {}

void MyContractListener::PreSolve(b2Contact* /*contact*/, const b2Manifold* /*oldManifold*/) {}
