// The asset search path.
#include "engine/files.hpp"

#include <filesystem>
#include <fstream>

namespace eng {
namespace fs = std::filesystem;

// Turns a relative asset name into a file's bytes by trying the search folders in order, the first
// regular file winning. Reading goes through load(), which reports how far it got in a status,
// while read() reduces every outcome but success to nullopt. The folder list is shared
// process-wide and used as it stands at each call, so a change affects later lookups only.
AssetFiles& AssetFiles::instance() {
    static AssetFiles files;
    return files;
}

void AssetFiles::setSearchPaths(std::vector<std::string> folders) { folders_ = std::move(folders); }

void AssetFiles::addSearchPathFront(const std::string& folder) { folders_.insert(folders_.begin(), folder); }

bool AssetFiles::isBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

namespace {

// Names are relative to a search folder and may not climb out of it.
bool isSafeRelativeName(const std::string& name) {
    // A zero byte would end the path early once it reaches the system as a C string.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    const fs::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole components: "a/../b" is refused although it stays inside the folder, while
    // "a..b" passes.
    for (const fs::path& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::string AssetFiles::fullPathFor(const std::string& name) const {
    if (!isSafeRelativeName(name)) return {};
    for (const std::string& folder : folders_) {
        // With an error code the check doesn't throw; a folder that is missing or can't be
        // examined just leads to the next.
        std::error_code ec;
        const fs::path candidate = fs::path(folder) / name;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

AssetFile AssetFiles::load(const std::string& name, std::size_t maxBytes) const {
    AssetFile file;
    const std::string path = fullPathFor(name);
    if (path.empty()) return file;
    // The file exists from here on, so each early return below reports Unreadable unless it sets
    // another status.
    file.status = AssetFile::Status::Unreadable;
    std::error_code ec;
    file.size = fs::file_size(path, ec);
    if (ec) return file;
    // Checked before the buffer is allocated; size stays filled in, so the caller can tell how
    // large the refused file is.
    if (file.size > maxBytes) {
        file.status = AssetFile::Status::TooLarge;
        return file;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return file;
    file.bytes.resize(static_cast<std::size_t>(file.size));
    // An empty file skips the read and still counts as Read. A short read fails, and its partial
    // bytes are dropped.
    if (file.size > 0 && !in.read(reinterpret_cast<char*>(file.bytes.data()), static_cast<std::streamsize>(file.size))) {
        file.bytes.clear();
        return file;
    }
    file.status = AssetFile::Status::Read;
    return file;
}

std::optional<std::vector<std::uint8_t>> AssetFiles::read(const std::string& name, std::size_t maxBytes) const {
    AssetFile file = load(name, maxBytes);
    if (file.status != AssetFile::Status::Read) return std::nullopt;
    return std::move(file.bytes);
}

}  // namespace eng
