import {dragSheet, event, joinSheet} from "/realty/shared/bridge.js";
import {fetchListing, inquireBar, portrait, priceOf, status, table} from "/realty/shared/parts.js";
import {api, html, idInPath, onTap, query, render} from "/realty/shared/site.js";

joinSheet(() => event("BACK"));
dragSheet();
onTap("inquire", () => event("REQUEST_INQUIRY_WITHOUT_ITEM"));

render(async () => {
    const [agent, listing] = await Promise.all([
        api(`partner-agents/${idInPath}`),
        query.has("requestId") && fetchListing(query.get("requestId")),
    ]);
    const direct = query.get("canUseDirectConsulting") === "true" && agent.direct_consulting_status === "available";
    return html`
        <header class="profile">${portrait(agent.ho_image_url, agent.name)}
            <div><h1>${agent.name} 중개사</h1><p class="muted">${agent.office_name}</p>${status(agent.consulting_status)}</div></header>
        <blockquote><b>${agent.intro_comment}</b><br>${agent.danji_comment}</blockquote>
        ${listing && table("보고 계신 매물", [[`${listing.place.dong} ${listing.place.ho}`, priceOf(listing.item)]])}
        ${table("중개사무소", [
            ["대표", agent.office_represent_name],
            ["전화", agent.office_represent_phone],
            ["주소", agent.office_address],
            ["등록번호", agent.office_agent_regid],
        ])}
        ${inquireBar(direct ? "영상으로 상담하기" : "문의하기")}`;
});
