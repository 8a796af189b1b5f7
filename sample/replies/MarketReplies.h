#pragma once

#include "engine/assets/JsonFwd.h"
#include "sample/model/Complex.h"

// `host` is the service's own address, from which the pictures come.

namespace plinth::sample {

Json ListingIdsReply(const Complex& complex);
Json ListingReply(const Complex& complex, const Listing& listing, std::string_view host);
Json ListingDetailReply(const Complex& complex, const Listing& listing, std::string_view host);
/// With the unit's latest listing of `tranType`, or of any type when it has none such.
Json UnitInfoReply(const Complex& complex, const Home& home, std::string_view tranType, std::string_view host);

Json MarketPricesReply(const Building& building);
Json PublicPricesReply(const Building& building);
Json PresalePricesReply(const Building& building);

Json AgentReply(const Agent& agent, std::string_view host);
/// The whole reply, which has no envelope.
Json PartnersReply(const Complex& complex, std::string_view host);

}  // namespace plinth::sample
