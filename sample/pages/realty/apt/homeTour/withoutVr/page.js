import {dragSheet, event, joinSheet} from "/realty/shared/bridge.js";
import {agentRow, facts, fetchListing, heading, inquireBar, photo, priceOf, terms} from "/realty/shared/parts.js";
import {html, idInPath, onTap, render} from "/realty/shared/site.js";

joinSheet(() => event("BACK"));
dragSheet();
onTap("inquire", () => event("REQUEST_INQUIRY_WITHOUT_ITEM"));

render(async () => {
    const listing = await fetchListing(idInPath);
    const {place, type, item, agent} = listing;
    return html`${heading(place, priceOf(item))} ${photo(listing.photo)} ${facts(type)} ${agentRow(agent)}
        ${terms(item)} ${agent && inquireBar("이 집 문의하기")}`;
});
