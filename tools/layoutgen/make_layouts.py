#!/usr/bin/env python3
"""Writes the screen layouts of the game into assets/ (run from anywhere: python3 make_layouts.py).

The layouts are plain JSON in the engine's layout format (engine/ui/README.md) and may be edited
by hand afterwards; running this again overwrites them. Positions are design points on the
480 x 800 screen, y up. The pictures are drawn by tools/assetgen (ArtScreens*.cpp, ArtMapSelect.cpp).

Each layout shows its screen as the player sees it once it is fully up: a widget that the screen's
code hides, fades or shrinks itself while setting up (and brings in later) stays shown here. Only
widgets that the code shows later without hiding them first, or hides for good, are hidden; those
that follow the player's progress (ticks, goals reached, sound off) show a new player's state.
"""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def panel(name, children, **fields):
    return dict(type="Panel", name=name, size=[480, 800], children=children, **fields)


def image(name, picture, x, y, **fields):
    return dict(type="ImageView", name=name, image=picture, position=[x, y], **fields)


def button(name, base, x, y, **fields):
    """A button whose pictures are base.png, base_p.png and base_d.png."""
    return dict(type="Button", name=name, position=[x, y], normal=base + ".png", pressed=base + "_p.png",
                disabled=base + "_d.png", **fields)


def single_button(name, picture, x, y, **fields):
    return dict(type="Button", name=name, position=[x, y], normal=picture, **fields)


# Character-map fonts of the generated art: (image, cell width, cell height).
NUMBER = ("ui/number.png", 18, 22)
HUD_DIGITS = ("fonts/game_ui_fonts.png", 16, 23)
GOLD_DIGITS = ("fonts/gold_diamod_num.png", 23, 23)


def digits(name, font, text, x, y, **fields):
    chars, w, h = font
    return dict(type="LabelAtlas", name=name, charMap=chars, itemWidth=w, itemHeight=h, startChar="0", text=text,
                position=[x, y], **fields)


def main_menu():
    # The menu turns the start button into a clear touch area over its jumping start picture, and
    # folds the fan away behind the settings button; here the fan stands open, each button at the
    # height the menu opens it to.
    fan = [("Button_shengyin", 20, 10, "ui/game_sound_open.png", 398), ("Button_chengjiu", 21, 11, "ui/UI/btn_chengjiu", 323),
           ("Button_more", 22, 12, "ui/UI/btn_more", 264), ("Button_help", 23, 13, "ui/UI/btn_help", 195),
           ("Button_about", 24, 14, "ui/UI/btn_about", 127)]
    children = [single_button("Button_start", "ui/start1.png", 240, 420, z=10, tag=0)]
    for name, z, tag, picture, y in fan:
        if picture.endswith(".png"):
            children.append(single_button(name, picture, 410, y, z=z, tag=tag))
        else:
            children.append(button(name, picture, 410, y, z=z, tag=tag))
    children.append(button("Button_set", "ui/UI/btn_set", 410, 62, z=30, tag=15))
    return panel("Panel_20", children, backgroundImage="ui/UI/fengmian_bg.png")


def help_page():
    return panel("Panel_20", [image("ImageView_help", "ui/UI/help_board.png", 240, 420),
                              button("Button_queding", "ui/UI/btn_ok", 240, 165, z=100, tag=105)])


def loading():
    # The dots are hidden when the layer starts and then come one, two, three at a time.
    return dict(type="Panel", name="Panel_648", size=[480, 800], backgroundImage="ui/UI/loading_bg.png", children=[
        image("ImageView_zhujue", "ui/UI/loading_vorn.png", 240, 400),
        image("ImageView_jiazai", "ui/UI/loading_text.png", 222, 250),
        image("ImageView_dian01", "ui/UI/loading_dot.png", 300, 244),
        image("ImageView_dian02", "ui/UI/loading_dot.png", 322, 244),
        image("ImageView_850_1", "ui/UI/loading_dot.png", 344, 244),
    ])


def map_select():
    # The panel is clear: the chapter map lies beneath it. The menu bar is never shown on this
    # screen. The gold button marks the corner where the screen puts its gold background (anchored
    # at its bottom-left), so it is anchored the same way.
    return panel("Panel_20", [
        image("ImageView_caidanbg", "ui/UI/caidanbg.png", 240, 55, visible=False),
        single_button("Button_jinbi", "ui/UI/UI_jinbibg.png", 12, 734, z=1, anchor=[0, 0]),
        image("ImageView_zhangjie", "ui/UI/xuanguan_title.png", 380, 762),
    ])


