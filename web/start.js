// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's input sequence from the moment its controls are in: the page has this script just
// after its buttons (web/make_version.py writes it there), so that "Input UWP" and the lists work
// while the rest of the page is still coming in, before page.js runs. A page whose address asks
// for a roll keeps "Input UWP" disabled until page.js has read it.
import { command1, openedAtStart, takeInputSteps } from "./input_steps.js";

takeInputSteps();
if (openedAtStart()) command1.disabled = false;
