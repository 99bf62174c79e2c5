/*
 * Hands callers the version text compiled in.
 */
#include "Classes/GameVersion.h"

// The build must define VORN_VERSION as a string.
const char* gameVersion() { return VORN_VERSION; }
