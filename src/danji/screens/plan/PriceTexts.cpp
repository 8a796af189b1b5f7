/*
 * Turns a price record into the card's title, explanation and flag, and leaves the default title
 * where no price is known.
 */
#include "danji/screens/plan/PriceTexts.h"

#include "ui/helpers/UiHelper.h"

namespace plinth::danji {

using UiHelper::ConvertQuantityToWonUnit;

PriceTexts DescribeMarketPrice(const DanjiHoPrice* price) {
    PriceTexts texts;
    texts.explanation = "같은 단지 또는 관련도 높은 주변단지의 최근 실거래 정보를 활용하여 시세를 추정합니다. "
                        "시세는 거래된 세대의 층수와 공시가격 등을 참고합니다.";
    // A missing record, a record without a trade and a price of zero all count as unknown.
    texts.known = price && price->trade && price->trade->price > 0;
    if (texts.known)
        texts.title = "헤스타라시세 매매 " + ConvertQuantityToWonUnit(price->trade->price);
    return texts;
}

PriceTexts DescribePresalePrice(const DanjiHoPresalePrice* price, const std::string& unitName) {
    if (!price)
        return {};
    // The unit's own price goes first, with the average of its type in the explanation. Otherwise
    // that average becomes the title, provided it is above zero.
    if (price->hoPrice > 0)
        return {"분양가 " + ConvertQuantityToWonUnit(price->hoPrice),
                unitName + "와 같은 타입의 평균 분양가는 " + ConvertQuantityToWonUnit(price->roomTypePrice) + "입니다.",
                true};

    PriceTexts texts;
    texts.explanation = unitName + " 분양가 정보를 확인할 수 없어서 이 타입의 평균 분양가를 표시합니다.";
    texts.known = price->roomTypePrice > 0;
    if (texts.known)
        texts.title = "분양가 " + ConvertQuantityToWonUnit(price->roomTypePrice);
    return texts;
}

}  // namespace plinth::danji
