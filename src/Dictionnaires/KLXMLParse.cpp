#include "Dictionnaires/KLXMLParse.h"

KLXMLParse::KLXMLParse(const QByteArray &data)
    : m_data(data)
{
}
bool KLXMLParse::parse()
{
    return false;
}
QList<KLLieu> KLXMLParse::lieuxFromData(const QByteArray &)
{
    return {};
}
