/*
 * Makes listings for units and stores them in the complex. AddListing derives the terms from the
 * unit's price, and the other two functions choose units and then adjust what it returns. A
 * listing's id and agent follow from its position in the list, so the order of calls decides both.
 */
#include "sample/complexes/Listings.h"

#include "sample/complexes/Dice.h"

namespace plinth::sample {

Listing& AddListing(Complex& complex, const Unit& unit, std::string tranType) {
    const int number = int(complex.listings.size());
    Listing listing{ids::OfListing(complex.id, number + 1), unit.id, std::move(tranType)};
    listing.agent = &Agents()[number % Agents().size()];

    // The unit must have a price, as value() throws without one. From 70,000 a rental gets a
    // deposit of 4,200 and a rent of 100 before rounding.
    const int price = unit.price.value();
    if (listing.tranType == "trade") {
        listing.deposit = RoundPrice(price * 1.03f, 500);
    } else if (listing.tranType == "charter") {
        listing.deposit = CharterDeposit(price);
    } else {
        listing.deposit = RoundPrice(price * 0.06f, 1000);
        listing.rent = RoundPrice(price / 700.f, 10);
    }
    return complex.listings.emplace_back(std::move(listing));
}

void AddWellKnownListings(Complex& complex) {
    Building& building = complex.buildings.front();
    building.UnitNamed("301호").price = 98'500;
    building.UnitNamed("302호").price = 85'000;
    AddListing(complex, building.UnitNamed("401호"), "trade");
    AddListing(complex, building.UnitNamed("402호"), "trade").hasVr = false;
    AddListing(complex, building.UnitNamed("402호"), "charter").hasVr = false;
}

void FillListings(Complex& complex, std::size_t total) {
    constexpr const char* Trades[] = {"trade", "charter", "trade", "rental", "charter"};
    constexpr const char* Endings[] = {"close", "cancel", "close", "admin_cancel", "defeaasance"};
    constexpr std::size_t EndedEvery = 8;

    Dice dice(complex.id);
    // Needs a second building, as index 0 is skipped, and enough priced units that are not yet
    // listed, as a refused draw is simply repeated.
    while (complex.listings.size() < total) {
        const Building& building = complex.buildings[dice.Whole(1, int(complex.buildings.size()))];
        const Unit& unit = building.units[dice.Whole(0, int(building.units.size()))];
        if (!unit.price || unit.id == 0 || std::ranges::count(complex.listings, unit.id, &Listing::unitId) > 0)
            continue;

        const std::size_t number = complex.listings.size();
        Listing& listing = AddListing(complex, unit, Trades[dice.Whole(0, std::size(Trades))]);
        listing.hasVr = number % 3 != 0;
        // Numbers 7, 15, 23, 31 and 39 take the five endings in turn.
        if (number % EndedEvery == EndedEvery - 1)
            listing.status = Endings[number / EndedEvery % std::size(Endings)];
    }
}

}  // namespace plinth::sample
