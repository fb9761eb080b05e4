#pragma once

#include <QSize>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zidu {
class Client;
}

namespace zidu::screens {

// Writes the pictures into one folder, as "<screen>-<language>-<width>x<height>.png".
class Camera {
public:
    // With `only` empty, every screen is wanted.
    Camera(std::filesystem::path folder, std::set<std::string> only)
        : folder_(std::move(folder)), only_(std::move(only)) {}

    bool Wants(const std::string& screen) const { return only_.empty() || only_.contains(screen); }
    // Returns whether it wrote one.
    bool Shoot(Client& client, const std::string& screen, const std::string& language);

    std::vector<std::filesystem::path> written;

private:
    std::filesystem::path folder_;
    std::set<std::string> only_;
};

}  // namespace zidu::screens
