// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner_picture.h"

#include <QByteArray>
#include <QImage>
#include <QResource>

#include <algorithm>

namespace mindwell {

QSize BannerPixelSize(qreal ratio) {
    return {qRound(kBannerWidth * ratio), qRound(kBannerHeight * ratio)};
}

QString BannerFileName(qreal ratio) {
    return QString("banner-%1x.rgb32").arg(ratio);
}

qreal BannerRatioFor(qreal devicePixelRatio) {
    const auto* const dense = std::find_if(kBannerRatios.begin(), kBannerRatios.end(),
                                           [&](qreal ratio) { return ratio >= devicePixelRatio; });
    return dense != kBannerRatios.end() ? *dense : kBannerRatios.back();
}

QPixmap BannerPixmap(qreal devicePixelRatio, int width) {
    const qreal ratio = BannerRatioFor(devicePixelRatio);
    const QSize size = BannerPixelSize(ratio);
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    auto* const pixels = new QByteArray(QResource(":/" + BannerFileName(ratio)).uncompressedData());
    if (pixels->size() != bytesPerLine * size.height()) {
        delete pixels;
        return {};
    }
    // The middle of each row is a view into the same bytes, and the pixmap shares them instead of
    // copying them; they go with its last copy.
    const int cut = std::clamp(qRound((kBannerWidth - width) * ratio / 2), 0, size.width() / 2);
    QImage image(
        reinterpret_cast<const uchar*>(pixels->constData()) + qsizetype(cut) * 4,
        size.width() - 2 * cut, size.height(), bytesPerLine, QImage::Format_RGB32,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, pixels);
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

}  // namespace mindwell
