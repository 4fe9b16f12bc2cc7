// Draws one manifest image entry as a legible stand-in picture.
#pragma once

#include "canvas.hpp"
#include "manifest.hpp"

namespace stand_in {

// Styles: "bg" (full-screen backdrop), "button", "panel", "figure" (the
// heroine), "layer" (see-through overlay), "outline" (frame only), "patch"
// (transparent but for the entry's patch), "marker" (a plain dot).
bool isKnownImageStyle(const std::string& style);
Canvas renderImage(const ManifestEntry& entry);

}  // namespace stand_in
