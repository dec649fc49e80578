// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's address holds each report's inputs and seed in its fragment, e.g.
// #population=7&law=A%2B&seed=42, so that a link shows exactly that report again.
import { LAW_LEVELS, POPULATION_DIGITS } from "./inputs.js";

// Far longer than any report's fragment; anything longer is not read at all.
const MAX_FRAGMENT_LENGTH = 200;
const EXAMPLE = "#population=7&law=A%2B&seed=42";
const KEYS = ["population", "law", "seed"];

export function fragmentFor({ population, law, seed }) {
  return `#population=${encodeURIComponent(population)}&law=${encodeURIComponent(law)}` +
    `&seed=${encodeURIComponent(seed)}`;
}

function decoded(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
}

// The fields of a fragment, or null when it is not key=value pairs of the three keys, each once.
function fields(fragment) {
  const found = new Map();
  for (const pair of fragment.split("&")) {
    const split = pair.indexOf("=");
    const key = split < 0 ? null : decoded(pair.slice(0, split));
    const value = split < 0 ? null : decoded(pair.slice(split + 1));
    if (value === null || !KEYS.includes(key) || found.has(key)) return null;
    found.set(key, value);
  }
  return found.size === KEYS.length ? found : null;
}

// What an address's fragment (location.hash) asks for: {kind: "none"} when it has none,
// {kind: "report", population, law, seed} for a report, or {kind: "bad", message}. isSeed is
// the core's judge of a seed; shown gives a value from the address as the message shows it, its
// bidirectional controls as escapes. Never throws, whatever the address holds.
export function readFragment(hash, isSeed, shown) {
  const fragment = hash.startsWith("#") ? hash.slice(1) : hash;
  if (fragment === "") return { kind: "none" };
  const bad = (why) => ({
    kind: "bad",
    message: `This link shows no report: ${shown(why)}. The page starts afresh; choose "Input UWP".`,
  });
  if (fragment.length > MAX_FRAGMENT_LENGTH) return bad("its address is too long");
  const found = fields(fragment);
  if (found === null) {
    return bad(`it should name a population, a law level and a seed, as in ${EXAMPLE}`);
  }
  const population = found.get("population");
  const law = found.get("law");
  const seed = found.get("seed");
  if (!POPULATION_DIGITS.includes(population)) {
    return bad(`the population "${population}" is not one of 1 to 9 or A`);
  }
  if (!LAW_LEVELS.includes(law)) return bad(`the law level "${law}" is not one of 1 to 9 or A+`);
  if (!isSeed(seed)) {
    return bad(`the seed "${seed}" is not a whole number from 0 to 18446744073709551615`);
  }
  return { kind: "report", population, law, seed };
}
