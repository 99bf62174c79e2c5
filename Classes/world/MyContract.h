#pragma once

class b2Fixture;

/// One stone touching one target during a physics step, as the contact listener records it: a
/// plain pair of fixtures, copied by value. Neither is owned; both live until the world layer's
/// destroy list removes their bodies, after the records have been resolved.
struct MyContract {
    /// Fixture of the static body that was touched.
    b2Fixture* targetFixture = nullptr;
    /// Fixture of the dynamic stone that touched it.
    b2Fixture* stoneFixture = nullptr;
};
