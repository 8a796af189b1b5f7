/*
 * Holds a fixed table of agents and works out prices in a chain, from area and floor to a market
 * price, and from that to the deposit, public and presale prices.
 */
#include "sample/model/Market.h"

namespace plinth::sample {

std::span<const Agent> Agents() {
    // Static storage keeps the span valid after the return, so a Listing may hold a pointer to an
    // agent.
    static const Agent agents[] = {
        {501, "홍길동", "보기 공인중개사사무소", "on", true, true},
        {502, "성춘향", "본보기 부동산", "working", false, true},
        {503, "이몽룡", "예시 공인중개사사무소", "off", false, true},
        {504, "심청", "견본 부동산", "on", false, false},
        {505, "전우치", "가상 공인중개사사무소", "working", true, true},
    };
    return agents;
}

int CharterDeposit(int marketPrice) {
    return RoundPrice(marketPrice * 0.58f, 1000);
}

int PublicPrice(int marketPrice) {
    return RoundPrice(marketPrice * 0.69f, 100);
}

int PresalePrice(int marketPrice) {
    return RoundPrice(marketPrice * 0.76f, 100);
}

int PerPyeong(int price, const RoomType& type) {
    return RoundToInt(price * SquareMetresPerPyeong / type.supplyArea);
}

int MarketPrice(const RoomType& type, int floor) {
    constexpr float PerSquareMetre = 840, GainPerFloor = 0.008f;
    // Type 59A on floor 10: 59.72 * 840 * 1.08 is about 54,178, which rounds to 54,000.
    return RoundPrice(type.supplyArea * PerSquareMetre * (1 + GainPerFloor * floor), 500);
}

int TypicalPresalePrice(const RoomType& type) {
    constexpr int MiddleFloor = 10;
    return PresalePrice(MarketPrice(type, MiddleFloor));
}

int RoundPrice(float amount, int step) {
    return RoundToInt(amount / step) * step;
}

}  // namespace plinth::sample
