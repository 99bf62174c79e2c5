#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/data/LevelManager.h"
#include "Classes/data/WaveEntry.h"
#include "Classes/enemy/Enemy.h"
#include "Classes/shell/MessageNames.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "tests/game/world/WorldFixture.h"

namespace vorn::test {

/// One enemy of the test's own table: the numbers the walk and the end of the road read.
struct EnemyRow {
    int id = 1;
    std::string speed = "2";
    std::string maxHp = "20";
    std::string type = "normal";
    std::string attack = "1";
    std::string storageTime = "0";
    /// 99 drops `lootCount` gold.
    std::string lootId = "0";
    std::string lootCount = "0";
};

/// A level world with the test's own enemy table and wave script, searched
/// before the shipped ones, and a count of the messages a level posts.
class WaveFixture : public WorldFixture {
protected:
    using Wave = std::vector<WaveEntry>;

    void SetUp() override {
        WorldFixture::SetUp();
        enemyTable({EnemyRow{}});
        for (const char* name : {msg::change_waves, msg::lost_in_game, msg::vorn_hurt, msg::gold_num_tag})
            eng::NotificationCenter::shared().addObserver(this, [this, name](eng::Ref* object) { heard(name, object); }, name);
    }

    void TearDown() override {
        for (const char* name : {msg::change_waves, msg::lost_in_game, msg::vorn_hurt, msg::gold_num_tag})
            eng::NotificationCenter::shared().removeObserver(this, name);
        WorldFixture::TearDown();
    }

    void enemyTable(const std::vector<EnemyRow>& rows) {
        std::ostringstream out;
        out << kPlistHead << "<dict>\n";
        for (const EnemyRow& row : rows) {
            out << "<key>enemy" << row.id << "</key><dict>";
            const std::pair<const char*, std::string> fields[] = {
                {"id", std::to_string(row.id)}, {"speed", row.speed},      {"maxHp", row.maxHp},
                {"type", row.type},             {"Attack", row.attack},    {"Storagetime", row.storageTime},
                {"LootID", row.lootId},          {"Lootcount", row.lootCount},        {"name", "e"}};
            for (const auto& [key, value] : fields) out << "<key>" << key << "</key><string>" << value << "</string>";
            out << "</dict>\n";
        }
        out << "</dict></plist>\n";
        write("scripts/enemy_datas.plist", out.str());
    }

    /// The wave script of the level the profile says is being played.
    void waves(const std::vector<Wave>& script) {
        std::ostringstream out;
        for (const Wave& wave : script) {
            out << "<array>";
            for (const WaveEntry& entry : wave)
                out << waveEntryText(std::to_string(entry.point), std::to_string(entry.id), std::to_string(entry.speed));
            out << "</array>\n";
        }
        wavesText(out.str());
    }
    /// The same from the waves' own XML, "<array>entries</array>" each.
    void wavesText(const std::string& waves) {
        GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
        write(LevelManager().getWavePathById(profile.getIntByTag(ProfileKeys::kSceneNumber),
                                             profile.getIntByTag(ProfileKeys::kGameNumber)),
              std::string(kPlistHead) + "<array>\n" + waves + "</array></plist>\n");
    }
    /// One entry of a wave as the script writes it, its numbers as text.
    static std::string waveEntryText(const std::string& point, const std::string& id, const std::string& speed) {
        return "<dict><key>point</key><integer>" + point + "</integer><key>id</key><integer>" + id +
               "</integer><key>speed</key><real>" + speed + "</real></dict>";
    }

    /// A map whose road `road` runs through `points` (map points) and ends at the Vorn.
    static LevelMapText mapWithRoad(int road, const std::vector<eng::Point>& points) {
        LevelMapText map;
        for (const eng::Point& point : points)
            map.add("waypoint", {"point" + std::to_string(road), point.x - 16, point.y - 16, 32, 32});
        return map;
    }

    /// The live enemy at `index` of the current wave, kept alive for the test.
    eng::RefPtr<Enemy> enemyAt(GameWorldLayer& world, std::size_t index) {
        return eng::RefPtr<Enemy>(world.getEnemyArray()->objectAtIndexAs<Enemy>(index));
    }

    /// Steps frames until `done` holds or `seconds` of game time have passed; the frames run.
    template <class Done>
    int stepUntil(Done done, double seconds) {
        int frames = 0;
        while (!done() && frames < framesFor(seconds)) {
            stepFrames(1);
            ++frames;
        }
        return frames;
    }

    int heardCount(const std::string& name) const {
        int count = 0;
        for (const auto& [heardName, text] : m_heard) count += heardName == name;
        return count;
    }
    std::vector<std::string> heardTexts(const std::string& name) const {
        std::vector<std::string> texts;
        for (const auto& [heardName, text] : m_heard)
            if (heardName == name) texts.push_back(text);
        return texts;
    }

private:
    static constexpr const char* kPlistHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";

    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(m_maps.file(name)).parent_path());
        std::ofstream(m_maps.file(name)) << text;
    }

    void heard(const std::string& name, eng::Ref* object) {
        const auto* text = dynamic_cast<eng::String*>(object);
        m_heard.emplace_back(name, text ? text->value() : std::string());
    }

    std::vector<std::pair<std::string, std::string>> m_heard;
};

}  // namespace vorn::test
