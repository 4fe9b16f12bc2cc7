// The stand-in pack's manifest: one line per file of the pack.
//
// Lines are fields separated by '|', trimmed; '#' starts a comment line.
//   image    | file name | WxH | RRGGBB | style | label | screen [| x,y,w,h]
//   particle | file name | preset | RRGGBB | screen
//   sound    | file name | screen
// The optional last image field is the one opaque patch of a "patch" image
// (a full-figure layer that is transparent but for that rectangle).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.hpp"

namespace stand_in {

enum class EntryKind { Image, Particle, Sound };

struct PatchRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct ManifestEntry {
    EntryKind kind = EntryKind::Image;
    std::string fileName;
    std::string screen;
    int width = 0, height = 0;   // images
    Rgba colour;                 // images and particles
    std::string style;           // image style, or particle preset
    std::string label;           // images
    std::optional<PatchRect> patch;
    int line = 0;
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    std::vector<std::string> errors;  // "line N: ..." for every rejected line
};

Manifest parseManifest(std::string_view text);
std::optional<Manifest> readManifestFile(const std::string& path);

}  // namespace stand_in
