// The neighbourhood of the sale, by kind. The first visit explains itself; "?direct=warea" goes straight to the wide area.
const kinds = {교통: "traffic", 교육: "school", 생활: "life", 광역: "warea"};
const places = [
    {kind: "traffic", name: "하버뷰역 (2호선)", distance: "도보 6분", x: 250, y: 70},
    {kind: "traffic", name: "해안로 버스 정류장", distance: "도보 2분", x: 235, y: 190},
    {kind: "school", name: "바다초등학교", distance: "도보 5분", x: 120, y: 90},
    {kind: "school", name: "코르반타중학교", distance: "도보 11분", x: 80, y: 190},
    {kind: "life", name: "하버마켓", distance: "도보 7분", x: 290, y: 150},
    {kind: "life", name: "해안 종합병원", distance: "차량 5분", x: 300, y: 110},
    {kind: "warea", name: "도심 고속화도로", distance: "차량 20분", x: 300, y: 40},
    {kind: "warea", name: "국제공항", distance: "차량 35분", x: 30, y: 40},
];

const map = document.getElementById("map");
const svg = (name, attributes) => {
    const element = document.createElementNS("http://www.w3.org/2000/svg", name);
    for (const [key, value] of Object.entries(attributes))
        element.setAttribute(key, value);
    map.append(element);
    return element;
};

svg("path", {class: "sea", d: "M0 215 Q90 195 180 222 T360 205 V260 H0Z"});
svg("ellipse", {class: "park", cx: 70, cy: 120, rx: 46, ry: 30});
svg("path", {class: "road", d: "M0 160 Q180 140 360 165"});
svg("path", {class: "road", d: "M175 0 Q190 130 210 260"});
svg("path", {class: "rail", d: "M20 60 Q200 50 350 80"});
for (const r of [45, 90])
    svg("circle", {class: "ring", cx: 185, cy: 125, r});
const pins = places.map(place => {
    const pin = svg("circle", {class: "pin", cx: place.x, cy: place.y, r: 6});
    const label = svg("text", {class: "label", x: place.x, y: place.y - 10, "text-anchor": "middle"});
    label.textContent = place.name.replace(/ \(.*\)/, "");
    return {place, pin, label};
});
svg("circle", {class: "site", cx: 185, cy: 125, r: 9});

function choose(kind) {
    for (const button of document.querySelectorAll("nav button"))
        button.classList.toggle("chosen", button.dataset.kind === kind);
    for (const {place, pin, label} of pins)
        for (const element of [pin, label])
            element.classList.toggle("faded", place.kind !== kind);
    const list = document.getElementById("places");
    list.replaceChildren(...places.filter(place => place.kind === kind).map(place => {
        const item = document.createElement("li");
        item.innerHTML = "<b></b><span></span>";
        item.querySelector("b").textContent = place.name;
        item.querySelector("span").textContent = place.distance;
        return item;
    }));
}

const tabs = document.getElementById("tabs");
for (const [label, kind] of Object.entries(kinds)) {
    const button = document.createElement("button");
    button.textContent = label;
    button.dataset.kind = kind;
    button.onclick = () => choose(kind);
    tabs.append(button);
}

const direct = new URLSearchParams(location.search).get("direct");
choose(Object.values(kinds).includes(direct) ? direct : "traffic");
const intro = document.getElementById("intro");
intro.hidden = direct !== null;
document.getElementById("start").onclick = () => intro.hidden = true;
