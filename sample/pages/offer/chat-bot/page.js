// A chatbot of canned answers. "closeWebview" asks the viewer to close the page; a call request goes on to the app.
import {command} from "/realty/shared/bridge.js";

const answers = [
    {question: "분양 일정", answer: "청약 접수는 다음 달 첫째 주에 시작해요. 특별공급이 하루 먼저 열려요."},
    {question: "평면 타입", answer: "84A, 84B, 109 세 가지 타입이 있어요. 모델하우스에서 모두 둘러보실 수 있어요."},
    {question: "모델하우스 위치", answer: "바다 쪽 산책로 입구, 코르반타 하버뷰 홍보관 1층이에요. 주차는 2시간까지 무료예요."},
];

const talk = document.getElementById("talk");

function say(text, who) {
    const bubble = document.createElement("p");
    bubble.className = `bubble ${who}`;
    bubble.textContent = text;
    talk.append(bubble);
    bubble.scrollIntoView({behavior: "smooth", block: "end"});
}

function reply(label, action) {
    const button = document.createElement("button");
    button.textContent = label;
    button.onclick = action;
    document.getElementById("replies").append(button);
}

const source = new URLSearchParams(location.search).get("mkt_source");
if (source) {
    const from = document.createElement("p");
    from.className = "source muted";
    from.textContent = `유입 경로: ${source}`;
    talk.append(from);
}
say("안녕하세요! 코르반타 하버뷰 분양 상담 챗봇이에요. 궁금한 것을 골라 주세요.", "bot");

for (const {question, answer} of answers)
    reply(question, () => {
        say(question, "me");
        setTimeout(() => say(answer, "bot"), 300);
    });
reply("전화 상담 요청", () => {
    say("전화 상담 요청", "me");
    window.plinth?.postMessage(JSON.stringify({target: "react", data: "requestConsultingCall"}));
    alert("상담 요청을 보냈어요. 곧 전화로 연락드릴게요.");
});
document.getElementById("close").onclick = () => command("closeWebview");
