/*
 * Builds the page of one union. Reading the template in the constructor calls chargeInfos(), which
 * gathers the partners, the status, the ages, the events and the children in a table and fills the
 * page from it in one pass. The section methods only read m_couple and return HTML, so they can be
 * called in any order.
 */
#include "MainDocument/Resume/KLResumeHtmlUnion.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Categories/KLStringCat.h"

KLResumeHtmlUnion::KLResumeHtmlUnion(MyDocument *document, const KLUnion &couple)
    : KLResumeHtmlUnion(document, couple, resourcePath(QStringLiteral("Union.k9ml")))
{
}

KLResumeHtmlUnion::KLResumeHtmlUnion(MyDocument *document, const KLUnion &couple, const QString &templatePath)
    : KLResumeHtml(document)
    , m_couple(couple)
{
    // Comes after m_couple is set, since chargeInfos() runs inside this call and reads it.
    loadTemplateWithPath(templatePath);
}

void KLResumeHtmlUnion::chargeInfos()
{
    if (strHtml().isEmpty())
        return;
    QHash<QString, QString> values;
    // The partners' names come escaped, joined by a line break.
    values.insert(QStringLiteral("$Conjoints$"), m_couple.strNomsPrenomsDatesCourtesForTitleResume());
    values.insert(QStringLiteral("$Statut$"), statut());
    values.insert(QStringLiteral("$AgeUnion$"), escaped(m_couple.strAges()));
    values.insert(QStringLiteral("$EvenementsPrincipaux$"), evenementsPrincipaux());
    values.insert(QStringLiteral("$TitreEnfants$"),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ENFANT_PL_CAP")));
    values.insert(QStringLiteral("$Enfants$"), enfants());
    values.insert(QStringLiteral("$TitreEvenements$"),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_EVENTS_AUTRES_PL_CAP")));
    values.insert(QStringLiteral("$Evenements$"), autresEvenements());
    remplaceTemplateElements(values);
}

QString KLResumeHtmlUnion::statut() const
{
    const QString format = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_TYPE_STATUT_2PTS"));
    // Escaped here because chargeInfos() inserts the status line as HTML.
    const QString type = escaped(KLUnion::strForTypeUnion(m_couple.typeUnion()));
    // The heading may hold the place of the type or stand before it.
    if (format.contains(QStringLiteral("%1")))
        return QString(format).replace(QStringLiteral("%1"), type);
    return format + u' ' + type;
}

QString KLResumeHtmlUnion::evenementsPrincipaux() const
{
    QString html;
    for (const KLEvenement &evenement : m_couple.evenementsMajeurs())
        html += htmlStringForEvenement(evenement, false);
    return html;
}

QString KLResumeHtmlUnion::autresEvenements() const
{
    QString html;
    for (const KLEvenement &evenement : m_couple.evenementsMineurs())
        html += htmlStringForEvenement(evenement, true);
    return html;
}

QString KLResumeHtmlUnion::enfants() const
{
    // A union without children leaves the section empty, whereas the person's page writes a line
    // saying so.
    QString html;
    int numero = 1;
    for (const KLIndividu &enfant : m_couple.enfants())
        html += ligne(styleForSexe(enfant.sexe()), QString::number(numero++), lienIndividu(enfant));
    return html;
}
