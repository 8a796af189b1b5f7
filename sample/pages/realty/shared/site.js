// What every page needs: its address, its theme, the service, and markup.

export const query = new URLSearchParams(location.search);
export const idInPath = location.pathname.split("/").pop();

// Only the listing page is told the app's theme, so it keeps it for the others.
if (query.has("areaDanjiId"))
    localStorage.theme = query.get("theme");
document.documentElement.dataset.theme = localStorage.theme ?? query.get("theme");

export async function api(path, body) {
    const reply = await fetch(`/apt/${path}`, body && {method: "POST", body: JSON.stringify(body)});
    if (!reply.ok)
        throw new Error(`${path}: ${reply.status}`);
    return (await reply.json()).data;
}

class Markup extends String {}

function markupOf(value) {
    if (Array.isArray(value))
        return value.map(markupOf).join("");
    if (value instanceof Markup)
        return value;
    return String(value || "").replace(/[&<>"']/g, sign => `&#${sign.charCodeAt(0)};`);
}

/** A template whose values are escaped, unless they are templates themselves. Empty values leave nothing. */
export function html(texts, ...values) {
    return new Markup(String.raw({raw: texts}, ...values.map(markupOf)));
}

/** Fills the page with what `build` gives, or says that it could not. */
export async function render(build) {
    const main = document.querySelector("main");
    try {
        main.innerHTML = await build();
    } catch {
        main.innerHTML = html`<section class="notice">
            <h1>정보를 불러오지 못했어요</h1><p class="muted">잠시 후 다시 시도해 주세요.</p>
            <button class="primary" onclick="location.reload()">다시 시도</button></section>`;
    }
}

/** Runs `action` for taps on the element of this id, whenever there is one. */
export function onTap(id, action) {
    document.addEventListener("click", click => click.target.closest(`#${id}`) && action());
}
