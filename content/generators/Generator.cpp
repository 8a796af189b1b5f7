/*
 * Collects generators as they are constructed, then runs each on a thread of its own with its own
 * BundleWriter, so that the shared bundle is touched by RunAll's thread alone.
 */
#include "content/generators/Generator.h"

#include <future>

namespace plinth::content {

namespace {

std::multimap<std::string, Generator::Function>& Generators() {
    // Built on first use, so generators in other source files can register in whatever order
    // start-up takes them.
    static std::multimap<std::string, Generator::Function> generators;
    return generators;
}

ArchiveFiles Run(Generator::Function generate) {
    BundleWriter writer;
    generate(writer);
    return writer.Files();
}

}  // namespace

Generator::Generator(std::string group, Function generate) {
    Generators().emplace(std::move(group), generate);
}

void Generator::RunAll(BundleWriter& bundle) {
    std::vector<std::pair<std::string, std::future<ArchiveFiles>>> runs;
    for (const auto& [group, generate] : Generators())
        runs.emplace_back(group, std::async(std::launch::async, Run, generate));

    // Goes by group name, not by which finishes first.
    for (auto& [group, files] : runs) {
        try {
            bundle.AddFiles(files.get());
        } catch (const std::exception& error) {
            throw std::runtime_error(group + ": " + error.what());
        }
    }
}

}  // namespace plinth::content
