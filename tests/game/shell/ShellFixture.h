#pragma once
#include <fstream>
#include <gtest/gtest.h>

#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameInfoManager.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "tests/support/GameFixture.h"

/// A fresh game (see GameFixture) with a recording audio backend and every sound file present
/// (empty files: the silent backend never opens them). Search paths are the temporary folder
/// first, then the usual ones.
class ShellFixture : public vorn::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::vector<std::string> paths{m_dir.path().string()};
        paths.insert(paths.end(), m_usualSearchPaths.paths().begin(), m_usualSearchPaths.paths().end());
        eng::FileUtils::shared().setSearchPaths(paths);
        writeSoundFiles();
        auto backend = std::make_unique<eng::SilentAudioBackend>();
        m_audio = backend.get();
        eng::AudioEngine::shared().setBackend(std::move(backend));
        m_audio->clearCalls();
    }

    void TearDown() override {
        GameFixture::TearDown();
        eng::AudioEngine::shared().setBackend(nullptr);
    }

    /// Writes `text` to `name` under the temporary folder, which is searched first.
    void writeAsset(const std::string& name, const std::string& text) {
        const auto path = m_dir.path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    const std::vector<std::string>& audioCalls() const { return m_audio->calls(); }
    void clearAudioCalls() { m_audio->clearCalls(); }

private:
    void writeSoundFiles() {
        for (int tag = EFFECT_VORN_CLICK; tag <= EFFECT_HIT; ++tag)
            writeAsset(SoundConfig::getEffectByTag(static_cast<EFFECT_TAG>(tag)), "");
        for (int tag = MUSIC_UI_BG; tag <= MUSIC_LEVELUP; ++tag)
            writeAsset(SoundConfig::getMusicByTag(static_cast<MUSIC_TAG>(tag)), "");
    }

    eng::SilentAudioBackend* m_audio = nullptr;
};
