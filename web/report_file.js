// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Save Details": the text box's text as the window saves it, CR LF line ends and one more CR LF
// at the end, in UTF-8.
export function savedBytes(text) {
  return new TextEncoder().encode(`${text.replace(/\r?\n/g, "\r\n")}\r\n`);
}

export function download(text, fileName) {
  downloadBytes(savedBytes(text), fileName);
}

// The bytes as a file the browser saves, text unless `type` says otherwise.
export function downloadBytes(bytes, fileName, type = "text/plain") {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.click();
  // Released once the browser has surely read it.
  setTimeout(() => URL.revokeObjectURL(url), 30000);
}
