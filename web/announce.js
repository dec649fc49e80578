// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list's results told to a screen reader without moving its focus: a polite live region
// that says what Roll all, Repeat all, Save all, a filter or a list link did.
const region = document.getElementById("Announce");

export function announce(text) {
  // Emptied first, so that the same sentence twice is said twice.
  region.textContent = "";
  requestAnimationFrame(() => { region.textContent = text; });
}
