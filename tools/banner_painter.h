// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title banner: three centred lines of metallic lettering on black, painted at a given
// device pixel ratio with the lettering in the same logical place at every ratio.
// mindwell-banner paints the files that the window shows (banner_picture.h) with this code.
#pragma once

#include <QImage>

namespace mindwell {

// The banner at `ratio` device pixels per logical pixel, BannerPixelSize(ratio) in size.
QImage PaintBanner(qreal ratio);

}  // namespace mindwell
