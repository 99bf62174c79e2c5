// The enemies: the twelve signs, the shelled crab, four bosses, the gold enemy, and everything that
// sits on an enemy sprite (life bar, spawn sparkle, hit star, status overlays). All of it shares one
// sheet, because every enemy sprite and its children draw from the enemies' sprite batch.
#include <string>
#include <vector>

#include "Creature.h"
#include "Families.h"
#include "Fx.h"

namespace art {
namespace {

const char* const kSheet = "enemys/enemy_images02.plist";
const char* const kEffectsPack = "enemys/enemy_images02.xml";
const char* const kWalkPack = "enemys/enemy_animations.xml";

using draw::Eyes;
using draw::Mouth;
using F = Feature;

struct Strip {
  const char* pattern;    // frame names, one %d
  int first, count;
  const char* animation;  // null: frames only
  double delay;
};

struct EnemyArt {
  CreatureLook look;
  int canvasWidth, canvasHeight;
  Strip walk;
  Strip hurt;  // count 0: no hurt frames
};

// Walk frames step through the cycle; hurt frames flash red, squint and rock.
const std::vector<EnemyArt>& enemyTable() {
  static const std::vector<EnemyArt> table = {
      // 0 shuangyu: a teal fish on two stubby legs.
      {{Body::Fish, 44, 34, 0x2ab8b0, 0xbff2e8, 0x1a7890, Eyes::Round, Mouth::Smile, 2, {F::FishTail, F::Fins}},
       64, 60, {"enemy_08_shuangyu.png", 0, 1, nullptr, 0}, {nullptr, 0, 0, nullptr, 0}},
      // 1 baiYang: a woolly cream ram with curled horns.
      {{Body::Round, 38, 34, 0xf4ecd8, 0xfffaf0, 0x7a5a40, Eyes::Round, Mouth::Smile, 4, {F::RamHorns, F::Wool}},
       64, 60, {"baiYang%d.png", 0, 4, "e2_walk_baiYang", 0.12}, {"hurt_baiYang%d.png", 1, 3, "e2_hurt_baiYang", 0.08}},
      // 2 jingniu: a broad brown bull with a nose ring.
      {{Body::Wide, 44, 34, 0x9a4a2a, 0xe8b890, 0x4a2a18, Eyes::Angry, Mouth::Flat, 4, {F::BullHorns, F::NoseRing}},
       68, 62, {"walk_jingniu%02d.png", 1, 4, "enemy_walk_jinniu_anim", 0.11},
       {"damage_jinniu%02d.png", 1, 3, "enemy_damage_jinniu_anim", 0.08}},
      // 3 shuangZi: orange twins sharing one body.
      {{Body::Twin, 44, 34, 0xffa030, 0xffe0a0, 0x8a4a10, Eyes::Round, Mouth::Smile, 2, {}},
       64, 58, {"shuangZi%d.png", 0, 4, "e2_walk_shuangZi", 0.12}, {"hurt_shuangZi%d.png", 1, 3, "e2_hurt_shuangZi", 0.08}},
      // 4 juXie: a red crab with raised claws; its shelled form wears a steel dome.
      {{Body::Wide, 40, 26, 0xe84a2a, 0xffb090, 0x8a2a10, Eyes::Round, Mouth::Wavy, 6, {F::CrabClaws, F::EyeStalks}},
       72, 56, {"juXie%d.png", 0, 4, "e2_walk_juXie", 0.1}, {"hurt_juXie%d.png", 1, 2, "e2_hurt_juXie", 0.08}},
      {{Body::Wide, 40, 26, 0xe84a2a, 0xffb090, 0x8a2a10, Eyes::Angry, Mouth::Wavy, 6,
        {F::CrabClaws, F::EyeStalks, F::Shell}},
       72, 60, {"juXie_D%d.png", 0, 4, "e2D_walk_juXie", 0.1}, {"hurt_juXie_D%d.png", 1, 2, "e2D_hurt_juXie", 0.08}},
      // 5 shiZi: a golden lion with a spiky mane.
      {{Body::Round, 36, 34, 0xf0c040, 0xfff0b0, 0xc0601a, Eyes::Angry, Mouth::Teeth, 4, {F::Mane}},
       64, 62, {"shiZi%d.png", 0, 4, "e2_walk_shiZi", 0.11}, {"hurt_shiZi%d.png", 1, 2, "e2_hurt_shiZi", 0.08}},
      // 6 chuNv: a lilac maiden with long dark hair and a flower.
      {{Body::Pear, 32, 44, 0xd8a0e8, 0xfff0ff, 0x4a2a5a, Eyes::Round, Mouth::Smile, 2, {F::LongHair, F::Flower}},
       60, 66, {"chuNv%d.png", 0, 4, "e2_walk_chuNv", 0.12}, {"hurt_chuNv%d.png", 1, 3, "e2_hurt_chuNv", 0.08}},
      // 7 tianping: a purple keeper holding a balance over its head.
      {{Body::Round, 34, 32, 0x8a5ad8, 0xd8c8ff, 0x40207a, Eyes::Sleepy, Mouth::Flat, 2, {F::ScalePans}},
       64, 68, {"enemy_11_tianping.png", 0, 1, nullptr, 0}, {nullptr, 0, 0, nullptr, 0}},
      // 8 tianxie: a dark scorpion with its sting raised.
      {{Body::Wide, 40, 24, 0x5a3a6a, 0xa888b8, 0xe0d020, Eyes::Angry, Mouth::Teeth, 6, {F::ScorpionTail, F::CrabClaws}},
       70, 64, {"enemy_12_tianxie.png", 0, 1, nullptr, 0}, {nullptr, 0, 0, nullptr, 0}},
      // 9 sheshou: a hooded green archer with a bow.
      {{Body::Tall, 30, 42, 0x5ab848, 0xd0f0b0, 0x2a6a2a, Eyes::Angry, Mouth::Flat, 2, {F::Bow, F::Hood}},
       60, 66, {"enemy_06_sheshou.png", 0, 1, nullptr, 0}, {nullptr, 0, 0, nullptr, 0}},
      // 10 mojie: a slate-blue goat with swept horns and a beard.
      {{Body::Round, 36, 32, 0x7088a8, 0xd8e0f0, 0x303a50, Eyes::Sleepy, Mouth::Wavy, 4, {F::GoatHorns, F::Beard}},
       64, 62, {"enemy_05_mojie.png", 0, 1, nullptr, 0}, {nullptr, 0, 0, nullptr, 0}},
      // 11 shuiping: a blue water carrier pouring from a jar.
      {{Body::Round, 36, 34, 0x3a8ae8, 0xc0e0ff, 0x1a4a9a, Eyes::Round, Mouth::Smile, 2, {F::WaterJar}},
       66, 58, {"enemy_10_sshuiping.png", 0, 1, nullptr, 0}, {nullptr, 0, 0, nullptr, 0}},
      // Bosses: crowned giants of the first four signs.
      {{Body::Round, 64, 56, 0xb02a3a, 0xf0c0b0, 0x4a1010, Eyes::Angry, Mouth::Teeth, 4,
        {F::RamHorns, F::Wool, F::Crown, F::Spikes, F::Cape}},
       110, 104, {"boss_1_%d.png", 1, 4, "enemy_boss1", 0.14}, {nullptr, 0, 0, nullptr, 0}},
      {{Body::Wide, 72, 54, 0x3a3a48, 0xa0a0b0, 0x9a1a1a, Eyes::Angry, Mouth::Teeth, 4,
        {F::BullHorns, F::NoseRing, F::Crown, F::Spikes}},
       116, 100, {"boss_2_%d.png", 1, 4, "enemy_boss2", 0.14}, {nullptr, 0, 0, nullptr, 0}},
      {{Body::Twin, 72, 54, 0x7a3ab8, 0xe0c0ff, 0xffc020, Eyes::Angry, Mouth::Teeth, 2, {F::Crown, F::Cape}},
       112, 100, {"boss_3_%d.png", 1, 4, "enemy_boss3", 0.14}, {nullptr, 0, 0, nullptr, 0}},
      {{Body::Wide, 66, 40, 0x2a6aa8, 0x90c8f0, 0x10304a, Eyes::Angry, Mouth::Teeth, 6,
        {F::CrabClaws, F::EyeStalks, F::Shell, F::Crown}},
       120, 96, {"boss_4_%d.png", 1, 4, "enemy_boss4", 0.12}, {nullptr, 0, 0, nullptr, 0}},
      // The gold enemy of gold levels: a walking coin.
      {{Body::Coin, 38, 38, 0xffc828, 0xfff0a0, 0xa87000, Eyes::Happy, Mouth::Smile, 2, {}},
       60, 60, {"gold_enemy%02d.png", 1, 4, "enemy_gold_anim", 0.1}, {nullptr, 0, 0, nullptr, 0}},
      // The maiden hidden under ground: a mound with a flower that sways.
      {{Body::Mound, 46, 24, 0x8a6a40, 0x8a6a40, 0x5a3a20, Eyes::Closed, Mouth::Flat, 0, {F::Flower}},
       60, 40, {"hide_chuNv%d.png", 0, 4, "e2_hide_chuNv", 0.15}, {nullptr, 0, 0, nullptr, 0}},
  };
  return table;
}

// Effects drawn on top of enemies: spawn, hit, status overlays, the dash and the shell breaking.
const FxAnimation kEnemyEffects[] = {
    {"start_enemy_effect", "enemy_move_anim%02d.png", 1, 5, 64, 64, 0.06, fx::twinkle, 0xfff4a0, 0xa0e8ff},
    {"enemy_hurt_anim", "enemy_normal_damage%02d.png", 1, 3, 44, 44, 0.07, fx::hitStar, 0xffffff, 0xffc830},
    // Damage over time burns: a flame licking over the head reads as "still hurting" at a glance.
    {"enemy_chixu_anim", "enemy_chixu_anim_%02d.png", 1, 4, 40, 48, 0.12, fx::flame, 0xff6a20, 0xffe060},
    {"enemy_xuanyun_anim", "enemy_xuanyun_%02d.png", 1, 4, 56, 24, 0.09, fx::orbitStars, 0xffe040, 0xffffff},
    {"enemy_slow_chixu", "enemy_jiansuchixu%d.png", 1, 4, 62, 26, 0.15, fx::slowGoo, 0x9050d0, 0xe8d0ff},
    {"jinniu_chongciH", "jinniu_chongciH%02d.png", 1, 4, 56, 40, 0.06, fx::speedLinesSide, 0xffffff, 0xc8b090},
    {"jinniu_chongciS", "jinniu_chongciS%02d.png", 1, 4, 40, 56, 0.06, fx::speedLinesUp, 0xffffff, 0xc8b090},
    {"e2DS_juXie", "juXie_DS%02d.png", 1, 4, 76, 64, 0.07, fx::shards, 0x5a7890, 0x9ab8d0},
    {"", "enemy_bingdong.png", 0, 1, 64, 44, 0, fx::iceBlock, 0x9ae0ff, 0x4aa0e0},
};

Canvas creatureFrame(const EnemyArt& art, const Pose& pose) {
  Canvas canvas(art.canvasWidth, art.canvasHeight);
  drawCreature(canvas.cr(), art.look, pose, art.canvasWidth, art.canvasHeight);
  return canvas;
}

void addStrip(AssetSet& assets, const EnemyArt& art, const Strip& strip, bool hurt) {
  static const double kHurtTilt[] = {-12, 9, -5};
  Animation animation;
  animation.name = strip.animation ? strip.animation : "";
  animation.delay = strip.delay;
  for (int i = 0; i < strip.count; ++i) {
    Pose pose;
    if (hurt) {
      pose.hurt = true;
      pose.tilt = kHurtTilt[i % 3];
      pose.squash = i == 0 ? 0.35 : 0.1;
    } else {
      pose.phase = double(i) / std::max(1, strip.count);
    }
    const std::string name = frameName(strip.pattern, strip.first + i);
    assets.addFrame(kSheet, name, creatureFrame(art, pose));
    animation.frames.push_back(name);
  }
  if (strip.animation) assets.addAnimation(kWalkPack, std::move(animation));
}

Canvas lifeBarBack() {
  Canvas c(50, 10);
  draw::roundRect(c.cr(), 1.5, 1.5, 47, 7, 3.5);
  draw::fillOutlined(c.cr(), hex(0x301818), 1.2);
  return c;
}

Canvas lifeBarFront() {
  Canvas c(40, 5);
  draw::roundRect(c.cr(), 0, 0, 40, 5, 2.5);
  draw::fillOutlined(c.cr(), hex(0xff3838), 0);
  draw::roundRect(c.cr(), 1, 0.6, 38, 1.6, 0.8);
  draw::fillFlat(c.cr(), {1, 1, 1}, 0.45);
  return c;
}

}  // namespace

void addEnemies(AssetSet& assets) {
  assets.packUsesSheet(kEffectsPack, kSheet);
  assets.packUsesSheet(kWalkPack, kSheet);
  for (const auto& art : enemyTable()) {
    addStrip(assets, art, art.walk, false);
    if (art.hurt.count) addStrip(assets, art, art.hurt, true);
  }
  for (const auto& effect : kEnemyEffects) addFx(assets, kSheet, kEffectsPack, effect);
  assets.addFrame(kSheet, "blood_bg.png", lifeBarBack());
  assets.addFrame(kSheet, "blood_forground.png", lifeBarFront());
  // The ice item's overlay is a picture of its own, larger than any ordinary enemy.
  Canvas ice(76, 84);
  fx::iceBlock(ice.cr(), 76, 84, 0, {hex(0xb0ecff), hex(0x4aa0e0)});
  assets.writePicture("bdBuff.png", ice);
}

}  // namespace art
