// The asset search path: folders looked through in order for a file name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Files above this size are refused unread: far beyond any real asset, and a
// bound on what one bad file can make the game allocate.
inline constexpr std::size_t kMaxAssetFileBytes = 64u << 20;

// A file's bytes, or why there are none.
struct AssetFile {
    enum class Status { Read, Missing, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::vector<std::uint8_t> bytes;   // the whole file, when Read
    std::uintmax_t size = 0;           // its size on disk, once found
};

class AssetFiles {
public:
    static AssetFiles& instance();

    void setSearchPaths(std::vector<std::string> folders);
    void addSearchPathFront(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return folders_; }

    // The first existing file of that name in the search path, or "" when
    // there is none. Absolute names and names with a ".." part are refused.
    std::string fullPathFor(const std::string& name) const;
    // The file's bytes, or the reason there are none: not in the search
    // path, larger than maxBytes (not read at all), or failing to read.
    AssetFile load(const std::string& name, std::size_t maxBytes = kMaxAssetFileBytes) const;
    // The bytes alone, nullopt for any of those reasons.
    std::optional<std::vector<std::uint8_t>> read(const std::string& name,
                                                  std::size_t maxBytes = kMaxAssetFileBytes) const;

    // True for a plain file name with no folder part at all.
    static bool isBareName(const std::string& name);

private:
    std::vector<std::string> folders_;
};

}  // namespace eng
