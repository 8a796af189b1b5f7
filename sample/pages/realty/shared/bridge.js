// The messages between a page and the viewer that shows it.

const handlers = new Map();

window.onMessageFromUnity = text => {
    const {type, data} = JSON.parse(text);
    handlers.get(type ?? data)?.(data);
};

/** Handles a command of the viewer by its word, or a record by its type. Replaces any earlier handler. */
export function on(name, handler) {
    handlers.set(name, handler);
}

export function command(data) {
    window.plinth?.postMessage(JSON.stringify({target: "unity", data}));
}

export function event(eventName, data = {}) {
    command(JSON.stringify({eventName, data}));
}

/** Makes the page a good tenant of a sheet, which `leave` takes down. */
export function joinSheet(leave) {
    on("backButton", leave);
    on("increaseWebview", () => command("increaseWebview"));
    // At full height the sheet's own close button is off the screen.
    on("showToolbar", () => document.body.classList.add("with-toolbar"));
    on("hideToolbar", () => document.body.classList.remove("with-toolbar"));
    document.getElementById("leave").onclick = leave;
    addEventListener("scroll", () => event("scrollY", {y: scrollY}), {passive: true});
    event("DOMContentLoaded");
}

/** Lets a finger drag the sheet: down from the top of the page, or up while the sheet is low. */
export function dragSheet() {
    const CanvasWidth = 1080, SlopPixels = 6, PatienceMs = 200;
    let start = 0, dragging = null, waitingSince = 0, unsent = null;

    // A busy browser scrolls on its own when the page is slow to cancel a touch, and the page would leave the sheet
    // under the finger. Where any drag moves the sheet, the style forbids that before the touch begins.
    const root = document.documentElement;
    root.classList.add("drags-sheet");
    const markScrolled = () => root.classList.toggle("scrolled", scrollY > 0);
    addEventListener("scroll", markScrolled, {passive: true});
    markScrolled();

    // The page moves with the sheet, so a finger's place means something only once the last step has been made.
    addEventListener("resize", () => waitingSince = 0);

    const step = now => {
        waitingSince = performance.now();
        unsent = null;
        const unit = CanvasWidth / innerWidth;
        event("swipe", {y: start * unit, moveY: now * unit});
    };
    addEventListener("touchstart", touch => {
        start = touch.touches[0].clientY;
        dragging = null;
        unsent = null;
    });
    addEventListener("touchmove", touch => {
        const now = touch.touches[0].clientY;
        if (dragging === null && Math.abs(now - start) > SlopPixels) {
            dragging = scrollY <= 0 && (now > start || innerHeight < innerWidth);
            if (dragging)
                event("swipeBegin");
        }
        if (!dragging)
            return;

        touch.preventDefault();
        if (waitingSince === 0 || performance.now() - waitingSince > PatienceMs)
            step(now);
        else
            unsent = now;
    }, {passive: false});
    for (const end of ["touchend", "touchcancel"]) {
        addEventListener(end, () => {
            if (!dragging)
                return;
            // A browser that hands over the moves in a burst leaves the last of them waiting: the sheet must go as far
            // as the finger did before it lets go.
            if (unsent !== null)
                step(unsent);
            dragging = null;
            event("swipeEnd");
        });
    }
}
