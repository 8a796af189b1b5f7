#pragma once

#include "engine/assets/Json.h"

#include <memory>
#include <stdexcept>

namespace plinth::fuzz {

/// A way in for input from outside. Only one may exist at a time, since each runs an engine.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;
    /// Any input may be refused, but none may crash, hang or exhaust the memory.
    virtual void Run(std::string_view input) = 0;
};

/// Throws `std::invalid_argument` for an unknown name.
std::unique_ptr<FuzzTarget> MakeTarget(std::string_view name);

std::unique_ptr<FuzzTarget> MakeRepliesTarget();
std::unique_ptr<FuzzTarget> MakeBundlesTarget();
std::unique_ptr<FuzzTarget> MakeHostFramesTarget();
std::unique_ptr<FuzzTarget> MakePageMessagesTarget();
std::unique_ptr<FuzzTarget> MakeStringTableTarget();
std::unique_ptr<FuzzTarget> MakeRichTextTarget();
std::unique_ptr<FuzzTarget> MakeBundleScenesTarget();
std::unique_ptr<FuzzTarget> MakePreConsultingTarget();
std::unique_ptr<FuzzTarget> MakeLaunchOptionsTarget();
std::unique_ptr<FuzzTarget> MakeModelhousePagesTarget();

/// A JSON text that stands for lists nested deeply enough to overflow the stack of whatever walks them.
constexpr std::string_view DeepNesting = "$deep";

/// Compact, with each `DeepNesting` written out.
std::string Expanded(const Json& value);

/// The bytes of the floats in nested lists, in which "NaN" and "Infinity" are texts.
std::string PackFloats(const Json& numbers);

/// Runs `action`, which may refuse its input with an exception.
template <class Action>
void Refusable(const Action& action) {
    try {
        action();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::length_error&) {
        throw;
    } catch (const std::exception&) {
    }
}

}  // namespace plinth::fuzz
