/*
 * Expands a template into one JSON tree with its includes merged in. `Expander` reads a file, puts
 * its parameters in, then walks the objects; an include goes back through `ExpandFile` with the
 * members of "with" as arguments, and the including object is laid over the result. One `Expander`
 * serves one `ExpandTemplate` call, so its two counters limit the whole expansion and not a single
 * file.
 */
#include "engine/assets/Json.h"
#include "engine/assets/TemplateLoader.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline engine {

namespace {

// Stop a file that includes itself, and a few small files that would multiply into millions of objects.
constexpr int DeepestNesting = 96;
constexpr int MostObjects = 100'000;
// A parameter that is handed on twice doubles with each include.
constexpr std::size_t MostSubstitutedBytes = 16 << 20;

// Gives null when the key is missing, so a missing member and an explicit null look the same to
// the callers.
Json Take(Json& node, const char* key) {
    Json value;
    if (const auto found = node.find(key); found != node.end()) {
        value = std::move(*found);
        node.erase(found);
    }
    return value;
}

/// Lays `changes` over `node`. A child changes the child of the same name, or is added after the others.
void Overlay(Json& node, Json changes) {
    // A merge patch replaces an array whole, so the children are taken out first and matched one
    // by one. The patch also removes members: {"layer": null} laid over {"layer": 1} leaves no
    // "layer".
    Json children = Take(changes, "children");
    node.merge_patch(changes);
    for (Json& child : children) {
        // If the node has no children this makes a null, which `push_back` turns into an array.
        Json& siblings = node["children"];
        const auto namesake = std::find_if(siblings.begin(), siblings.end(), [&](const Json& sibling) {
            return child.contains("name") && sibling.contains("name") && sibling["name"] == child["name"];
        });
        if (namesake == siblings.end())
            siblings.push_back(std::move(child));
        else
            Overlay(*namesake, std::move(child));
    }
}

class Expander {
public:
    explicit Expander(const AssetSource& source) : source(source) {}

    Json ExpandFile(const std::string& path, const Json& arguments, int depth) {
        Json node = source.ReadJson(path);
        Json parameters = Take(node, "parameters");
        if (!parameters.is_null() && !parameters.is_object())
            Fail(path, "\"parameters\" must be an object");
        // The file's own values are the defaults, and an argument may only replace one that the
        // file declares. Arguments are null for the outermost file and for an include without
        // "with", and the loop then does nothing.
        for (const auto& argument : arguments.items()) {
            if (!parameters.contains(argument.key()))
                Fail(path, fmt::format("there is no parameter \"{}\"", argument.key()));
            parameters[argument.key()] = argument.value();
        }
        // This must come before `Expand`, so that include paths and the values in "with" can
        // themselves be parameters of this file.
        Substitute(node, parameters, path);
        Expand(node, path, depth);
        return node;
    }

private:
    void Substitute(Json& json, const Json& parameters, const std::string& file) {
        if (json.is_structured()) {
            for (Json& member : json)
                Substitute(member, parameters, file);
        } else if (const auto* text = json.get_ptr<const std::string*>(); text && text->starts_with('@')) {
            // Only a whole string is replaced, by a value of any type. A name that is no parameter
            // stays as it is, for the theme to look up later. The value put in is not searched
            // again.
            if (const auto value = parameters.find(text->substr(1)); value != parameters.end()) {
                // Counted before the copy, so that a value over the limit is refused without being
                // copied.
                CountSubstituted(*value, file, 0);
                json = *value;
            }
        }
    }

    void CountSubstituted(const Json& value, const std::string& file, int depth) {
        substitutedBytes += sizeof value + (value.is_string() ? value.get_ref<const std::string&>().size() : 0);
        if (depth > DeepestNesting || substitutedBytes > MostSubstitutedBytes)
            Fail(file, "the parameters are too large");
        if (value.is_structured()) {
            for (const auto& member : value.items()) {
                substitutedBytes += member.key().size();
                CountSubstituted(member.value(), file, depth + 1);
            }
        }
    }

    void Expand(Json& node, const std::string& file, int depth) {
        if (depth > DeepestNesting || ++objects > MostObjects)
            Fail(file, "too many objects, or the file includes itself");
        if (!node.is_object() || (node.contains("children") && !node["children"].is_array()))
            Fail(file, "an object must be {...} and its children [...]");

        // Children are expanded before the object's own include, so each is complete when
        // `Overlay` compares it with the base's children, which `ExpandFile` has expanded already.
        if (node.contains("children"))
            for (Json& child : node["children"])
                Expand(child, file, depth + 1);

        const Json include = Take(node, "include");
        if (include.is_null())
            return;
        if (!include.is_string())
            Fail(file, "\"include\" must be a path");
        Json base = ExpandFile(include.get<std::string>(), Take(node, "with"), depth + 1);
        // The including object wins: a base with "layer" 1 under an object with "layer" 2 gives 2.
        Overlay(base, std::move(node));
        node = std::move(base);
    }

    [[noreturn]] static void Fail(const std::string& file, std::string_view problem) {
        throw AssetError(fmt::format("{}: {}", file, problem));
    }

    const AssetSource& source;
    int objects = 0;
    std::size_t substitutedBytes = 0;
};

}  // namespace

Json ExpandTemplate(const AssetSource& source, const std::string& path) {
    return Expander(source).ExpandFile(path, {}, 0);
}

}  // namespace plinth::inline engine
