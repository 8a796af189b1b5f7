/*
 * Connects a fuzz target to libFuzzer. LLVMFuzzerInitialize runs first, picks the target and fills
 * the corpus; after that libFuzzer calls the mutators to make inputs and LLVMFuzzerTestOneInput to
 * run them. Inputs that parse as JSON are mostly changed as trees, so that they stay well formed,
 * and others byte by byte.
 */
#include "engine/system/Files.h"
#include "framework/util/LooseJson.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzzer/JsonMutator.h"

// libFuzzer's entry points: plinth-fuzz --TARGET CORPUS [libFuzzer's options]. It ignores what starts with two dashes.

using namespace plinth;
using namespace plinth::fuzz;

// Defined by libFuzzer itself; changes the buffer in place and returns its new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Never destroyed: by the time that statics go, so has the graphics driver.
FuzzTarget* target = nullptr;

Json Parse(const std::uint8_t* data, std::size_t size) {
    return Json::parse(data, data + size, nullptr, false);
}

/// 0 when it does not fit.
std::size_t Store(const Json& json, std::uint8_t* data, std::size_t maxSize) {
    const std::string text = JsonText(json);
    return text.size() > maxSize ? 0 : text.copy(reinterpret_cast<char*>(data), maxSize);
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int LLVMFuzzerInitialize(int* count, char*** arguments) {
    if (*count < 3 || !std::string_view((*arguments)[1]).starts_with("--")) {
        fmt::print(stderr, "usage: plinth-fuzz --TARGET CORPUS|INPUT [-option=value...]\n");
        std::exit(2);
    }

    // Skips the two dashes: "--replies" asks for "replies".
    target = MakeTarget((*arguments)[1] + 2).release();
    // libFuzzer reads the corpus after this call, so the seeds are in its first round. They are
    // written as seed-0, seed-1 and so on, over those of an earlier run. A single input file is
    // left alone.
    if (const std::filesystem::path corpus = (*arguments)[2]; is_directory(corpus))
        for (int index = 0; const std::string& seed : target->Seeds())
            WriteFileAtomically(corpus / fmt::format("seed-{}", index++), seed);
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}

[[gnu::visibility("default")]] std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                                                   std::size_t maxSize, unsigned seed) {
    constexpr std::size_t BytewiseOneIn = 16;
    JsonMutator mutator(seed);
    // One time in 16 even valid JSON is changed byte by byte, so that broken syntax is tried too.
    if (Json json = Parse(data, size); !json.is_discarded() && mutator.Below(BytewiseOneIn) != 0) {
        mutator.Mutate(json);
        // A result that does not fit leaves `data` untouched, so the bytewise mutation below still
        // starts from the original input.
        if (const std::size_t stored = Store(json, data, maxSize))
            return stored;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

[[gnu::visibility("default")]] std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size,
                                                                     const std::uint8_t* other, std::size_t otherSize,
                                                                     std::uint8_t* result, std::size_t maxSize,
                                                                     unsigned seed) {
    Json json = Parse(data, size), donor = Parse(other, otherSize);
    // A size of 0 tells libFuzzer that no input came of it.
    if (json.is_discarded() || donor.is_discarded())
        return 0;
    JsonMutator(seed).Graft(json, donor);
    return Store(json, result, maxSize);
}
}
