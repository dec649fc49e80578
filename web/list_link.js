// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list's worlds in a link: rebuilt as a tab-separated list with the header "Hex\tName\tUWP",
// which the core rolls to the same output as the list it came from, deflated by the browser's
// own CompressionStream and written in base64url, the fragment's safe alphabet.

const FORMAT = "deflate-raw";
// Far more than a whole sector's list; a link that unpacks to more is not read on.
const MAX_LIST_BYTES = 4 * 1024 * 1024;

export function rebuiltList(worlds) {
  const lines = worlds.map(({ hex, name, uwp }) => `${hex ?? ""}\t${name ?? ""}\t${uwp}\n`);
  return `Hex\tName\tUWP\n${lines.join("")}`;
}

// The bytes a stream gives, or a rejection once they pass the limit.
async function collected(stream, limit) {
  const chunks = [];
  let size = 0;
  for (const reader = stream.getReader(); ;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      await reader.cancel();
      throw new RangeError("too large");
    }
    chunks.push(value);
  }
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

function toBase64Url(bytes) {
  let binary = "";
  for (let at = 0; at < bytes.length; at += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  }
  return btoa(binary).replaceAll("+", "-").replaceAll("/", "_").replace(/=+$/, "");
}

function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
  const binary = atob(text.replaceAll("-", "+").replaceAll("_", "/"));
  return Uint8Array.from(binary, (character) => character.charCodeAt(0));
}

// The worlds packed for a link's fragment.
export async function packWorlds(worlds) {
  const bytes = new TextEncoder().encode(rebuiltList(worlds));
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream(FORMAT));
  return toBase64Url(await collected(stream, Infinity));
}

// The list a link's packed worlds hold, or null when they are cut short, damaged or too large.
export async function unpackWorlds(packed) {
  const bytes = fromBase64Url(packed);
  if (bytes === null || bytes.length === 0) return null;
  try {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream(FORMAT));
    const text = new TextDecoder("utf-8", { fatal: true }).decode(await collected(stream, MAX_LIST_BYTES));
    return text.startsWith("Hex\tName\tUWP\n") ? text : null;
  } catch {
    return null;
  }
}
