// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title banner as the window shows it. The picture is kept at three densities, each as raw
// pixel data in the form a pixmap holds (QImage::Format_RGB32, in the machine's byte order), so
// that showing it decodes nothing: a PNG of it costs more to decode than the rest of the window's
// own start-up work. scripts/make-banner.sh paints the files with tools/banner_painter.cpp.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

namespace mindwell {

// The banner's size in logical pixels.
inline constexpr int kBannerWidth = 517;
inline constexpr int kBannerHeight = 149;

// The device pixel ratios the banner is kept at.
inline constexpr std::array<qreal, 3> kBannerRatios = {1.0, 1.5, 2.0};

// The banner's size in device pixels at one of kBannerRatios.
QSize BannerPixelSize(qreal ratio);

// The name of the banner's file at one of kBannerRatios, such as "banner-1.5x.rgb32".
QString BannerFileName(qreal ratio);

// The kept ratio to show on a screen of `devicePixelRatio`: the smallest that is at least as
// dense, or the densest there is.
qreal BannerRatioFor(qreal devicePixelRatio);

// The banner for a screen of `devicePixelRatio`, 149 logical pixels high at any ratio: its middle
// `width` logical pixels, for a frame narrower than the banner, or the whole banner.
QPixmap BannerPixmap(qreal devicePixelRatio, int width = kBannerWidth);

}  // namespace mindwell
