import {command, event, joinSheet, on} from "/realty/shared/bridge.js";
import {agentRow, areaOf, facts, fetchListing, fetchUnit, heading, photo, priceOf, table, terms, won} from "/realty/shared/parts.js";
import {api, html, idInPath, onTap, query, render} from "/realty/shared/site.js";
import {showVerification} from "/realty/shared/verification.js";

let inPyeong = query.has("isShownPyeong");
const loading = load();

async function load() {
    const unit = await (query.has("itemId") ? fetchListing(query.get("itemId")) : fetchUnit(idInPath));
    const {dongs} = await api(`danji/${unit.place.areaDanjiId}`);
    const building = `building/${dongs.find(dong => dong.name === unit.place.dong).areaBuildingId}`;
    const [{hestaraPrice}, {publicPrices}] = await Promise.all([api(`${building}/hestaraprice`), api(`${building}/publicprice`)]);
    return {
        ...unit,
        market: hestaraPrice.find(price => price.areahoId === Number(idInPath)),
        official: publicPrices.find(price => price.areaHoId === Number(idInPath)),
    };
}

async function build() {
    const {place, type, item, agent, market, official, photo: photoUrl} = await loading;
    const estimate = market?.trade.price > 0 && `시세 ${won(market.trade.price)}`;
    return html`
        <div class="units"><button id="m2" class="${!inPyeong && "chosen"}">m²</button><button id="pyeong" class="${inPyeong && "chosen"}">평</button></div>
        ${heading(place, item ? priceOf(item) : estimate || `${type.name} 타입`, item && item.status !== "open" && "거래 종료")}
        ${photo(photoUrl)} ${facts(type, inPyeong)} ${agentRow(agent)} ${item && terms(item)}
        ${table("가격", [
            ["매매 시세", market && won(market.trade.price)],
            ["전세 시세", market && won(market.charter.price)],
            ["공시가격", official && won(official.price)],
            ["분양가", type.분양가 && won(type.분양가.ho분양가)],
        ])}
        ${table("세대 정보", [
            ["타입", `${type.roomTypeTitle[inPyeong ? "p" : "m2"]} (${type.세대수}세대)`],
            ["전용면적", areaOf(type.전용면적, inPyeong)],
            ["유형", type.유형],
            ["현관 구조", type.현관구조],
            ["거래 가능", type.거래가능시점],
        ])}
        <footer><button class="primary" id="return">3D로 계속 둘러보기</button></footer>`;
}

function showAreas(pyeong) {
    inPyeong = pyeong;
    render(build);
}

for (const [id, word, pyeong] of [["pyeong", "showPyeong", true], ["m2", "showM2", false]]) {
    on(word, () => showAreas(pyeong));
    onTap(id, () => {
        showAreas(pyeong);
        command(word);
    });
}
on("showPhoneVerification", () => {
    command("increaseWebview");
    showVerification(document.querySelector("main"), "휴대폰 번호를 인증해 주세요", phone => event("phoneVerificationWithWebviewClose", {phone}));
});
// The viewer's detail is newer than the one that came with the page.
on("itemData", async detail => {
    const unit = await loading;
    if (unit.item?.itemId === detail.item?.itemId)
        Object.assign(unit, {item: detail.item, agent: detail.consultingAgents[0]});
    render(build);
});
onTap("return", () => command("decreaseWebview"));

joinSheet(() => command("BACK"));
command("sendItemData");
render(build);
