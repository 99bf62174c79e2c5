/*
 * Maps the object names of a level map to fixed rows and fills entity records from them. A caller
 * first looks up a row with find, then passes it with the map object to recordFor, which takes
 * numbers and position from the object and picture, kind and animation from the row. The row's
 * recordName is not copied into the record.
 */
#include "Classes/world/PropTable.h"

#include <cstring>

#include "Classes/world/MapObject.h"

namespace {

// The rows of kind 101 also carry the name "wall", so a new wall needs both values.
const PropRow kProps[] = {
    {"qiangti", "actor_qiangbi.png", 101, "wall", false},
    {"yunxiao", "actor_yunxiao.png", 100, "", false},
    {"yunda", "actor_yunda.png", 100, "", false},
    {"liwu", "actor_liwu.png", 100, "liwu", false},
    {"tianping", "actor_tianping.png", 100, "", false},
    {"tangguo", "tangguo.png", 100, "", false},
    {"beizi", "beizi.png", 100, "", false},
    {"feiji", "feiji.png", 100, "feiji", false},
    {"huojian", "huojian.png", 100, "", false},
    {"paizi", "paizi.png", 100, "", false},
    {"shoubing", "shoubing.png", 100, "", false},
    {"youtong", "youtong.png", 100, "", false},
    {"baoxiang", "baoxiang.png", 100, "", false},
    {"leiyun", "actor_leiyun1.png", 100, "", true},
    {"chengbao", "chengbao.png", 100, "chengbao", false},
    {"daocaoren", "daocaoren.png", 100, "", false},
    {"dashu", "dashu.png", 100, "", false},
    {"mudui", "mudui.png", 100, "", false},
    {"qiang", "qiang.png", 101, "wall", false},
    {"jinqiang", "jinqiang.png", 101, "wall", false},
    {"qiang2", "qiang2.png", 101, "wall", false},
    {"shuichi", "shuichi.png", 100, "", false},
    {"songshu", "songshu.png", 100, "", false},
    {"TNT", "TNT.png", 100, "TNT", false},
    {"tong", "tong.png", 100, "", false},
    {"xiaoshu", "xiaoshu.png", 100, "", false},
    {"xiaosongshu", "xiaosongshu.png", 100, "", false},
};

const char* const kCloudAnimation = "leiyun_anim";

}  // namespace

const PropRow* PropTable::find(const std::string& mapName) {
    for (const PropRow& row : kProps) {
        // The match is exact and case-sensitive, so "tnt" finds nothing. The returned pointer
        // refers to the static table and stays valid while the program runs.
        if (mapName == row.mapName) return &row;
    }
    return nullptr;
}

ENTIY_DATA PropTable::recordFor(const MapObject& object, const PropRow& row) {
    ENTIY_DATA record;
    record.position = object.centre();
    record.hp = object.wholeNumber("hp");
    record.dropId = object.wholeNumber("dropID");
    record.dropNum = object.wholeNumber("dropNum");
    record.goldNum = object.wholeNumber("goldNum");
    // A missing dropID reads 0 and so gives award type 0, while awardNum still takes dropNum.
    record.awardType = awardTypeForDrop(record.dropId);
    record.awardNum = record.dropNum;
    // Only this row reads the blast values; for other props the record keeps its defaults. strcmp
    // is needed because mapName is a C string, and == would compare pointers.
    if (std::strcmp(row.mapName, "TNT") == 0) {
        record.damageValue = object.wholeNumber("damageValue");
        record.rangeValue = object.wholeNumber("rangeValue");
    }
    record.imageName = row.image;
    record.kind = row.kind;
    if (row.isCloud) {
        // The cloud plays its thunder once and comes back to it after a pause.
        record.animationName = kCloudAnimation;
        record.animationMode = 1;
        record.callbackAfterAnimation = true;
    }
    return record;
}

// The range check comes before the shift by one: 12 gives 13, but 13 gives 0.
int PropTable::awardTypeForDrop(int dropId) { return dropId >= 1 && dropId <= 12 ? dropId + 1 : 0; }
