#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

// What is compiled in from content/, each named by its path there: ":/greeting/hymn.jpg".
namespace runtime {

// Without the file's final line end.
QString loadText(const QString& path);

// From an icon or a cursor file. The empty path gives the arrow.
QCursor loadPointer(const QString& path);

// A picture that takes no memory until it is first drawn.
class Picture {
public:
    // The empty path gives no picture; a path to nothing is a run-time error.
    explicit Picture(QString path);

    bool exists() const { return !m_path.isEmpty(); }

    // In pixels, read without decoding.
    QSize size() const;

    // The top left part of the picture that fills `area`, for a screen with `scale` dots to the pixel.
    const QPixmap& pixmap(QSize area, qreal scale);

    void release();

private:
    QString m_path;
    QPixmap m_pixmap;
    QSize m_decodedArea;
};

} // namespace runtime
