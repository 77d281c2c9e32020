// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Build tool: a picture scaled as the window scales its logo, smoothly and keeping its
// proportions, saved as PNG, so that the window can show it at that size without scaling.
//     scalepicture SOURCE WIDTHxHEIGHT OUTPUT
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
    const QImage scaled = source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "scalepicture: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
