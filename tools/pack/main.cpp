/*
 * Command line front end of the packer: reads a folder, packs it in memory, then saves the bundle
 * and its hash.
 */
#include "tools/packer/Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    CLI::App app("Packs a folder into a bundle and writes the bundle's version beside it.");
    std::string folder, output;
    app.add_option("folder", folder, "The content, with its manifest.json")->required()->check(CLI::ExistingDirectory);
    app.add_option("bundle", output, "The file to write; its version goes to <bundle>.hash")->required();
    CLI11_PARSE(app, argc, argv);

    // A failure in reading, packing or saving lands here and becomes exit code 1, so build scripts
    // can rely on the status. Bad arguments have already returned from the macro above.
    try {
        const auto bundle = plinth::tools::Pack(plinth::tools::ReadFolder(folder));
        bundle.Save(output);
        fmt::print("{}: {} bytes, version {}\n", output, bundle.bytes.size(), bundle.hash);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plinth-pack: {}: {}\n", folder, error.what());
        return 1;
    }
}