ROLE_LEVEL_LABELS = ["LabelAtlas_lvshuzi01", "LabelAtlas_lvshuzi01_0", "LabelAtlas_lvshuzi01_1",
                     "LabelAtlas_lvshuzi01_3", "LabelAtlas_lvshuzi01_4", "LabelAtlas_lvshuzi01_5",
                     "LabelAtlas_lvshuzi01_6"]
ROLE_ATTACK_LABELS = ["LabelAtlas_shuzi01", "LabelAtlas_shuzi01_0", "LabelAtlas_shuzi01_1", "LabelAtlas_shuzi01_3",
                      "LabelAtlas_shuzi01_4", "LabelAtlas_shuzi01_5", "LabelAtlas_shuzi01_6"]
ROLE_TICKS = ["ImageView_xuanzhong01"] + ["ImageView_xuanzhong01_%d" % i for i in range(1, 7)]
ROLE_UPGRADES = ["Button_shengji01"] + ["Button_shengji01_%d" % i for i in range(1, 7)]


def role_select():
    children = []
    # The leader (the ordinary stone, always taken along) has the big card on the left; its
    # upgrade button sits where the first-win lesson points, at (160, 380).
    children += [
        image("ImageView_card_0", "ui/UI/role_card_big.png", 124, 480),
        image("ImageView_zhujue01_0", "ui/UI/role0_open_big.png", 124, 556, z=1),
        image("ImageView_zhujue01", "ui/UI/role0_locked_big.png", 124, 556, z=1, visible=False),
        image("ImageView_lv_0", "ui/UI/txt_lv.png", 92, 478, z=1),
        digits(ROLE_LEVEL_LABELS[0], HUD_DIGITS, "01", 140, 478, z=1),
        image("ImageView_gongji_0", "ui/UI/txt_atk.png", 86, 436, z=1),
        digits(ROLE_ATTACK_LABELS[0], HUD_DIGITS, "10", 140, 436, z=1),
        button("Button_zidan01_0", "ui/UI/tick_box", 66, 380, z=2, tag=2),
        image(ROLE_TICKS[0], "ui/UI/tick.png", 66, 384, z=3),
        button(ROLE_UPGRADES[0], "ui/UI/btn_lvup_small", 160, 380, z=2, tag=9),
    ]
    # The other six in two columns of three cards, locked for a new player: their buttons are
    # disabled and look it.
    for role in range(1, 7):
        column, row = (role - 1) % 2, (role - 1) // 2
        x, y = 294 + column * 118, 585 - row * 165
        children += [
            image("ImageView_card_%d" % role, "ui/UI/role_card.png", x, y - 5),
            image("ImageView_zhujue0%d_0" % (role + 1), "ui/UI/role%d_open.png" % role, x, y + 40, z=1),
            image("ImageView_zhujue0%d" % (role + 1), "ui/UI/role%d_locked.png" % role, x, y + 40, z=1),
            image("ImageView_lv_%d" % role, "ui/UI/txt_lv.png", x - 24, y - 8, z=1),
            digits(ROLE_LEVEL_LABELS[role], HUD_DIGITS, "0", x + 20, y - 8, z=1),
            image("ImageView_gongji_%d" % role, "ui/UI/txt_atk.png", x - 24, y - 33, z=1),
            digits(ROLE_ATTACK_LABELS[role], HUD_DIGITS, "0", x + 20, y - 33, z=1),
            button("Button_zidan01_%d" % role, "ui/UI/tick_box_s", x - 28, y - 62, z=2, tag=2 + role, enabled=False),
            image(ROLE_TICKS[role], "ui/UI/tick.png", x - 28, y - 59, z=3, visible=False, scale=0.8),
            button(ROLE_UPGRADES[role], "ui/UI/btn_lvup_mini", x + 22, y - 62, z=2, tag=9 + role, enabled=False),
        ]
    children += [
        image("ImageView_zonggongji", "ui/UI/total_attack.png", 124, 250),
        digits("LabelAtlas_zongguoji", HUD_DIGITS, "10", 124, 240, z=1),
        button("Button_fanhui", "ui/UI/btn_back", 120, 110, z=2, tag=0),
        button("Button_kaishi", "ui/UI/btn_start", 350, 110, z=2, tag=1),
    ]
    return panel("Panel_20", children, backgroundImage="ui/UI/xuanren_bg.png")


