// Reading the reply of the web place search.
#include "Dictionnaires/KLXMLParse.h"

#include <QXmlStreamReader>

KLXMLParse::KLXMLParse(const QByteArray &data)
    : m_data(data)
{
}

bool KLXMLParse::parse()
{
    if (m_parsed)
        return m_ok;
    m_parsed = true;
    m_listeLieux.clear();
    if (m_data.size() > kMaxReplyBytes)
        return m_ok = false;
    QList<KLLieu> lieux;
    QXmlStreamReader xml(m_data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("lieu"))
            continue;
        if (lieux.size() >= kMaxPlaces)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        KLLieu lieu;
        lieu.setVille(attributes.value(QLatin1String("ville")).toString());
        lieu.setCodeLieu(attributes.value(QLatin1String("codeLieu")).toString());
        lieu.setDepartement(attributes.value(QLatin1String("Departement")).toString());
        lieu.setRegion(attributes.value(QLatin1String("Region")).toString());
        lieu.setPays(attributes.value(QLatin1String("pays")).toString());
        // A text that is not a number reads as 0, as a missing one.
        lieu.setLatitude(attributes.value(QLatin1String("latitude")).toDouble());
        lieu.setLongitude(attributes.value(QLatin1String("longitude")).toDouble());
        lieux << lieu;
    }
    // An empty reply is no document at all: no place, but no damage either.
    if (xml.hasError() && !(m_data.trimmed().isEmpty()))
        return m_ok = false;
    m_listeLieux = lieux;
    return m_ok = true;
}

QList<KLLieu> KLXMLParse::lieuxFromData(const QByteArray &data)
{
    KLXMLParse parser(data);
    parser.parse();
    return parser.listeLieux();
}
