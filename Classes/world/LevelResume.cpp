/*
 * Turns a level run into a JSON object of whole numbers, held as one profile string, and reads it
 * back with checks. Encoding, decoding and comparison walk the same field table. A read goes from
 * the profile string through decode to the match on chapter and level, and a failure at any step
 * gives an empty result.
 */
#include "Classes/world/LevelResume.h"

#include <nlohmann/json.hpp>

#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/base/Log.h"

// Lives in memory only: the stored point outlasts a restart of the game, the arming does not.
bool LevelResume::s_armed = false;

namespace {

// The fields by name, so that encoding and decoding walk one list.
struct Field {
    const char* name;
    int ResumePoint::*member;
};
// A member of ResumePoint left out here is neither saved nor compared. The names are the keys of
// the stored text, so adding or renaming one makes decode turn down points saved before.
constexpr Field kFields[] = {
    {"chapter", &ResumePoint::chapter},     {"level", &ResumePoint::level},
    {"wave", &ResumePoint::wave},           {"vornLife", &ResumePoint::vornLife},
    {"wallet", &ResumePoint::wallet},       {"levelGold", &ResumePoint::levelGold},
    {"shake", &ResumePoint::shakeItems},    {"heart", &ResumePoint::heartItems},
    {"ice", &ResumePoint::iceItems},        {"mystery", &ResumePoint::mysteryItems},
    {"leftSlot", &ResumePoint::leftSlot},   {"rightSlot", &ResumePoint::rightSlot},
};

GameProfileConfig profile() { return GameProfileConfig(); }

}  // namespace

bool ResumePoint::operator==(const ResumePoint& other) const {
    for (const Field& field : kFields)
        if (this->*field.member != other.*field.member) return false;
    return true;
}

std::string LevelResume::encode(const ResumePoint& point) {
    nlohmann::json object = nlohmann::json::object();
    for (const Field& field : kFields) object[field.name] = point.*field.member;
    return object.dump();
}

std::optional<ResumePoint> LevelResume::decode(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, which the object test
    // below turns away like an array or a bare number.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    ResumePoint point;
    for (const Field& field : kFields) {
        const auto value = object.find(field.name);
        // One missing key or a fraction such as 3.0 rejects the whole point; unknown extra keys
        // are ignored.
        if (value == object.end() || !value->is_number_integer()) return std::nullopt;
        point.*field.member = value->get<int>();
    }
    if (point.level < 1 || point.wave < 0 || point.vornLife < 1) return std::nullopt;
    return point;
}

void LevelResume::save(const ResumePoint& point) {
    profile().setStringByTag(ProfileKeys::kResumeRun.name, encode(point));
}

std::optional<ResumePoint> LevelResume::stored() {
    const std::string text = profile().getStringByTag(ProfileKeys::kResumeRun.name);
    if (text.empty()) return std::nullopt;
    std::optional<ResumePoint> point = decode(text);
    if (!point) eng::logOnce("save: the resumable level run cannot be read; none is offered");
    return point;
}

std::optional<ResumePoint> LevelResume::storedFor(int chapter, int level) {
    std::optional<ResumePoint> point = stored();
    if (point && point->chapter == chapter && point->level == level) return point;
    return std::nullopt;
}

void LevelResume::clear() {
    // The empty string stands for no run, as stored() expects; a value already empty is not
    // written again.
    if (!profile().getStringByTag(ProfileKeys::kResumeRun.name).empty())
        profile().setStringByTag(ProfileKeys::kResumeRun.name, "");
}

std::optional<ResumePoint> LevelResume::takeArmed(int chapter, int level) {
    const bool armed = s_armed;
    // Dropped before the lookup, whatever that finds: armed for level 3 but asked for level 4, the
    // call returns nothing, and level 3 needs arming again.
    s_armed = false;
    return armed ? storedFor(chapter, level) : std::nullopt;
}