def upgrade():
    value_rows = [("LabelAtlas_gongjishuzi_0", "LoadingBar_gongjijindu_1_1", "LabelAtlas_gongjixiajishu_0_0", "ui/UI/bar_red.png"),
                  ("LabelAtlas_shijianshuzi_1", "LoadingBar_fanweijindu_1", "LabelAtlas_shijianxiajishu_0_1", "ui/UI/bar_blue.png"),
                  ("LabelAtlas_fanweishuzi", "LoadingBar_fanweijindu_1_2", "LabelAtlas_fanweixiajishu_0", "ui/UI/bar_green.png")]
    children = [dict(type="Panel", name="Panel_shengjibg", size=[480, 800], backgroundImage="ui/UI/shengji_bg.png")]
    # Rising arrows climb the wall on both sides of the board.
    for k in range(10):
        children.append(image("ImageView_shengjijiantou%d" % (k + 1), "ui/UI/arrow_up.png", 20 if k % 2 == 0 else 460,
                              -95 + k * 80, z=1))
    children += [
        image("ImageView_shengjiban", "ui/UI/shengji_board.png", 240, 400, z=2),
        button("Button_fanhuianniu", "ui/UI/btn_back", 130, 612, z=5, tag=0),  # on the board, under the ribbon
        single_button("Button_jinbianniu", "ui/UI/UI_jinbibg.png", 296, 740, z=1, anchor=[0, 0]),
        image("ImageView_shengjiicon", "ui/zidan0_1.png", 70, 452, z=3, anchor=[0, 0]),
        digits("LabelAtlas_lv_shuzi_0", HUD_DIGITS, "01", 369, 540, z=3),
    ]
    for i, (current, bar, following, fill) in enumerate(value_rows):
        y = 400 - i * 58
        children += [
            digits(current, HUD_DIGITS, "0", 146, y, z=3),
            image("ImageView_tiao_%d" % i, "ui/UI/bar_back.png", 252, y, z=3),
            dict(type="LoadingBar", name=bar, image=fill, percent=0, direction="left", position=[252, y], z=4),
            image("ImageView_jiantou_%d" % i, "ui/UI/next_arrow.png", 350, y, z=3),
            digits(following, HUD_DIGITS, "0", 392, y, z=3),
        ]
    children += [
        image("ImageView_xiaohaoleixing", "ui/UI/cost_gold.png", 64, 189, z=3),
        digits("LabelAtlas_xiaohaoshu2", HUD_DIGITS, "0", 136, 189, z=3),
        dict(type="Button", name="Button_shengjianniu", position=[350, 210], z=5, normal="ui/UI/UI_shengji.png",
             pressed="ui/UI/UI_shengji.png", disabled="ui/UI/UI_manji.png"),
    ]
    return dict(type="Panel", name="Panel_shengji", size=[480, 800], children=children)


def win():
    # The popup shrinks and hides the stars and hides the buttons itself, then brings them in.
    return panel("Panel_20", [
        image("ImageView_yangguang", "ui/UI/win_rays.png", 240, 560),
        image("ImageView_shenglibg", "ui/UI/win_board.png", 240, 420, z=1),
        image("ImageView_bg_xingL", "ui/UI/win_laurel_l.png", 78, 480, z=2),
        image("ImageView_bg_xingR", "ui/UI/win_laurel_r.png", 402, 480, z=2),
        image("ImageView_xing1", "ui/UI/star_big.png", 150, 470, z=3),
        image("ImageView_xing2", "ui/UI/star_big.png", 240, 492, z=3),
        image("ImageView_xing3", "ui/UI/star_big.png", 330, 470, z=3),
        image("ImageView_huolongguo", "ui/UI/win_fruit.png", 240, 680, z=4),
        digits("LabelAtlas_jinbizi", NUMBER, "0", 182, 368, z=3),
        digits("LabelAtlas_zuanshizi", NUMBER, "0", 322, 368, z=3),
        button("Button_xiayiguan", "ui/UI/btn_next", 240, 285, z=100, tag=101),
        button("Button_chongwan", "ui/UI/btn_replay", 176, 161, z=100, tag=102),
        button("Button_shengji", "ui/UI/btn_upgrade", 304, 161, z=100, tag=103),
        button("Button_shangdian", "ui/UI/btn_menu", 240, 80, z=100, tag=104),
    ])


