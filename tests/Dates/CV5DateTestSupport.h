#pragma once

#include "Dates/CV5Date.h"
#include "support/KLTestSupport.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The fields of a date as one line: each half as <calendar><keyword>:<day>/<month>/<year>
// ("_" for no calendar), then the flags C (wholly read), V (valid), X (calendar written).
inline QString decritDate(const CV5Date &d)
{
    QString s;
    for (int moitie = 0; moitie < 2; ++moitie) {
        const char c = d.GetCalendrier(moitie);
        s += QStringLiteral("%1%2:%3/%4/%5 ")
                 .arg(c ? QChar::fromLatin1(c) : QLatin1Char('_'))
                 .arg(d.GetMotCle(moitie))
                 .arg(d.GetJour(moitie))
                 .arg(d.GetMois(moitie))
                 .arg(d.GetAnnee(moitie));
    }
    if (d.EstComplete())
        s += QLatin1Char('C');
    if (d.EstValide())
        s += QLatin1Char('V');
    if (d.Record().calendrierExplicite)
        s += QLatin1Char('X');
    return s.trimmed();
}

// The minute value of the start of a day number, as sort values count it.
inline double minutesDe(qint64 sdn)
{
    return double(sdn) * 1440;
}

// The rows of a tab-separated fixture under tests/ that have the given number
// of columns; blank lines and lines beginning with "#" are left out.
inline QList<QStringList> lignesDeFixture(const QString &chemin, qsizetype colonnes)
{
    QFile f(QStringLiteral(KINLOOM_TEST_DATA_DIR "/") + chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> lignes;
    while (!f.atEnd()) {
        const QString texte = QString::fromUtf8(f.readLine()).trimmed();
        if (texte.isEmpty() || texte.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = texte.split(QLatin1Char('\t'));
        if (c.size() == colonnes)
            lignes.append(c);
    }
    return lignes;
}

// Runs the engine with a day/month order and the date words of a language
// ("en" or "fr"), restored afterwards.
class CV5DateContexte
{
public:
    CV5DateContexte(int ordre, const QString &langue = QStringLiteral("en"))
        : m_ordre(CV5Date::OrdreJourMois())
        , m_langue(std::make_unique<KLScopedLanguage>(langue))
    {
        CV5Date::SetOrdreJourMois(ordre);
        CV5Date::ChargeTextesLocalises();
    }
    ~CV5DateContexte()
    {
        m_langue.reset();
        CV5Date::SetOrdreJourMois(m_ordre);
        CV5Date::ChargeTextesLocalises();
    }
    CV5DateContexte(const CV5DateContexte &) = delete;
    CV5DateContexte &operator=(const CV5DateContexte &) = delete;

private:
    int m_ordre;
    std::unique_ptr<KLScopedLanguage> m_langue;
};
