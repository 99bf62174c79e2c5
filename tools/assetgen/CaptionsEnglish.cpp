// The English text of every caption the screens draw, keyed by the Chinese caption as the
// drawing code writes it. A caption missing here fails the English pass of the generator.
#include <map>
#include <string>

#include "Captions.h"

namespace art {

std::string englishCaption(const std::string& chinese) {
  static const std::map<std::string, std::string> kEnglish = {
      // Main menu, help and the common buttons
      {"弹弓保卫战", "Slingshot Defence"},
      {"开始游戏", "Play"},
      {"分享游戏", "Share"},
      {"游戏帮助", "Help"},
      {"一、按住弹弓向下拉，瞄准敌人，\n      松手发射石头。\n"
       "二、拉住不放可以蓄力，\n      打得更远更狠。\n"
       "三、别让敌人走到Vorn身边，\n      它的生命用完就失败了。\n"
       "四、打倒敌人和障碍能得到金币，\n      金币可以升级石头。\n"
       "五、冰冻、摇一摇和爱心道具\n      在危急时刻帮你一把。",
       "1. Pull the slingshot down,\n    aim at an enemy, let go.\n"
       "2. Hold the full pull to charge:\n    the stone hits harder.\n"
       "3. Keep enemies away from Vorn:\n    when its life is gone, you lose.\n"
       "4. Enemies and props pay gold;\n    gold upgrades your stones.\n"
       "5. Ice, shake and heart tools\n    get you out of a tight spot."},
      {"确定", "OK"},
      {"加载中", "Loading"},
      {"是", "Yes"},
      {"否", "No"},
      {"返回", "Back"},
      {"开始", "Start"},
      {"中文", "English"},
      // The level's HUD, lessons and cards
      {"波次", "Wave"},
      {"免费", "Free"},
      {"摇一摇！", "Shake it!"},
      {"点一下地面，放下黑洞", "Tap the ground to drop the black hole"},
      {"这里放不了", "Not here"},
      {"向下拉弹弓，松手发射", "Pull the slingshot down, let go to shoot"},
      {"拉住不放可以蓄力", "Hold the pull to charge"},
      {"打下飞鸟能得到金币", "Shoot down birds for gold"},
      {"来回擦掉墨汁", "Rub the ink away"},
      {"解锁新内容！", "New unlocked!"},
      {"大胖", "Chubby"},
      {"土豪", "Tycoon"},
      // Results, missions and the pause popup
      {"胜利！", "Victory!"},
      {"获得奖励", "Rewards"},
      {"失败了", "Defeated"},
      {"关卡", "Level"},
      {"Vorn倒下了，再试一次吧！", "Vorn fell. Try again!"},
      {"捡钱结束", "Time's up"},
      {"这次捡到的金币", "Gold picked up"},
      {"关卡任务", "Missions"},
      {"任务一", "#1"},
      {"任务二", "#2"},
      {"任务三", "#3"},
      {"暂停", "Paused"},
      {"声音", "Sound"},
      {"要返回主菜单吗？", "Back to the main menu?"},
      {"这一关的进度不会保存", "This level's progress is lost"},
      {"道具说明", "Tools"},
      {"通关！", "All clear!"},
      {"下一关", "Next"},
      {"重玩", "Replay"},
      {"升级", "Upgrade"},
      {"主菜单", "Menu"},
      {"重新开始", "Restart"},
      {"领取", "Collect"},
      {"继续游戏", "Continue"},
      // Roles and upgrades
      {"选择出战角色", "Choose your stone"},
      {"总攻击力", "Total attack"},
      {"石头升级", "Stone upgrade"},
      {"攻击", "Attack"},
      {"时间", "Time"},
      {"范围", "Range"},
      {"当前", "Now"},
      {"下一级", "Next"},
      {"等级", "Level"},
      {"升级需要", "Upgrade costs"},
      {"金币不足！", "Not enough gold!"},
      {"金币不足", "Need gold"},
      {"满级", "Max level"},
      {"升", "LEVEL"},
      {"级", "UP"},
      {"啦", "!"},
      // The chapter map
      {"第一章", "Chapter 1"},
  };
  const auto found = kEnglish.find(chinese);
  return found == kEnglish.end() ? std::string() : found->second;
}

}  // namespace art