def fail():
    # The stage lights come on once the title has dropped in.
    return panel("Panel_20", [
        image("ImageView_dgL", "ui/UI/fail_light_l.png", 100, 650, z=1, visible=False),
        image("ImageView_dgR", "ui/UI/fail_light_r.png", 380, 650, z=1, visible=False),
        image("ImageView_shibaibg", "ui/UI/fail_board.png", 240, 400),
        image("ImageView_shibai", "ui/UI/fail_title.png", 240, 600, z=2),
        digits("LabelAtlas_guanqiashuzi_0", NUMBER, "1", 175, 403, z=3, scale=1.6),
        digits("LabelAtlas_guanqiashuzi", NUMBER, "1", 305, 403, z=3, scale=1.6),
        button("Button_chongxin", "ui/UI/btn_restart", 240, 280, z=100, tag=112),
        button("Button_lv", "ui/UI/btn_upgrade", 150, 140, z=100, tag=113),
        button("Button_zhucaidan", "ui/UI/btn_menu", 330, 140, z=100, tag=114),
    ])


def gold_run_result():
    return panel("Panel_20", [
        image("ImageView_jiesuanbg", "ui/UI/goldrun_board.png", 240, 430),
        digits("LabelAtlas_jinbishuzi", GOLD_DIGITS, "0", 240, 343, z=1, scale=1.3),
        button("Button_lingqu", "ui/UI/btn_collect", 240, 160, z=100, tag=101),
    ])


def missions():
    children = [image("ImageView_renwubg", "ui/UI/mission_board.png", 240, 430)]
    for goal, suffix in enumerate(["_0_0", "_0", ""]):
        y = 500 - goal * 76
        children += [image("ImageView_wwc" + suffix, "ui/UI/mark_open.png", 380, y, z=1),
                     image("ImageView_ywc" + suffix, "ui/UI/mark_done.png", 380, y, z=1, visible=False)]
    children.append(button("Button_renwuqueren", "ui/UI/btn_go", 240, 255, z=100, tag=101))
    return panel("Panel_20", children)


def pause():
    return panel("Panel_20", [
        image("ImageView_zantingbg", "ui/UI/pause_board.png", 240, 420),
        button("Button_jixu", "ui/UI/btn_continue", 240, 482, z=100, tag=1),
        button("Button_shengyin_kai", "ui/UI/btn_sound", 240, 382, z=100, tag=2),
        image("ImageView_shengyin_guan", "ui/UI/sound_off_bar.png", 240, 382, z=101, visible=False),
        button("Button_caidan", "ui/UI/btn_menu", 240, 262, z=100, tag=3),
    ])


def back_to_menu():
    return panel("Panel_20", [
        image("ImageView_tishibg", "ui/UI/confirm_board.png", 240, 420),
        button("Button_yes", "ui/UI/btn_yes", 160, 350, z=100, tag=105),
        button("Button_no", "ui/UI/btn_no", 320, 350, z=100, tag=106),
    ], backgroundColor=[0, 0, 0], backgroundOpacity=110)


def booster_lesson():
    # The popup shows the one picture of the booster it explains; double gold, the first, unless
    # the popup swaps it.
    return panel("Panel_20", [
        image("ImageView_jiaoxuebg", "ui/UI/jiaoxue_board.png", 240, 420),
        image("ImageView_shuangbei", "ui/UI/jiaoxue_double.png", 240, 515, z=1),
        image("ImageView_jianqian", "ui/UI/jiaoxue_goldrun.png", 240, 515, z=1, visible=False),
        image("ImageView_xiabg", "ui/UI/jiaoxue_textbg.png", 240, 360, z=1),
        button("Button_queding", "ui/UI/btn_ok", 240, 230, z=100, tag=1),
    ])


LAYOUTS = {
    "ui/fengmian.json": main_menu,
    "UI_help_1/UI_help_1.json": help_page,
    "ui/UI_NEW_Loading_1.json": loading,
    "ui/UI_xuanguan_1.json": map_select,
    "ui/UI_NEW_XuanRen_1.json": role_select,
    "ui/UI_shengji_1.json": upgrade,
    "ui/UI_NEW_ShengLi_1.json": win,
    "ui/UI_shibai_1.json": fail,
    "UI_jinbijiesuan_1/UI_jinbijiesuan_1.json": gold_run_result,
    "ui/UI_zhixian_1.json": missions,
    "ui/UI_NEW_ZanTing_1.json": pause,
    "ui/UI_fanhuizhucaidan_1.json": back_to_menu,
    "ui/UI_NEW_JiaoXue_1.json": booster_lesson,
}

if __name__ == "__main__":
    for path, build in LAYOUTS.items():
        full = os.path.normpath(os.path.join(ASSETS, path))
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            json.dump(build(), out, ensure_ascii=False, indent=1)
            out.write("\n")
        print(full)
