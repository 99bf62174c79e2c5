/*
 * Builds ammunition records from two sources: the numbers come from the kind's model file, the
 * picture names from a table held here. The kind selects a file path, and that path is then the
 * key for both the picture table and the collision rule, so its spelling must agree in all three
 * places. The level selects the dictionary inside the file. Loading reads the public kind and
 * level at the moment of the call, so both must be set first.
 */
#include "Classes/data/Bullet.h"

#include <iterator>

#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"

namespace {

// Indexed by `type`, so the order is the kind number: 4 is dapang and 6 is tuhao. Reordering the
// list changes what every existing number loads.
constexpr const char* kModelFiles[] = {
    "model/stone_baobao.plist", "model/stone_afei.plist",     "model/stone_baolong.plist",
    "model/stone_bingbing.plist", "model/stone_dapang.plist", "model/stone_jingjing.plist",
    "model/stone_tuhao.plist",
};
constexpr int kTopLevel = 15;
// The slot whose stored level a fresh ammunition source starts with.
constexpr int kStartingSlot = 9;

// Only these stones fly with their pictures; the other model files hold numbers only.
// The wait animations of baobao and tuhao really are spelt "sonte".
struct StonePictures {
    const char* path;
    // Must hold five entries, because `loadNewBullet` reads positions 0 to 4 after checking only
    // that the list is not empty. A kind without one of the pictures still keeps its place, or the
    // later names would shift.
    std::vector<std::string> names;
};

const std::vector<StonePictures>& stonePictures() {
    static const std::vector<StonePictures> pictures = {
        {"model/stone_baobao.plist",
         {"stone_baobao_wait01.png", "sonte_baobao_wait_anim", "stone_baobao_pulling.png",
          "stone_baobao_rotate1.png", "stone_baobao_rotate_anim"}},
        {"model/stone_dapang.plist",
         {"stone_dapang_wait01.png", "stone_dapang_wait_anim", "", "stone_dapang_walk01.png",
          "stone_dapang_rotate_anim"}},
        {"model/stone_tuhao.plist",
         {"stone_tuhao_wait01.png", "sonte_tuhao_wait_anim", "stone_tuhao_pulling.png",
          "stone_tuhao_rotate1.png", "stone_tuhao_rotate_anim"}},
    };
    return pictures;
}

bool collidesWithEverything(const std::string& path) {
    return path == "model/stone_baobao.plist" || path == "model/stone_jingjing.plist";
}

}  // namespace

Bullet::Bullet() : level(GameProfileConfig().getIntByTag(ProfileKeys::kStoneLevel.name(kStartingSlot))) {}

std::string Bullet::getPath() const {
    // `type` is a public field that anyone can set, so the range is checked before it is used as
    // an index.
    if (type < 0 || type >= static_cast<int>(std::size(kModelFiles))) return "";
    return kModelFiles[type];
}

std::string Bullet::getLevel() const {
    if (level < 1 || level > kTopLevel) return "";
    return "level" + std::to_string(level);
}

std::vector<std::string> Bullet::getAllImageNameByPath(const std::string& path) {
    for (const StonePictures& stone : stonePictures())
        if (path == stone.path) return stone.names;
    return {};
}

BulletInfo Bullet::loadNewBullet() const {
    const std::string path = getPath();
    const std::vector<std::string> images = getAllImageNameByPath(path);
    // Without a path no file is read and `entry` stays null, which the check below treats like a
    // missing level.
    const eng::Dictionary* entry =
        path.empty() ? nullptr : eng::PropertyList::readDictionary(path)->dictionaryForKey(getLevel());
    // Kind 1, for example, has a model file but no pictures, so it ends here whatever its file
    // holds.
    if (images.empty() || !entry) {
        eng::logOnce("no ammunition for stone kind " + std::to_string(type) + " at level " + std::to_string(level));
        return {};
    }

    BulletInfo info;
    info.waitFrame = images[0];
    info.waitAnimation = images[1];
    info.pullingFrame = images[2];
    info.rotateFrame = images[3];
    info.rotateAnimation = images[4];
    info.critical = entry->intForKey("critical");
    info.damage = entry->intForKey("damage");
    info.bufeffect = entry->stringForKey("bufeffect");
    info.cost = entry->intForKey("cost");
    info.range = entry->intForKey("range");
    info.collidesAll = collidesWithEverything(path);
    info.buf_time = entry->floatForKey("buf_time");
    // The two counts are optional in the model file; without the key, the record's own default of
    // 0 stands.
    if (entry->objectForKey("buf_num")) info.buf_num = entry->intForKey("buf_num");
    if (entry->objectForKey("times_num")) info.times_num = entry->intForKey("times_num");
    return info;
}
