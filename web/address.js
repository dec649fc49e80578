// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's address holds what it shows in its fragment, so that a link shows exactly that
// again: one report's inputs and seed (#population=7&law=A%2B&seed=42, or #uwp=B867889-C&seed=42
// with a whole profile), or a list's worlds, packed, and the seed of its roll (#list=...&seed=7).

// Far longer than any report's fragment; anything longer is not read at all.
const MAX_FRAGMENT_LENGTH = 200;
// A list's fragment: ten times what a whole sector packs into, far below what browsers keep.
export const MAX_LIST_FRAGMENT_LENGTH = 200_000;
const EXAMPLE = "#population=7&law=A%2B&seed=42";
const SHAPES = [["population", "law", "seed"], ["uwp", "seed"], ["list", "seed"], ["list", "seed", "again"]];
const MAX_SEED = "18446744073709551615";

export function fragmentFor({ population, law, uwp, seed }) {
  const place = uwp === undefined
    ? `population=${encodeURIComponent(population)}&law=${encodeURIComponent(law)}`
    : `uwp=${encodeURIComponent(uwp)}`;
  return `#${place}&seed=${encodeURIComponent(seed)}`;
}

// `again`: the places of the worlds rolled again, in order, as mindwell-cli's --again takes them.
export function listFragmentFor(packed, seed, again = []) {
  return `#list=${packed}&seed=${encodeURIComponent(seed)}${again.length === 0 ? "" : `&again=${again.join(",")}`}`;
}

// Whether a list's fragment is one the page opens again: a longer one is never offered.
export function listFragmentOpens(fragment) {
  return fragment.length - 1 <= MAX_LIST_FRAGMENT_LENGTH;
}

function decoded(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
}

// The fields of a fragment, or null when it is not key=value pairs of one of the shapes' keys,
// each once.
function fields(fragment) {
  const found = new Map();
  for (const pair of fragment.split("&")) {
    const split = pair.indexOf("=");
    const key = split < 0 ? null : decoded(pair.slice(0, split));
    const value = split < 0 ? null : decoded(pair.slice(split + 1));
    if (value === null || found.has(key)) return null;
    found.set(key, value);
  }
  const shape = SHAPES.find((keys) => keys.length === found.size && keys.every((key) => found.has(key)));
  return shape === undefined ? null : found;
}

// What an address's fragment (location.hash) asks for: {kind: "none"} when it has none,
// {kind: "report", population, law, seed} for a report (with uwp when the link gives one),
// {kind: "list", packed, seed, again} for a list (again: the places rolled again, as numbers), or
// {kind: "bad", message}. core is the page's core,
// whose parse functions judge the values as the command line does. Never throws, whatever the
// address holds. Values from the address are shown in messages through the core's
// shownSafely.
export function readFragment(hash, core) {
  const fragment = hash.startsWith("#") ? hash.slice(1) : hash;
  if (fragment === "") return { kind: "none" };
  const isList = fragment.startsWith("list=");
  const bad = (why) => ({
    kind: "bad",
    message: isList
      ? `This link shows no list: ${core.shownSafely(why)}. Paste or open the list again and choose "Roll all".`
      : `This link shows no report: ${core.shownSafely(why)}. The page starts afresh; choose "Input UWP".`,
  });
  if (fragment.length > (isList ? MAX_LIST_FRAGMENT_LENGTH : MAX_FRAGMENT_LENGTH)) {
    return bad("its address is too long");
  }
  const found = fields(fragment);
  if (found === null) {
    return bad(isList
      ? "it should hold a packed list and a seed, as Copy link gives them"
      : `it should name a population, a law level and a seed, as in ${EXAMPLE}`);
  }
  const seed = found.get("seed");
  if (!core.isSeed(seed)) return bad(`the seed "${seed}" is not a whole number from 0 to ${MAX_SEED}`);
  if (found.has("list")) {
    const again = found.get("again") ?? "";
    if (again !== "" && !/^[1-9]\d{0,4}(,[1-9]\d{0,4})*$/.test(again)) {
      return bad(`"${again}" names no worlds rolled again; it should be places such as 2,5,2`);
    }
    return { kind: "list", packed: found.get("list"), seed, again: again === "" ? [] : again.split(",").map(Number) };
  }
  if (found.has("uwp")) {
    const uwp = found.get("uwp");
    const profile = core.parseUwp(uwp);
    if ("error" in profile) return bad(`the UWP "${uwp}" is not accepted: ${profile.error}`);
    return { kind: "report", ...profile, seed };
  }
  const population = core.parsePopulation(found.get("population"));
  if (population === null) {
    return bad(`the population "${found.get("population")}" is not one of 0 to 9 or A to G`);
  }
  const law = core.parseLaw(found.get("law"));
  if (law === null) return bad(`the law level "${found.get("law")}" is not one of 0 to 9 or A+`);
  return { kind: "report", population, law, seed };
}
