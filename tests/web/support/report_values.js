// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a report gives of each institution, read from its text, to check what the page shows of
// it against the report itself.

// Each institution's values in the report's order, "Amenities Rating (AM): 3, Spartan
// Atmosphere." read as {code: "AM", value: "3", text: "Spartan Atmosphere."} ("" where the report
// gives a value alone).
export function reportedValues(report) {
  return report.split(/\r\n\r\n(?=[A-Z ]+ INSTITUTION\r\n|SECRET SOCIETY\r\n)/).slice(1).map((section) =>
    [...section.matchAll(/\((\w\w)\): ([^,\r]+)(?:, ([^\r]*))?(?=\r|$)/gm)].map(([, code, value, text]) => ({ code, value, text: text ?? "" })));
}

// Each kind's title, as tables and sheets give it.
export const KIND_TITLES = { Commercial: "Commercial", Educational: "Educational", Government: "Government", SecretSociety: "Secret Society" };
