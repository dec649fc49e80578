// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A report as it stands on the sheet for the table (and in the list on screen): headed by what
// it is for, with the link that brings it back.
// Every outside text goes in as text, never as HTML.

// What a report is for: "Kestrel Landing (0101), UWP C430698-9 (population 6, law 8), seed 5",
// leaving out what is not known.
export function headingFor({ name = null, hex = null, uwp = null, population, law, seed }) {
  const place = name !== null && hex !== null ? `${name} (${hex})` : name ?? (hex === null ? null : `Hex ${hex}`);
  const profile = uwp === null
    ? `population ${population}, law ${law}`
    : `UWP ${uwp} (population ${population}, law ${law})`;
  const whole = place === null ? profile : `${place}, ${profile}`;
  return `${whole.charAt(0).toUpperCase()}${whole.slice(1)}, seed ${seed}`;
}

// What a list's report is for: "Kestrel Landing (0101), UWP C430698-9, run 1"; the seed and the
// link are the list's, given once at its head.
export function listHeadingFor({ name, hex, uwp, population, law, run }) {
  const place = [name, hex === null ? null : `(${hex})`].filter((part) => part !== null).join(" ");
  const profile = uwp === null ? `population ${population}, law ${law}` : `UWP ${uwp}`;
  return `${place === "" ? "" : `${place}, `}${profile}, run ${run}`;
}

// The report's article: heading, link and text (a list's reports without their shared credits,
// which the list shows once).
export function reportArticle({ heading, link, text }, headingTag = "h3") {
  const article = document.createElement("article");
  article.className = "sheet-report";
  const title = document.createElement(headingTag);
  title.textContent = heading;
  const linkLine = document.createElement("p");
  linkLine.className = "sheet-link";
  const anchor = document.createElement("a");
  anchor.href = link;
  anchor.textContent = link;
  linkLine.append(anchor);
  const body = document.createElement("pre");
  body.textContent = text;
  article.append(title, linkLine, body);
  return article;
}

// A report split before its closing credits ("Created using ..."), which every report shares.
export function splitCredits(report) {
  const at = report.search(/(\r?\n)+Created using /);
  return at < 0 ? { text: report, credits: "" } : { text: report.slice(0, at), credits: report.slice(at) };
}
