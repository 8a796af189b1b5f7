/*
 * Converts between JSON text and records, with `Keys<T>::Visit` naming each record's members.
 * `ReadRecord` parses the whole reply, then `Read` descends through it, picking a conversion by
 * the type of each field. It is lenient about form, taking numbers sent as texts and the reverse,
 * but raises `MalformedData` for a value it cannot convert. `Write` makes the opposite trip for
 * request bodies.
 */
#include "data/records/RecordJson.h"

#include "data/records/RecordKeys.h"
#include "framework/util/Text.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace plinth::inline data {
namespace {

// Replies need no order of keys, and the ordered kind copies an object's members each time it grows.
using Reply = nlohmann::json;

// Beyond any length, angle or price, yet small enough that the geometry can square it in floats.
constexpr double LargestReal = 1e12;

// Tells whether a type is made from a given class template: `Is<std::vector<int>, std::vector>` is
// true, while a type that the second form does not match stays false.
template <class T, template <class...> class Template>
constexpr bool Is = false;
template <template <class...> class Template, class... Arguments>
constexpr bool Is<Template<Arguments...>, Template> = true;

void Expect(bool holds, std::string_view kind, const Reply& value) {
    // Objects and arrays are named by type only, which keeps a large reply out of the message.
    if (!holds)
        throw MalformedData(
            fmt::format("expected {}, found {}", kind, value.is_primitive() ? value.dump() : value.type_name()));
}

bool IsBlank(const Reply& value) {
    return value.is_string() && Trim(value.get_ref<const std::string&>()).empty();
}

double ToDouble(const Reply& value) {
    if (value.is_number())
        return value.get<double>();

    const auto number = value.is_string() ? ParseNumber<double>(value.get_ref<const std::string&>()) : std::nullopt;
    Expect(number.has_value(), "a number", value);
    return *number;
}

template <std::signed_integral Integer>
Integer ToInteger(const Reply& value) {
    // Ids need all 64 bits, which a double does not have.
    if (value.is_number_unsigned() && std::in_range<Integer>(value.get<std::uint64_t>()))
        return value.get<Integer>();
    // Parsing the digits keeps large ids exact. Negative numbers come this way too, by way of
    // their JSON text.
    if (value.is_string() || value.is_number_integer())
        if (const auto exact = ParseNumber<Integer>(value.is_string() ? value.get<std::string>() : value.dump()))
            return *exact;

    // Fractions end up here: 3.7 becomes 4, and 2.5 becomes 2 in the default rounding mode, which
    // takes ties to even.
    const double rounded = std::nearbyint(ToDouble(value));
    // The negated minimum is a power of two and so exact as a double, which the 64-bit maximum is
    // not. For a 32-bit type the limit is 2147483648, so 3000000000 is refused. NaN fails the
    // comparison too.
    Expect(std::abs(rounded) < -double(std::numeric_limits<Integer>::min()), "a smaller integer", value);
    return Integer(rounded);
}

bool ToBool(const Reply& value) {
    if (value.is_boolean())
        return value.get<bool>();
    // "True" and "FALSE" are accepted in any case. Other texts must be numbers, so "1" is true and
    // "yes" raises an error.
    for (const bool candidate : {true, false})
        if (value.is_string() && EqualsIgnoreCase(value.get_ref<const std::string&>(), fmt::to_string(candidate)))
            return candidate;
    return ToDouble(value) != 0;
}

std::string TakeText(Reply& value) {
    Expect(value.is_primitive(), "a text", value);
    // Numbers and booleans become their JSON text, so 12 is read as "12". A string is moved out
    // and must not be read from `value` again.
    return value.is_string() ? std::move(value.get_ref<std::string&>()) : value.dump();
}

/// Moves texts out of `value`: most of a reply's bytes are Base64.
template <class T>
void Read(Reply& value, T& field) {
    // Null leaves the field at its default, and so does a blank text unless the field is itself a
    // text. Types with an `absent` member record this, so a null in a list still takes up its
    // place.
    if (value.is_null() || (!std::same_as<T, std::string> && IsBlank(value))) {
        if constexpr (requires { field.absent; })
            field.absent = true;
    } else if constexpr (std::same_as<T, std::string>) {  // NOLINT(bugprone-branch-clone): discarded branches
        field = TakeText(value);
    } else if constexpr (std::same_as<T, bool>) {
        // This branch must precede the integral one, because `bool` is an integral type as well.
        field = ToBool(value);
    } else if constexpr (std::integral<T>) {
        field = ToInteger<T>(value);
    } else if constexpr (std::floating_point<T>) {
        // A number beyond the limit, or NaN, leaves the default in place, whereas an integer out
        // of range raises an error.
        if (const double number = ToDouble(value); std::abs(number) <= LargestReal)
            field = T(number);
    } else if constexpr (Is<T, std::optional>) {
        // The optional gets a value only here, after null and blank have been ruled out, so those
        // stay empty.
        Read(value, field.emplace());
    } else if constexpr (Is<T, std::vector>) {
        Expect(value.is_array(), "an array", value);
        field.reserve(value.size());
        for (Reply& element : value)
            Read(element, field.emplace_back());
    } else {
        Expect(value.is_object(), "an object", value);
        Keys<T>::Visit(field, [&](std::string_view key, auto& member) {
            try {
                // A missing key keeps the member's default, and keys that `Visit` does not name
                // are ignored.
                if (const auto found = value.find(key); found != value.end())
                    Read(*found, member);
            } catch (const MalformedData& error) {
                // Each enclosing object puts its key in front as the error passes up, so the
                // message reads as a path from the outermost key. Positions in arrays are not part
                // of it.
                throw MalformedData(fmt::format("{}: {}", key, error.what()));
            }
        });
    }
}

template <class T>
Json Write(const T& field) {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return field;
    } else if constexpr (Is<T, std::optional>) {
        // An empty optional is written as null; its key is not left out.
        return field ? Write(*field) : Json();
    } else if constexpr (Is<T, std::vector>) {
        Json array = Json::array();
        for (const auto& element : field)
            array.push_back(Write(element));
        return array;
    } else {
        Json object = Json::object();
        Keys<T>::Visit(field, [&](const char* key, const auto& member) { object[key] = Write(member); });
        return object;
    }
}

}  // namespace

