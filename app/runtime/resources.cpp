#include "runtime/resources.h"

#include "runtime/error.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <QtMath>

namespace runtime {
namespace {

void requireBuiltIn(const QString& path)
{
    if (!QFile::exists(path))
        throw Error(QStringLiteral("%1 is not built into the program").arg(path));
}

QByteArray loadBytes(const QString& path)
{
    requireBuiltIn(path);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// At a fractional scale each edge of a control is rounded by itself, so in some places it takes up one dot more.
QSize dotsToCover(QSize size, qreal scale)
{
    const int spare = scale == qFloor(scale) ? 0 : 1;
    return {qFloor(size.width() * scale) + spare, qFloor(size.height() * scale) + spare};
}

} // namespace

QString loadText(const QString& path)
{
    QString text = QString::fromUtf8(loadBytes(path)).remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QCursor loadPointer(const QString& path)
{
    if (path.isEmpty())
        return Qt::ArrowCursor;

    // Qt decodes a cursor file but drops its hot spot, two 16-bit numbers in the header. An icon points with its
    // centre.
    constexpr int hotSpotOffset = 10;
    const QByteArray hotSpot = loadBytes(path).mid(hotSpotOffset, 4);
    if (!path.endsWith(".cur") || hotSpot.size() < 4)
        return QCursor(QPixmap(path));
    return QCursor(QPixmap(path), qFromLittleEndian<quint16>(hotSpot.data()),
                   qFromLittleEndian<quint16>(hotSpot.data() + 2));
}

Picture::Picture(QString path)
    : m_path(std::move(path))
{
    if (exists())
        requireBuiltIn(m_path);
}

QSize Picture::size() const
{
    return QImageReader(m_path).size();
}

const QPixmap& Picture::pixmap(QSize area, qreal scale)
{
    if (!exists() || (area == m_decodedArea && scale == m_pixmap.devicePixelRatio()))
        return m_pixmap;

    QImageReader reader(m_path);
    reader.setClipRect({QPoint(), reader.size().boundedTo(area)});
    QImage image = reader.read();
    if (scale != 1)
        image = image.scaled(dotsToCover(image.size(), scale), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pixmap = QPixmap::fromImage(std::move(image));
    m_pixmap.setDevicePixelRatio(scale);
    m_decodedArea = area;
    return m_pixmap;
}

void Picture::release()
{
    m_pixmap = {};
    m_decodedArea = {};
}

} // namespace runtime
