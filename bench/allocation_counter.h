// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Counts every allocation the program makes through operator new.
#pragma once

long AllocationCount();
