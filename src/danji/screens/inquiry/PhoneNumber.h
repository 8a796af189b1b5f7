#pragma once

#include "ui/helpers/PhoneNumber.h"

#include <optional>
#include <string>
#include <string_view>

namespace plinth::danji {

/// "010-1234-5678" or "016-123-4567"; a text of any other length stays as it is.
std::string GetPhoneNumberWithHypen(std::string_view number);

/// The number of the user's last inquiry, which outlives the run.
std::optional<std::string> StoredPhoneNumber();
void StorePhoneNumber(std::string number);

/// Makes this the user's verified number for the rest of the visit.
void MarkPhoneVerified(std::string number);

}  // namespace plinth::danji
