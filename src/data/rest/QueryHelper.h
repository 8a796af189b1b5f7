#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plinth::inline data {

/// Addresses of web pages.
namespace QueryHelper {

using Query = std::vector<std::pair<std::string, std::string>>;

/// Appends "?key=value&key=value". Values are escaped as in a web form; keys are taken as they are.
std::string EscapeURL(std::string url, const Query& values);
/// Whether `uri` is an absolute http or https address made of the plain characters that our pages use.
bool IsValidUri(std::string_view uri);

}  // namespace QueryHelper

}  // namespace plinth::inline data
