#pragma once

#include <string>
#include <string_view>

namespace plinth::inline data {

/// Reads a reply. Unknown keys are ignored, null, a missing key or a real that is NaN or absurdly large leaves the
/// default, and numbers and texts are converted into each other. Raises `MalformedData`. RecordJson.cpp lists the types
/// it exists for.
template <class Record>
Record ReadRecord(std::string_view json);

/// Compact JSON with the keys in the order of the fields. Exists for request bodies and `ItemDetailData`.
template <class Record>
std::string WriteRecord(const Record& record);

}  // namespace plinth::inline data
