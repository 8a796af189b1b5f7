#pragma once

#include <string>

namespace plinth::inline framework {

/// A random identifier: 32 lowercase hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuid();

}  // namespace plinth::inline framework
