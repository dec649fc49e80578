// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules and the report, compiled from the same C++ as the window: loaded once, on first use.
// Its loader is asked for only then, so that nothing the page's first click needs waits for it.

let loading = null;

// Resolves to the core: roll(population, law, seed) gives {seed, heading, report, json}, heading
// saying what the report is and json being the line mindwell-cli --format json prints for that
// run, or null when the seed is not a whole number from 0 to 2^64 - 1; rollUwp(uwp, seed) the same
// for a whole UWP; isSeed(text) says whether it is one. rollList(list, seed, again) reads and rolls a
// whole list as mindwell-cli --worlds does, in one result (see web/binding.cpp), whose link
// rollLinkedList(link, seed, again) rolls again, again being the places of the worlds rolled
// again ("" for none, "2,5,2" as mindwell-cli's --again takes them); listText(bytes) is an opened file's text, maxWorlds and
// maxListBytes the most the page takes; kinds() and columnNames() name the institution kinds and
// the overview's columns as the command line's table heads them; parsePopulation, parseLaw and parseUwp take what its
// options take; shownSafely(text) is any outside text as the page shows it.
export function loadCore() {
  // The browser compiles the core's functions on their first call: one roll just after the page
  // is ready, before any click can come, spares the user's first click that time.
  loading ??= import("./mindwell_core.js").then(({ default: createCore }) => createCore()).then((core) => {
    setTimeout(() => core.roll("1", "1", "0"));
    return core;
  });
  return loading;
}

// A fresh seed, 64 random bits as decimal digits: JavaScript numbers cannot hold them all.
export function freshSeed() {
  return crypto.getRandomValues(new BigUint64Array(1))[0].toString();
}
