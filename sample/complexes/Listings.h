#pragma once

#include "sample/model/Complex.h"

namespace plinth::sample {

/// Offers a unit at the going price; the caller may change the result until it adds another.
Listing& AddListing(Complex& complex, const Unit& unit, std::string tranType);

/// Gives 101동 what every occupied complex has: 301호 at 98,500 and 302호 at 85,000 with no listing, 401호 for sale
/// and 402호 both for sale and to let.
void AddWellKnownListings(Complex& complex);

/// Offers units of the other buildings, of every trade type and in every state, until there are `total` listings.
void FillListings(Complex& complex, std::size_t total);

}  // namespace plinth::sample
