// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title banner at each screen density: the window shows it at the screen's own density, one
// picture pixel to one screen pixel, where the banner was at 1x. ctest runs this at QT_SCALE_FACTOR
// 1, 1.5 and 2.
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QtTest>

#include <cstdlib>

#include "banner_picture.h"
#include "form1_driver.h"

namespace mindwell {

class BannerTest : public QObject {
    Q_OBJECT

private slots:
    void keptAtEachRatio_data();
    void keptAtEachRatio();
    void sameLayoutAtEachRatio_data();
    void sameLayoutAtEachRatio();
    void shownAtTheScreensDensity();
};

namespace {

// The mean difference of two pictures of the same size, over every colour channel, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The picture as it looks at 1x, 517 x 149 pixels.
QImage AtOneX(const QPixmap& banner) {
    return banner.toImage()
        .scaled(kBannerWidth, kBannerHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void BannerTest::keptAtEachRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("screen");
    // Screens between the kept ratios get the next denser picture, and denser screens the
    // densest there is.
    QTest::newRow("1x screen") << 1.0 << QSize(517, 149) << 1.0;
    QTest::newRow("1.25x screen") << 1.5 << QSize(776, 224) << 1.25;
    QTest::newRow("1.5x screen") << 1.5 << QSize(776, 224) << 1.5;
    QTest::newRow("1.75x screen") << 2.0 << QSize(1034, 298) << 1.75;
    QTest::newRow("2x screen") << 2.0 << QSize(1034, 298) << 2.0;
    QTest::newRow("3x screen") << 2.0 << QSize(1034, 298) << 3.0;
}

void BannerTest::keptAtEachRatio() {
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    QFETCH(qreal, screen);
    const QPixmap banner = BannerPixmap(screen);
    QCOMPARE(banner.size(), pixels);
    QCOMPARE(banner.devicePixelRatio(), ratio);
    QCOMPARE(banner.deviceIndependentSize().toSize(), QSize(kBannerWidth, kBannerHeight));
}

void BannerTest::sameLayoutAtEachRatio_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : kBannerRatios) {
        QTest::addRow("%gx", ratio) << ratio;
    }
}

// Each density is the same picture: brought down to 1x it matches the 1x picture, while the 1x
// picture moved by two pixels does not.
void BannerTest::sameLayoutAtEachRatio() {
    QFETCH(qreal, ratio);
    const QImage oneX = BannerPixmap(1).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage moved = oneX.copy(2, 0, kBannerWidth, kBannerHeight);
    constexpr double kSamePicture = 3;
    QVERIFY(MeanDifference(oneX, moved) > kSamePicture);
    QVERIFY2(MeanDifference(AtOneX(BannerPixmap(ratio)), oneX) < kSamePicture,
             qPrintable(QString::number(MeanDifference(AtOneX(BannerPixmap(ratio)), oneX))));
}

// Under QT_SCALE_FACTOR the window is laid out as at 1x, and Picture1 shows the banner kept for
// the screen's density, which a grab of the window shows unscaled.
void BannerTest::shownAtTheScreensDensity() {
    const qreal screen = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    QCOMPARE(qApp->devicePixelRatio(), screen);

    Form1Driver driver;
    driver.Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.Window()));
    auto* picture1 = driver.Control<QLabel>("Picture1");
    QCOMPARE(picture1->geometry(), QRect(8, 8, 513, 153));
    const QPixmap shown = picture1->pixmap();
    QCOMPARE(shown.devicePixelRatio(), BannerRatioFor(screen));

    // The frame's inside shows the middle of the banner, its lettering where it is at 1x, one
    // picture pixel to one screen pixel.
    const QRect inside = picture1->contentsRect();
    QCOMPARE(inside, QRect(2, 2, 509, 149));
    const QImage grabbed = picture1->grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = shown.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = BannerPixmap(screen).toImage().convertToFormat(QImage::Format_RGB32);
    const int cut = (whole.width() - picture.width()) / 2;
    QCOMPARE(whole.width() - picture.width(), 2 * cut);
    QCOMPARE(picture, whole.copy(cut, 0, picture.width(), picture.height()));
    QCOMPARE(grabbed, picture);
}

}  // namespace mindwell

QTEST_MAIN(mindwell::BannerTest)
#include "banner_test.moc"
