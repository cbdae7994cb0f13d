#pragma once

#include <QImage>

// Pixels compiled into the program, laid out as QImage keeps them, so wrapping them copies nothing.
struct RawPicture {
    const uchar* bits;
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;

    // Read-only: the image points into the program's own pages and never writes to them.
    [[nodiscard]] QImage image() const { return QImage(bits, width, height, bytesPerLine, format); }
};
