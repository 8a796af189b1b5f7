// The pieces that the pages about a unit are made of.

import {api, html} from "./site.js";

const Trades = {trade: "매매", charter: "전세", rental: "월세"};
const Statuses = {on: "지금 상담 가능", working: "다른 상담 중", off: "업무 종료"};

/** "9억 8,500" for 98500, which is in units of 10,000 won. */
export function won(amount) {
    const eok = Math.floor(amount / 10000), rest = amount % 10000;
    return [eok && `${eok}억`, rest && rest.toLocaleString("ko")].filter(Boolean).join(" ");
}

export function priceOf(item) {
    return `${Trades[item.tranType]} ${won(item.deposit)}${item.rent ? ` / ${item.rent}` : ""}`;
}

export function areaOf(area, inPyeong) {
    return inPyeong ? `${area.p}평` : `${Math.floor(area.m2)}m²`;
}

export async function fetchUnit(hoId) {
    const [place, type] = await Promise.all([api(`ho/${hoId}`), api(`ho/${hoId}/roomtype`)]);
    return {place, type};
}

export async function fetchListing(itemId) {
    const [[summary], detail] = await Promise.all([api("items", {itemIds: [Number(itemId)]}), api(`items/${itemId}`)]);
    return {...await fetchUnit(summary.areaHoId), photo: summary.thumbnail, item: detail.item, agent: detail.consultingAgents[0]};
}

export function heading(place, title, badge) {
    return html`<header>
        <p class="muted">${place.areaDanjiName} ${place.dong} ${place.ho}</p>
        <h1>${title} ${badge && html`<span class="badge">${badge}</span>`}</h1></header>`;
}

export function photo(url) {
    return url && html`<img class="photo" src="${url}?side=960" alt="거실" onerror="this.remove()">`;
}

export function facts(type, inPyeong) {
    return html`<ul class="facts">
        <li><b>${areaOf(type.공급면적, inPyeong)}</b>공급면적<li><b>${type.방수}개</b>방
        <li><b>${type.욕실수}개</b>욕실<li><b>${type.방향}</b>거실 기준</ul>`;
}

/** A titled list of [name, value]; rows without a value are left out, and so is a list without rows. */
export function table(title, rows) {
    const filled = rows.filter(([, value]) => value);
    return filled.length > 0 && html`<section><h2>${title}</h2>
        <dl>${filled.map(([name, value]) => html`<div><dt>${name}<dd>${value}</div>`)}</dl></section>`;
}

export function terms(item) {
    return table("매물 정보", [
        ["소개", item.description],
        ["층", `${item.groupedItemFloor} / ${item.buildingFloor}층`],
        ["입주", `${item.moveinDate} (${item.moveinType})`],
        ["확인한 날", item.checkedAt.slice(0, 10)],
    ]);
}

export function portrait(url, name) {
    return url ? html`<img class="portrait" src="${url}" alt="">` : html`<span class="portrait">${name[0]}</span>`;
}

export function status(consultingStatus) {
    return html`<span class="status ${consultingStatus}">${Statuses[consultingStatus]}</span>`;
}

export function agentRow(agent) {
    return agent && html`<section class="agent">${portrait(agent.agentHoImageUrl, agent.agentName)}
        <div><b>${agent.agentName} 중개사</b><p class="muted">${agent.agentTitle}</p></div>
        ${status(agent.agentConsultingStatus)}</section>`;
}

export function inquireBar(text) {
    return html`<footer><button class="primary" id="inquire">${text}</button></footer>`;
}
