// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The items of the two input lists, as the window offers them.
export const POPULATION_DIGITS = Object.freeze(["1", "2", "3", "4", "5", "6", "7", "8", "9", "A"]);
export const LAW_LEVELS = Object.freeze(["1", "2", "3", "4", "5", "6", "7", "8", "9", "A+"]);
