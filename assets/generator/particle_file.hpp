// Writes the stand-in particle files: a preset shape, a colour and an
// embedded texture, in the particle-file key set the engine reads.
#pragma once

#include <optional>
#include <string>

#include "canvas.hpp"

namespace stand_in {

bool isKnownParticlePreset(const std::string& preset);
// The whole property list text; nullopt for an unknown preset.
std::optional<std::string> makeParticleFile(const std::string& preset, Rgba colour);

std::string base64(const std::vector<std::uint8_t>& bytes);

}  // namespace stand_in
