/*
 * Changes JSON documents for the fuzzer without breaking their syntax. Mutate and Graft first list
 * the values of a document by key, draw a key and then one of its values, and change that in
 * place. The lists hold pointers into the tree, which a change can invalidate, so they are
 * collected anew on each call and used for one change.
 */
#include "tests/fuzzer/JsonMutator.h"

#include "engine/system/Base64.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace plinth::fuzz {
namespace {

std::string MutateBytes(std::string bytes) {
    constexpr std::size_t RoomToGrow = 16;
    const std::size_t size = bytes.size();
    // libFuzzer may lengthen the bytes up to the buffer's size: 10 bytes get room for 26. The
    // second resize cuts the string to what it returned.
    bytes.resize(size + RoomToGrow);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

void Scale(Json& json, double factor) {
    // Integers are left alone, so ids and indices keep their values while measures grow or shrink.
    if (json.is_number_float())
        json = json.get<double>() * factor;
    else if (json.is_structured())
        for (Json& child : json)
            Scale(child, factor);
}

/// The values of a document by the key that they stand under, with a "[]" for each list in between.
using Places = std::map<std::string, std::vector<Json*>>;

// Uses the bare key and not the path: {"a": [{"b": 1}]} gives "", "a", "a[]" and "b", and a "b"
// elsewhere joins the same place.
void Collect(Json& json, const std::string& name, Places& places) {
    places[name].push_back(&json);
    if (json.is_structured())
        for (const auto& [key, child] : json.items())
            Collect(child, json.is_array() ? name + "[]" : key, places);
}

Places PlacesIn(Json& root) {
    Places places;
    Collect(root, "", places);
    return places;
}

}  // namespace

Json JsonMutator::OddValue() {
    static const Json values = Json::parse(R"([0, 1, -1, 2, 255, 65536, 1000000, 2147483647, -2147483648, 4294967295,
        0.5, 1e-7, 1e-40, 9999.5, -99999.5, 1e7, 1e12, -1e20, 3e38, -3e38, 1e300, "NaN", "Infinity", "-Infinity",
        "", null, true, false, [], {}, "..", "a.json"])");
    // The one index past the end stands for DeepNesting.
    const std::size_t index = Below(values.size() + 1);
    return index < values.size() ? values[index] : Json(DeepNesting);
}

Json JsonMutator::NearNumber(const Json& number) {
    const double value = number.get<double>();
    // The results are doubles, so an integer comes back as a floating-point number.
    const double near[] = {-value, value + 1, value - 1, value * 2, value / 2, value * 100, value + 0.001};
    return near[Below(std::size(near))];
}

std::string JsonMutator::NearText(const std::string& text) {
    constexpr std::size_t ShortestBase64 = 40;
    // A short word can be valid Base64 by chance, so only longer texts are tried. Those that
    // decode are changed in their bytes and encoded again, so that the change gets past the
    // decoder.
    const auto bytes = text.size() < ShortestBase64 ? std::nullopt : DecodeBase64(text);
    return bytes ? EncodeBase64(MutateBytes(*bytes)) : MutateBytes(text);
}

void JsonMutator::MutateContainer(Json& container) {
    constexpr double Factors[] = {0, -1, 1e-6, 0.01, 10, 1000, 1e6, 1e18};
    // The container must not be empty; Mutate sees to that.
    const auto chosen = std::next(container.begin(), std::ptrdiff_t(Below(container.size())));
    // The last three changes need an order and are for lists only. Case 3 cuts the tail: [a, b, c,
    // d] with c chosen leaves [a, b]. Case 4 copies the element first, because the insertion may
    // move it.
    switch (Below(container.is_array() ? 6 : 3)) {
    case 0: container.erase(chosen); break;
    case 1: *chosen = Json(Any(container)); break;
    case 2: Scale(container, Factors[Below(std::size(Factors))]); break;
    case 3: container.erase(chosen, container.end()); break;
    case 4: container.insert(chosen, Json(Any(container))); break;
    default: std::swap(*chosen, Any(container));
    }
}

void JsonMutator::Mutate(Json& root) {
    // The key is drawn first, so that a long list does not draw the changes away from the fields beside it.
    Places places = PlacesIn(root);
    Json& node = *Any(Any(places).second);
    // A filled container is changed from within 7 times in 8, a number nudged every second time
    // and a text 3 times in 4. What is left, with null, booleans and empty containers, is replaced
    // by an odd value.
    if (node.is_structured() && !node.empty() && Below(8) != 0)
        MutateContainer(node);
    else if (node.is_number() && Below(2) != 0)
        node = NearNumber(node);
    else if (node.is_string() && Below(4) != 0)
        node = NearText(node);
    else
        node = OddValue();
}

void JsonMutator::Graft(Json& root, Json& donor) {
    Places here = PlacesIn(root), there = PlacesIn(donor);
    auto& [name, candidates] = Any(here);
    // Prefers a donor value under the same key, so that it lands where its kind is expected, and
    // otherwise takes one from anywhere. Neither side is ever empty, as the root itself stands
    // under "".
    Json &to = *Any(candidates), &from = *Any(there.contains(name) ? there[name] : Any(there).second);
    // In a merge of objects the donor's value wins where both have the key.
    if (to.is_object() && from.is_object())
        to.update(from);
    else if (to.is_array() && from.is_array())
        to.insert(to.end(), from.begin(), from.end());
    else
        to = from;
}

}  // namespace plinth::fuzz
