// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mindwell-banner FOLDER: paints the title banner at each ratio the window keeps it at and writes
// it into FOLDER as the window's raw pixel files (banner_picture.h), and as PNG files of the same
// names (banner-1x.png, ...) for the web page, which lets the browser choose one for its screen.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

#include "banner_painter.h"
#include "banner_picture.h"

namespace {

bool WritePixels(const QImage& banner, const QString& path) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(banner.constBits()), banner.sizeInBytes()) ==
               banner.sizeInBytes() &&
           file.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: mindwell-banner FOLDER\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    for (const qreal ratio : mindwell::kBannerRatios) {
        // Format_RGB32 rows are whole 32-bit pixels with no padding, as the window reads them.
        const QImage banner = mindwell::PaintBanner(ratio);
        const QString path = folder.filePath(mindwell::BannerFileName(ratio));
        const QString png = folder.filePath(QFileInfo(path).completeBaseName() + ".png");
        if (!WritePixels(banner, path)) {
            QTextStream(stderr) << "mindwell-banner: cannot write " << path << "\n";
            return 1;
        }
        if (!banner.save(png, "PNG")) {
            QTextStream(stderr) << "mindwell-banner: cannot write " << png << "\n";
            return 1;
        }
    }
    return 0;
}
