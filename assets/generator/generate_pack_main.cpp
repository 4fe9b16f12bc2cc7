// asset_generator: builds the stand-in pack folder from the manifest.
#include <cstdio>
#include <fstream>

#include "manifest.hpp"
#include "pack.hpp"

// Reads the manifest, has writePack build the folder, and prints each problem it returns; status 2
// means wrong arguments and 1 a failed run.
int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s MANIFEST SOUND_DIR PACK_DIR [STAMP_FILE]\n", argv[0]);
        return 2;
    }
    const auto manifest = stand_in::readManifestFile(argv[1]);
    if (!manifest) {
        std::fprintf(stderr, "asset_generator: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto problems = stand_in::writePack(*manifest, argv[2], argv[3]);
    for (const auto& problem : problems) std::fprintf(stderr, "asset_generator: %s: %s\n", argv[1], problem.c_str());
    if (!problems.empty()) return 1;
    // Reached only when no problem was reported, so a failed run leaves an existing stamp file as
    // it was.
    if (argc == 5) std::ofstream(argv[4], std::ios::trunc) << manifest->entries.size() << " files\n";
    return 0;
}
