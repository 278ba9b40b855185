#include "Dictionnaires/KLCarteWriter.h"

KLCarteWriter::KLCarteWriter(const QString &path)
    : m_path(path)
{
}
KLCarteWriter::~KLCarteWriter() = default;
KLResult<void> KLCarteWriter::open()
{
    return {};
}
void KLCarteWriter::addCountry(const QString &, const QString &) { }
void KLCarteWriter::addLandRings(const QString &, const QList<QPolygonF> &) { }
void KLCarteWriter::addBorderRings(const QString &, const QList<QPolygonF> &) { }
void KLCarteWriter::addTown(const KLCarteTown &) { }
KLResult<void> KLCarteWriter::finish()
{
    return {};
}
QPolygonF KLCarteWriter::simplify(const QPolygonF &line, double)
{
    return line;
}
void KLCarteWriter::rankTowns(QList<KLCarteTown> &) { }
QByteArray KLCarteWriter::encodePoints(const QPolygonF &)
{
    return {};
}
std::optional<QPolygonF> KLCarteWriter::decodePoints(const QByteArray &)
{
    return {};
}
void KLCarteWriter::addRings(int, const QString &, const QList<QPolygonF> &) { }
void KLCarteWriter::fail(const QString &why)
{
    m_error = why;
}
