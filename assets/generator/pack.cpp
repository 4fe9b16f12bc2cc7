// Writing the pack folder from the manifest.
#include "pack.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "particle_file.hpp"
#include "png_codec.hpp"
#include "stand_in_image.hpp"

namespace stand_in {
namespace fs = std::filesystem;
namespace {

// Produces the bytes for each manifest entry and brings the output folder into line with the
// manifest. writePack drives the run: it asks makeEntryBytes for the content, hands that to
// writeIfChanged, and finally removes files that are not listed. makeEntryBytes writes nothing
// itself and explains a failure through its error argument, to which writePack adds the line
// number and name. A failing entry is recorded and the loop moves on to the next.
std::optional<std::vector<std::uint8_t>> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeIfChanged(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // A missing file reads as nullopt, not as empty bytes, so an empty file that does not exist
    // yet is still created.
    if (auto old = readFile(path); old && *old == bytes) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> makeEntryBytes(const ManifestEntry& e, const std::string& soundDir,
                                                        std::string& error) {
    switch (e.kind) {
        case EntryKind::Image: {
            // Checked before rendering, so an unknown style is reported by name.
            if (!isKnownImageStyle(e.style)) {
                error = "unknown image style \"" + e.style + "\"";
                return std::nullopt;
            }
            auto bytes = encodePng(renderImage(e));
            if (bytes.empty()) error = "PNG encoding failed";
            return bytes.empty() ? std::nullopt : std::optional(std::move(bytes));
        }
        case EntryKind::Particle: {
            auto text = makeParticleFile(e.style, e.colour);
            if (!text) {
                error = "unknown particle preset \"" + e.style + "\"";
                return std::nullopt;
            }
            return std::vector<std::uint8_t>(text->begin(), text->end());
        }
        case EntryKind::Sound: {
            auto bytes = readFile(fs::path(soundDir) / e.fileName);
            if (!bytes) error = "missing sound file in " + soundDir;
            return bytes;
        }
    }
    return std::nullopt;
}

std::vector<std::string> writePack(const Manifest& manifest, const std::string& soundDir, const std::string& outDir) {
    // Starting from the parse errors makes a rejected line count as a problem for the run, while
    // valid entries are still written.
    std::vector<std::string> problems = manifest.errors;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) return {"cannot create " + outDir + ": " + ec.message()};
    std::set<std::string> listed;
    for (const ManifestEntry& e : manifest.entries) {
        // Listed before its bytes are made, so if that fails, the file from an earlier run
        // survives the sweep below.
        listed.insert(e.fileName);
        std::string error;
        auto bytes = makeEntryBytes(e, soundDir, error);
        if (!bytes) {
            problems.push_back("line " + std::to_string(e.line) + " \"" + e.fileName + "\": " + error);
            continue;
        }
        if (!writeIfChanged(fs::path(outDir) / e.fileName, *bytes))
            problems.push_back("cannot write \"" + e.fileName + "\"");
    }
    // The folder must belong to the pack alone: any regular file whose name is not listed is
    // deleted, including one whose manifest line was rejected. Subfolders are left in place.
    for (const auto& item : fs::directory_iterator(outDir, ec)) {
        if (item.is_regular_file() && !listed.count(item.path().filename().string())) fs::remove(item.path(), ec);
    }
    return problems;
}

}  // namespace stand_in
