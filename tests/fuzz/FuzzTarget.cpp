/*
 * Picks a fuzz target by name and provides the two conversions that let a short JSON input stand
 * for something awkward to write: very deep nesting and raw float bytes.
 */
#include "tests/fuzz/FuzzTarget.h"

#include "framework/util/LooseJson.h"
#include "framework/util/Text.h"

namespace plinth::fuzz {

std::unique_ptr<FuzzTarget> MakeTarget(std::string_view name) {
    // The table holds functions and not targets, because building a target starts an engine and
    // only the chosen one may do so.
    const std::pair<std::string_view, std::unique_ptr<FuzzTarget> (*)()> targets[] = {
        {"replies", MakeRepliesTarget},
        {"bundles", MakeBundlesTarget},
        {"host-frames", MakeHostFramesTarget},
        {"page-messages", MakePageMessagesTarget},
        {"string-table", MakeStringTableTarget},
        {"rich-text", MakeRichTextTarget},
        {"bundle-scenes", MakeBundleScenesTarget},
        {"pre-consulting", MakePreConsultingTarget},
        {"launch-options", MakeLaunchOptionsTarget},
        {"modelhouse-pages", MakeModelhousePagesTarget},
    };
    for (const auto& [known, make] : targets)
        if (name == known)
            return make();
    throw std::invalid_argument(fmt::format("There is no fuzz target '{}'", name));
}

std::string Expanded(const Json& value) {
    constexpr std::size_t Depth = 50'000;
    static const std::string lists = std::string(Depth, '[') + std::string(Depth, ']');
    // The marker is replaced together with its quotes, so a text turns into 50,000 lists inside
    // one another. Working on the finished text means that no Json value of that depth is built
    // here.
    return ReplaceAll(JsonText(value), Json(DeepNesting).dump(), lists);
}

std::string PackFloats(const Json& numbers) {
    std::string bytes;
    if (numbers.is_structured()) {
        for (const Json& element : numbers)
            bytes += PackFloats(element);
    } else {
        // Going through text lets strtof read "NaN" and "Infinity", which JSON numbers cannot
        // express. Text without a number gives 0. Each scalar adds four bytes, so [[1, 2], 3]
        // gives 12.
        const float value = std::strtof(ScalarText(numbers).value_or("").c_str(), nullptr);
        bytes.assign(reinterpret_cast<const char*>(&value), sizeof value);
    }
    return bytes;
}

}  // namespace plinth::fuzz
