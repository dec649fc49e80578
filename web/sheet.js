// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A report as it stands on the sheet for the table (and in the list on screen): headed by what
// it is (the core's heading), with the link that brings it back.
// Every outside text goes in as text, never as HTML.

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
