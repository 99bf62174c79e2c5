#pragma once

// Names of the messages the level's parts exchange through the notification centre.
// Each constant is spelt exactly like the text it holds, so `msg::gold_num_tag` is "gold_num_tag":
// posters and observers both use these constants and never retype the text.
// Numbers that travel with a message are decimal text in an eng::String.
namespace msg {

// {"hurt": damage} — an enemy or an enemy bullet reached the Vorn.
inline constexpr char vorn_hurt[] = "vorn_hurt";
// no object — the Vorn's hurt animation ended.
inline constexpr char vorn_texiao[] = "vorn_texiao";
// no object — the Vorn's life is gone.
inline constexpr char lost_in_game[] = "lost_in_game";
// "award_4_card" — the reward card left the screen.
inline constexpr char vorn_end[] = "vorn_end";
// waves loaded so far (the first wave counts as 1).
inline constexpr char change_waves[] = "change_waves";
// "start" or "stop" — the first enemy of a wave came out or reached the end of its road.
inline constexpr char time_count_down[] = "time_count_down";
// no object — the level timer bar ran out.
inline constexpr char timeup[] = "timeup";
// observed by the level scene, posted by nobody.
inline constexpr char MISSION_MSG[] = "MISSION_MSG";
// {"b_idx": chapter, "s_idx": level} — observed by the level scene, posted by nobody.
inline constexpr char gameover_event_dispacth[] = "gameover_event_dispacth";
// signed gold amount; negative when gold is spent.
inline constexpr char gold_num_tag[] = "gold_num_tag";
// diamond amount.
inline constexpr char diaaamand_num_tag[] = "diaaamand_num_tag";
// {"x": x, "y": y} formatted with "%f" — a wall or prop broke with a card award.
inline constexpr char card_reward[] = "card_reward";
// no object — the crystal dialog's collect button.
inline constexpr char reward_from_crystal[] = "reward_from_crystal";
// no object — the black hole was removed.
inline constexpr char zhongli_false[] = "zhongli_false";
// what ended ("showink", "award_4_card", "showtools", "showdapang", "showtuhao") or no object.
inline constexpr char remuse_game[] = "remuse_game";
// no object — the mission popup or mission layer closed.
inline constexpr char show_game_scene_num[] = "show_game_scene_num";
// the tutorial step's name ("pull", "pullandhold", "click_tools", ...).
inline constexpr char userguide[] = "userguide";
// "pull" or "pullandhold" — a tutorial pull is done.
inline constexpr char userguidechange[] = "userguidechange";
// " " — tools may be clicked in the lesson.
inline constexpr char guid3[] = "guid3";
// " " — items may be used again.
inline constexpr char ItemEnableOK[] = "ItemEnableOK";
// " " — items are locked.
inline constexpr char ItemEnableFalse[] = "ItemEnableFalse";
// " " — the slingshot ignores touches.
inline constexpr char notouch[] = "notouch";
// " " — the slingshot takes touches again.
inline constexpr char cantouch[] = "cantouch";
// the special stone's name ("manji_dapang", "manji_baobao", "baobao", "dapang", "tuhao").
inline constexpr char shiyong_stone[] = "shiyong_stone";
// no object — a shake reward card.
inline constexpr char skill_yao_1_yao[] = "skill_yao_1_yao";
// enemies a piercing stone has passed through.
inline constexpr char changeNum[] = "changeNum";

// Observed but posted by no part of the game.
inline constexpr char screen_shake[] = "screen_shake";
inline constexpr char changeType[] = "changeType";
inline constexpr char showstone[] = "showstone";
inline constexpr char show_time_counting_down[] = "show_time_counting_down";
inline constexpr char pause_full_game[] = "pause_full_game";
inline constexpr char pushWhichDo[] = "pushWhichDo";
inline constexpr char event_dispacth[] = "event_dispacth";

}  // namespace msg
