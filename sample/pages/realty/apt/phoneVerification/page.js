import {command, event, on} from "/realty/shared/bridge.js";
import {showVerification} from "/realty/shared/verification.js";

on("backButton", () => command("closePhoneVerificationWebview"));
showVerification(document.querySelector("main"), "번호를 인증해 주세요", phone => event("phoneVerification", {phone}));
