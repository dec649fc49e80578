// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Appended to Debian's qrcode-generator at build time: its one function as the module's default.
export default qrcode;
