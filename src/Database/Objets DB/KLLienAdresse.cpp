/*
 * Holds one person-address pair in memory and passes it to KLRequeteAdresses to be stored; saving
 * gives false when there is no document or the request fails.
 */
#include "Database/Objets DB/KLLienAdresse.h"

#include "Database/Requetes/KLRequeteAdresses.h"

KLLienAdresse::KLLienAdresse(MyDocument *document)
    : m_mainDocument(document)
{
}

void KLLienAdresse::reset()
{
    m_codeID = 0;
    m_indiPtr = 0;
    m_adressePtr = 0;
}

bool KLLienAdresse::saveLienAdresse()
{
    return m_mainDocument && KLRequeteAdresses(m_mainDocument).saveLienAdresse(*this).ok();
}

QString KLLienAdresse::description() const
{
    return QStringLiteral("LienAdresse : indi %1 - adresse : %2\n").arg(m_indiPtr).arg(m_adressePtr);
}
