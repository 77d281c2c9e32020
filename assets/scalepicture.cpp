// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Build tool: a picture scaled as the window scales its logo, smoothly, to exactly the size
// given, which must have the picture's proportions, and written as bare pixels, three bytes
// (red, green, blue) each, row after row from the top, so that the window can show it without
// decoding or scaling anything.
//     scalepicture SOURCE WIDTHxHEIGHT OUTPUT
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: scalepicture SOURCE WIDTHxHEIGHT OUTPUT\n", stderr);
        return 2;
    }
    const QStringList sides = QString::fromLocal8Bit(argv[2]).split(u'x');
    bool wide = false;
    bool high = false;
    const QSize size =
        sides.size() == 2 ? QSize(sides[0].toInt(&wide), sides[1].toInt(&high)) : QSize();
    if (!wide || !high || size.isEmpty()) {
        std::fprintf(stderr, "scalepicture: %s is not a size such as 210x112\n", argv[2]);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "scalepicture: cannot read the picture %s\n", argv[1]);
        return 1;
    }
    const QImage scaled = source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB888);
    if (scaled.size() != size) {
        std::fprintf(stderr, "scalepicture: %s does not have the proportions of %s\n", argv[2],
                     argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[3]));
    bool written = output.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const qint64 rowBytes = qint64(size.width()) * 3;
    for (int y = 0; written && y < size.height(); ++y) {
        written = output.write(reinterpret_cast<const char*>(scaled.constScanLine(y)), rowBytes) ==
                  rowBytes;
    }
    if (!written || !output.flush()) {
        std::fprintf(stderr, "scalepicture: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
