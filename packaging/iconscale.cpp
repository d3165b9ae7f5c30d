// SPDX-License-Identifier: MIT
// Writes a pixel-art picture enlarged by a whole factor, each pixel a square
// block with no smoothing, so that the icon stays crisp at every size.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconscale INPUT OUTPUT.png FACTOR\n");
        return 2;
    }
    const QImage input(QString::fromLocal8Bit(argv[1]));
    const int factor = QByteArray(argv[3]).toInt();
    if (input.isNull() || factor < 1)
        return 1;
    const QImage output =
        input.scaled(input.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return output.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
