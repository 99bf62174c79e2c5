#pragma once
#include <filesystem>
#include <random>
#include <string>

namespace vorn::test {

/// A fresh directory under the system's temporary folder, removed with everything in it
/// when the object goes away. Tests use one per case so that no saved state leaks between them.
class TempDir {
public:
    TempDir() {
        std::random_device entropy;
        const auto base = std::filesystem::temp_directory_path();
        do {
            m_path = base / ("vorn-test-" + std::to_string(entropy()));
        } while (!std::filesystem::create_directory(m_path));
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace vorn::test
