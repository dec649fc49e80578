// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list's work done by the core in a worker (list_worker.js), so that the page answers while
// thousands of worlds are read and rolled. One job at a time: a new one ends the one before it,
// and cancel() ends it by ending its worker, whose core a fresh worker loads again.

// Why a job gave nothing: it was cancelled, or a newer job took its place.
export class Cancelled extends Error {
  constructor(replaced) {
    super(replaced ? "replaced by a newer job" : "cancelled");
    this.replaced = replaced;
  }
}

let worker = null;
// The job under way: {reject}, or null.
let running = null;

function workerStarted() {
  worker ??= new Worker(new URL("./list_worker.js", import.meta.url), { type: "module" });
  return worker;
}

// Loads the worker's core ahead of the first job.
export function prepareJobs() {
  workerStarted();
}

// Ends the job under way, if any; `replaced` when a newer job takes its place.
export function cancel(replaced = false) {
  if (running === null) return;
  worker.terminate();
  worker = null;
  running.reject(new Cancelled(replaced));
  running = null;
}

export const isRunning = () => running !== null;

function run(message, onMessage) {
  cancel(true);
  const started = workerStarted();
  return new Promise((resolve, reject) => {
    const job = { reject };
    running = job;
    const finish = (settle, value) => {
      if (running !== job) return;
      running = null;
      started.onmessage = null;
      started.onerror = null;
      settle(value);
    };
    started.onmessage = ({ data }) => {
      if (data.failed !== undefined) finish(reject, new Error(data.failed));
      else onMessage(data, (value) => finish(resolve, value));
    };
    started.onerror = (event) => finish(reject, new Error(event.message || "the list's worker failed"));
    started.postMessage(message);
  });
}

// The core's roll of a list ({source, linked}) with this seed and these places rolled again, as
// rollList or rollLinkedList gives it, with its link's worlds packed for the address (`packed`),
// and each run as list_worker.js gives it the page: with `shown`, its name, hex and UWP as the
// page shows them, `searched` and `lines` for the overview, each institution's values as JSON
// text (`valuesText`) in place of `values` and its cells as JSON text (`cellsText`) in place of
// `cells`. Each run is kept as it arrives, its report's body put in: no copy of it is made.
export function rollInWorker(list, seed, again) {
  const runs = [];
  return run({ job: "roll", list: { source: list.source, linked: list.linked }, seed, again }, (data, done) => {
    if (data.runs !== undefined) {
      let at = 0;
      for (const each of data.runs) {
        each.body = data.bodies.slice(at, at + each.bodyLength);
        at += each.bodyLength;
        runs.push(each);
      }
      return;
    }
    done(data.result === null ? null : { ...data.result, runs });
  });
}

// An opened file's text for the list box, as the core's listText gives it, up to its
// `shownLines`th line: {text, lines}, lines being how many the whole file has.
export function listTextInWorker(bytes, shownLines) {
  return run({ job: "text", bytes, shownLines }, (data, done) => done(data));
}
