// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zip a workbook is kept in, both ways, with the browser's own deflate streams: the parts the
// core writes packed into one (Save spreadsheet), and the parts a list is read from unpacked from
// an opened workbook, never more bytes than a bound, so that a zip bomb is refused, not unpacked.

const LOCAL = 0x04034b50;
const CENTRAL = 0x02014b50;
const END = 0x06054b50;
const DEFLATED = 8;
const STORED = 0;
const UTF8_NAMES = 0x0800;
// 1980-01-01, the first day a zip's date can hold: the workbook is the same bytes whenever saved.
const FIRST_DAY = 0x21;

// The zip's CRC-32, by a table made once.
const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let bit = 0; bit < 8; bit += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

const through = (bytes, transform) => new Response(new Blob([bytes]).stream().pipeThrough(transform));

// Little-endian fields, each [bytes, value].
function fields(...sized) {
  const out = new Uint8Array(sized.reduce((sum, [size]) => sum + size, 0));
  const view = new DataView(out.buffer);
  let at = 0;
  for (const [size, value] of sized) {
    if (size === 2) view.setUint16(at, value, true);
    else view.setUint32(at, value, true);
    at += size;
  }
  return out;
}

// The zip of `parts` ([{name, text}], in order), each part deflated.
export async function zipped(parts) {
  const encoder = new TextEncoder();
  const pieces = [];
  const central = [];
  let offset = 0;
  for (const { name, text } of parts) {
    const nameBytes = encoder.encode(name);
    const content = encoder.encode(text);
    const data = new Uint8Array(await through(content, new CompressionStream("deflate-raw")).arrayBuffer());
    const common = [[2, 20], [2, UTF8_NAMES], [2, DEFLATED], [2, 0], [2, FIRST_DAY], [4, crc32(content)],
      [4, data.length], [4, content.length], [2, nameBytes.length], [2, 0]];
    pieces.push(fields([4, LOCAL], ...common), nameBytes, data);
    central.push(fields([4, CENTRAL], [2, 20], ...common, [2, 0], [2, 0], [2, 0], [4, 0], [4, offset]), nameBytes);
    offset += 30 + nameBytes.length + data.length;
  }
  const centralSize = central.reduce((sum, piece) => sum + piece.length, 0);
  const end = fields([4, END], [2, 0], [2, 0], [2, parts.length], [2, parts.length], [4, centralSize], [4, offset], [2, 0]);
  return new Uint8Array(await new Blob([...pieces, ...central, end]).arrayBuffer());
}

// Why a file is no zip that can be read: its message is said to the user.
export class ZipError extends Error {}

export const NOT_ZIP = "it is no zip file a workbook is kept in";

export function startsAsZip(bytes) {
  return bytes.length >= 4 && new DataView(bytes.buffer, bytes.byteOffset).getUint32(0, true) === LOCAL;
}

// The deflated bytes unpacked as text, at most `budget` bytes of it, else a ZipError saying so.
async function inflated(data, budget, tooLarge) {
  const reader = new Blob([data]).stream().pipeThrough(new DecompressionStream("deflate-raw")).getReader();
  const chunks = [];
  let size = 0;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > budget) {
        reader.cancel();
        throw new ZipError(tooLarge);
      }
      chunks.push(value);
    }
  } catch (error) {
    if (error instanceof ZipError) throw error;
    throw new ZipError(NOT_ZIP);
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

// The entries of the zip `bytes` whose names `wanted` takes, as text by name, unpacked to at most
// `maxBytes` in all; a ZipError whose message says why not, `tooLarge` past the bound.
export async function unzipped(bytes, wanted, maxBytes, tooLarge) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let end = bytes.length - 22;
  while (end >= 0 && view.getUint32(end, true) !== END) end -= 1;
  if (end < 0) throw new ZipError(NOT_ZIP);
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const decoder = new TextDecoder("utf-8", { fatal: false });
  const parts = {};
  let left = maxBytes;
  for (let entry = 0; entry < count; entry += 1) {
    if (at + 46 > bytes.length || view.getUint32(at, true) !== CENTRAL) throw new ZipError(NOT_ZIP);
    const method = view.getUint16(at + 10, true);
    const crc = view.getUint32(at + 16, true);
    const packedSize = view.getUint32(at + 20, true);
    const size = view.getUint32(at + 24, true);
    const nameLength = view.getUint16(at + 28, true);
    const skipped = view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    const name = decoder.decode(bytes.subarray(at + 46, at + 46 + nameLength));
    at += 46 + nameLength + skipped;
    if (!wanted(name)) continue;
    if (local + 30 > bytes.length || view.getUint32(local, true) !== LOCAL) throw new ZipError(NOT_ZIP);
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    if (start + packedSize > bytes.length) throw new ZipError(NOT_ZIP);
    const data = bytes.subarray(start, start + packedSize);
    let content;
    if (method === STORED) {
      if (size !== packedSize) throw new ZipError(NOT_ZIP);
      if (size > left) throw new ZipError(tooLarge);
      content = data;
    } else if (method === DEFLATED) {
      content = await inflated(data, left, tooLarge);
    } else {
      throw new ZipError(NOT_ZIP);
    }
    if (crc32(content) !== crc) throw new ZipError(NOT_ZIP);
    left -= content.length;
    parts[name] = decoder.decode(content);
  }
  return parts;
}
