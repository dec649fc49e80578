// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list's worlds in a link: the text the core writes for them (a roll's `link`), deflated by the
// browser's own CompressionStream and written in base64url, the fragment's safe alphabet; the
// core alone reads that text back.

const FORMAT = "deflate-raw";

// Why a link's packed worlds cannot be unpacked.
export class UnpackError extends Error {
  constructor(tooLarge) {
    super(tooLarge ? "too large" : "cut short or damaged");
    this.tooLarge = tooLarge;
  }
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
      throw new UnpackError(true);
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

// A roll's `link` text packed for a link's fragment.
export async function packWorlds(linkText) {
  const bytes = new TextEncoder().encode(linkText);
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream(FORMAT));
  return toBase64Url(await collected(stream, Infinity));
}

// The link text a link's packed worlds hold, as bytes; rejects with an UnpackError when they are
// cut short or damaged, or unpack to more than `limit` bytes.
export async function unpackWorlds(packed, limit) {
  const bytes = fromBase64Url(packed);
  if (bytes === null || bytes.length === 0) throw new UnpackError(false);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream(FORMAT));
  try {
    return await collected(stream, limit);
  } catch (error) {
    if (error instanceof UnpackError) throw error;
    throw new UnpackError(false);
  }
}