template <class Record>
Record ReadRecord(std::string_view json) {
    try {
        Reply reply = Reply::parse(json);
        // `Read` accepts null, so without this check a reply of just `null` would pass as a record
        // full of defaults.
        Expect(reply.is_object(), "an object", reply);

        Record record;
        Read(reply, record);
        return record;
    } catch (const Reply::exception& error) {
        // Callers then have one error type to handle for both bad syntax and bad values.
        throw MalformedData(error.what());
    }
}

template <class Record>
std::string WriteRecord(const Record& record) {
    // Writes compact JSON and leaves non-ASCII characters unescaped. Invalid UTF-8 is replaced
    // with U+FFFD; the default handler would throw.
    return Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The template bodies are visible only in this source file, so other sources can link only against
// the types listed here. A new reply type needs its own line as well as `Keys` for its records.
template BaseResponse<DanjiData> ReadRecord(std::string_view);
template BaseResponse<std::vector<DanjiDongData>> ReadRecord(std::string_view);
template BaseResponse<DanjiDongHoData> ReadRecord(std::string_view);
template BaseResponse<DanjiAroundData> ReadRecord(std::string_view);
template BaseResponse<DanjiDecalData> ReadRecord(std::string_view);
template BaseResponse<std::vector<DanjiFacilityData>> ReadRecord(std::string_view);
template BaseResponse<std::vector<DanjiHoModelData>> ReadRecord(std::string_view);
template BaseResponse<PlinthExistData> ReadRecord(std::string_view);
template BaseResponse<DanjiHoDetailData> ReadRecord(std::string_view);
template BaseResponse<DanjiHoInfoData> ReadRecord(std::string_view);
template BaseResponse<DanjiPartnerAgent> ReadRecord(std::string_view);
template BaseResponse<std::vector<int>> ReadRecord(std::string_view);
template BaseResponse<std::vector<ItemData>> ReadRecord(std::string_view);
template BaseResponse<ItemDetailData> ReadRecord(std::string_view);
template BaseResponse<DanjiHoPriceData> ReadRecord(std::string_view);
template BaseResponse<DanjiHoPublicPriceData> ReadRecord(std::string_view);
template BaseResponse<DanjiHoPresalePriceData> ReadRecord(std::string_view);
template DanjiPartnersAgentsInfo ReadRecord(std::string_view);
template InqurieData ReadRecord(std::string_view);
template CampaignPreConsultingResponseData ReadRecord(std::string_view);

// Request bodies follow the same rule: a record that is to be sent needs a line here.
template std::string WriteRecord(const DanjiItemIds&);
template std::string WriteRecord(const InqurieItemData&);
template std::string WriteRecord(const CampaignPreConsultingRequestData&);
template std::string WriteRecord(const ItemDetailData&);

}  // namespace plinth::inline data
