// The profile store: loaded from the writable directory, read with every type, changed and
// written back.
#include <cstddef>
#include <cstdint>

#include "engine/io/UserDefault.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::fuzz::FuzzInput::write(data, size, "UserDefault.json");
    eng::UserDefault& store = eng::UserDefault::shared();
    store.reload();
    for (const char* key : {"gold", "mute", "level", "name"}) {
        store.getIntegerForKey(key, 0);
        store.getBoolForKey(key, false);
        store.getFloatForKey(key, 0);
        store.getDoubleForKey(key, 0);
        store.getStringForKey(key, "");
    }
    store.setIntegerForKey("gold", 1);
    store.flush();
    vorn::fuzz::FuzzInput::reset();
    return 0;
}
