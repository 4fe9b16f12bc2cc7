// Makes the bytes of every pack file and writes the pack folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "manifest.hpp"

namespace stand_in {

// The file's bytes: a rendered PNG, a particle file's text or the committed
// sound's bytes (read from soundDir). nullopt with a message on failure.
std::optional<std::vector<std::uint8_t>> makeEntryBytes(const ManifestEntry& entry, const std::string& soundDir,
                                                        std::string& error);

// Writes every entry into outDir (files whose bytes are unchanged are left
// untouched) and removes files the manifest no longer lists. Returns the
// problems found; empty on success.
std::vector<std::string> writePack(const Manifest& manifest, const std::string& soundDir, const std::string& outDir);

}  // namespace stand_in
