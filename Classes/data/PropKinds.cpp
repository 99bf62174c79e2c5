/*
 * Holds the fixed table of props a map object can become and finds an entry by its name. The table
 * is built at the first call and lives until the program ends, so pointers to its entries can be
 * kept.
 */
#include "Classes/data/PropKinds.h"

const std::vector<PropKind>& propKinds() {
    // The kinds are plain numbers that must stay equal to USERINFO_PROP (100) and USERINFO_WALL
    // (101). The entries with 101 carry the record name "wall".
    static const std::vector<PropKind> kinds = {
        {"qiangti", "actor_qiangbi.png", 101, "wall", ""},
        {"yunxiao", "actor_yunxiao.png", 100, "", ""},
        {"yunda", "actor_yunda.png", 100, "", ""},
        {"liwu", "actor_liwu.png", 100, "liwu", ""},
        {"tianping", "actor_tianping.png", 100, "", ""},
        {"tangguo", "tangguo.png", 100, "", ""},
        {"beizi", "beizi.png", 100, "", ""},
        {"feiji", "feiji.png", 100, "feiji", ""},
        {"huojian", "huojian.png", 100, "", ""},
        {"paizi", "paizi.png", 100, "", ""},
        {"shoubing", "shoubing.png", 100, "", ""},
        {"youtong", "youtong.png", 100, "", ""},
        {"baoxiang", "baoxiang.png", 100, "", ""},
        {"leiyun", "actor_leiyun1.png", 100, "", "leiyun_anim"},
        {"chengbao", "chengbao.png", 100, "chengbao", ""},
        {"daocaoren", "daocaoren.png", 100, "", ""},
        {"dashu", "dashu.png", 100, "", ""},
        {"mudui", "mudui.png", 100, "", ""},
        {"qiang", "qiang.png", 101, "wall", ""},
        {"jinqiang", "jinqiang.png", 101, "wall", ""},
        {"qiang2", "qiang2.png", 101, "wall", ""},
        {"shuichi", "shuichi.png", 100, "", ""},
        {"songshu", "songshu.png", 100, "", ""},
        {"TNT", "TNT.png", 100, "TNT", ""},
        {"tong", "tong.png", 100, "", ""},
        {"xiaoshu", "xiaoshu.png", 100, "", ""},
        {"xiaosongshu", "xiaosongshu.png", 100, "", ""},
    };
    return kinds;
}

// The whole name must match, including case: "qiang" does not find "qiang2", and "tnt" finds
// nothing. With a repeated name the first entry would win.
const PropKind* propKindNamed(const std::string& name) {
    for (const PropKind& kind : propKinds())
        if (name == kind.name) return &kind;
    return nullptr;
}
