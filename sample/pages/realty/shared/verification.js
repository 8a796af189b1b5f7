// The form that verifies a phone number. The sample sends no text message, so it tells the code itself.

import {html} from "./site.js";

const Code = "123456";

/** Fills `parent` with the form, and calls `verified` with the number. */
export function showVerification(parent, title, verified) {
    parent.innerHTML = html`<form class="verification">
        <h1>${title}</h1>
        <p class="muted">중개사가 연락드릴 번호를 확인할게요.</p>
        <label>휴대폰 번호<input id="phone" inputmode="numeric" maxlength="11" placeholder="01012345678" autocomplete="off"></label>
        <label hidden>인증번호<input id="code" inputmode="numeric" maxlength="6" placeholder="6자리 숫자" autocomplete="off">
            <small>예시 서비스의 인증번호는 ${Code}이에요.</small></label>
        <button class="primary" id="next" disabled>인증번호 받기</button></form>`;

    const form = parent.querySelector("form");
    const {phone, code, next} = form.elements;
    const hint = form.querySelector("small");

    form.oninput = () => next.disabled = phone.readOnly ? code.value.length < Code.length : !/^01[016789]\d{7,8}$/.test(phone.value);
    form.onsubmit = submit => {
        submit.preventDefault();
        if (!phone.readOnly) {
            phone.readOnly = next.disabled = true;
            code.parentNode.hidden = false;
            next.textContent = "인증하기";
            code.focus();
        } else if (code.value === Code) {
            verified(phone.value);
        } else {
            hint.textContent = `인증번호가 맞지 않아요. ${Code}을 입력해 주세요.`;
            hint.className = "wrong";
        }
    };
}
