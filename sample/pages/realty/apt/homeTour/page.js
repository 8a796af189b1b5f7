import {dragSheet, event, joinSheet} from "/realty/shared/bridge.js";
import {agentRow, areaOf, facts, fetchListing, heading, inquireBar, priceOf, terms} from "/realty/shared/parts.js";
import {html, idInPath, onTap, render} from "/realty/shared/site.js";

const SceneSeconds = 4;

// The sample has no footage, so its tour pans over the listing's picture.
let scenes = [], picture = "", playing = -1;

function playNext() {
    const tour = document.getElementById("tour");
    if (!tour)
        return;

    playing = (playing + 1) % scenes.length;
    const {title, note, from, to} = scenes[playing];
    tour.innerHTML = html`
        ${picture && html`<img src="${picture}?side=960" style="--from: ${from}; --to: ${to}" alt="" onerror="this.remove()">`}
        <ol>${scenes.map((_, i) => html`<li class="${i < playing ? "seen" : i === playing && "playing"}">`)}</ol>
        <p><b>${title}</b>${note}</p>`;
    tour.querySelector(".playing").onanimationend = playNext;
}

joinSheet(() => event("BACK"));
dragSheet();
onTap("tour", playNext);
onTap("inquire", () => event("REQUEST_INQUIRY_WITHOUT_ITEM"));

render(async () => {
    const {place, type, item, agent, photo} = await fetchListing(idInPath);
    picture = photo;
    scenes = [
        {title: `${type.방향} 거실`, note: agent?.agentHoDetailComment01, from: "10%", to: "50%"},
        {title: `전용 ${areaOf(type.전용면적)}`, note: `방 ${type.방수}개와 욕실 ${type.욕실수}개가 있어요.`, from: "50%", to: "100%"},
        {title: place.areaDanjiName, note: agent?.agentDanjiComment, from: "100%", to: "10%"},
    ];
    return html`${heading(place, priceOf(item), "홈투어")}
        <div class="tour" id="tour" style="--seconds: ${SceneSeconds}s"></div>
        ${agentRow(agent)} ${facts(type)} ${terms(item)} ${agent && inquireBar("이 집 문의하기")}`;
}).then(playNext);
