/*
 * Defines the logger that the web request code shares, tagged "WebRequest".
 */
#pragma once

#include "framework/diagnostics/Logger.h"

namespace plinth::inline framework {

inline const Logger WebRequestLogger{"WebRequest"};

}  // namespace plinth::inline framework
