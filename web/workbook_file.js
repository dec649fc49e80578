// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Workbooks (.xlsx) for the list's part: an opened one made a list by the core from the parts the
// page unpacks, and "Save spreadsheet"'s, the core's parts packed, as mindwell-cli reads and
// writes them.
import { ZipError, startsAsZip, unzipped, zipped } from "./zip.js";

export { startsAsZip };

export const WORKBOOK_TYPE = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// An opened workbook's bytes as a list: {text}, the first sheet's rows as the core writes them for
// the list reader, or {error} saying why it cannot be read, as mindwell-cli says it.
export async function workbookList(core, bytes) {
  const tooLarge = `it unpacks to more than the ${core.maxWorkbookPartBytes} bytes a workbook of worlds may hold`;
  try {
    const parts = await unzipped(bytes, (name) => core.isListPart(name), core.maxWorkbookPartBytes, tooLarge);
    return core.workbookListText(parts);
  } catch (error) {
    if (!(error instanceof ZipError)) throw error;
    return { error: error.message };
  }
}

// The workbook of a roll's runs: the bytes of `mindwell-cli --worlds FILE --seed S --format xlsx`
// in every cell. Each run's cells come as JSON text (`cellsText`), as list_jobs.js gives them.
export async function workbookBytes(core, runs) {
  return zipped(core.workbookParts(runs.map(({ cellsText }) => JSON.parse(cellsText))));
}
