/*
 * Builds the asset bundle from a folder and the registered generators, and touches the output path
 * only in the final `Save`; exit code 2 means wrong arguments, 1 a failure.
 */
#include "content/generators/Generator.h"
#include "tools/packer/Packer.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: plinth-catalogue <folder of hand-written files> <bundle to write>\n");
        return 2;
    }

    try {
        plinth::content::BundleWriter bundle;
        // The hand-written files are in the bundle before any generator runs.
        bundle.AddFiles(plinth::tools::ReadFolder(argv[1]));
        plinth::content::Generator::RunAll(bundle);
        plinth::tools::Pack(bundle.Files()).Save(argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plinth-catalogue: {}\n", error.what());
        return 1;
    }
}
