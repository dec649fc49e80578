// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A link as a QR code on paper, drawn by Debian's qrcode-generator (qrcode.js, made a module at
// build time) as one SVG path, so that a phone brings back what the sheet shows. Loaded only when
// a sheet may need it.
const SVG = "http://www.w3.org/2000/svg";
// The quiet zone a reader needs around the code, in modules.
const MARGIN = 4;

let loading = null;

export function loadQrCodes() {
  loading ??= import("./qrcode.js").then((module) => module.default);
  return loading;
}

// The code of `text` as an SVG element labelled `label`, or null when it holds too much for one.
export function qrCodeOf(qrcode, text, label) {
  const code = qrcode(0, "M");
  code.addData(text, "Byte");
  try {
    code.make();
  } catch {
    return null;
  }
  const size = code.getModuleCount();
  let path = "";
  for (let row = 0; row < size; row += 1) {
    for (let column = 0; column < size; column += 1) {
      if (code.isDark(row, column)) path += `M${column + MARGIN} ${row + MARGIN}h1v1h-1z`;
    }
  }
  const svg = document.createElementNS(SVG, "svg");
  const whole = size + 2 * MARGIN;
  svg.setAttribute("viewBox", `0 0 ${whole} ${whole}`);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", label);
  svg.classList.add("qr-code");
  const dark = document.createElementNS(SVG, "path");
  dark.setAttribute("d", path);
  svg.append(dark);
  return svg;
}
