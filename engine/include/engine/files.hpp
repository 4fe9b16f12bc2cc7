// The asset search path: folders looked through in order for a file name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class AssetFiles {
public:
    static AssetFiles& instance();

    void setSearchPaths(std::vector<std::string> folders);
    void addSearchPathFront(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return folders_; }

    // The first existing file of that name in the search path, or "" when
    // there is none. Absolute names and names with a ".." part are refused.
    std::string fullPathFor(const std::string& name) const;
    // The file's bytes, or nullopt when it cannot be found or read. Files
    // larger than maxBytes are refused.
    std::optional<std::vector<std::uint8_t>> read(const std::string& name,
                                                  std::size_t maxBytes = 64u << 20) const;

    // True for a plain file name with no folder part at all.
    static bool isBareName(const std::string& name);

private:
    std::vector<std::string> folders_;
};

}  // namespace eng
