#pragma once

struct LintContext;

/// Every level map the manifest names (maps/scheme%d/map%d_%d.tmx; map0_0 is the gold map) and
/// the wave script the level catalogue pairs with it: the groups, objects and tile layer the
/// level loads, roads of two waypoints or more, doors that lead to doors of the map, props the
/// level knows, a gold map's type and time limit, waves of known enemies on roads with waypoints.
void checkLevels(LintContext& context);
