/*
 * Builds the page of one person: the template is read in the constructor, and that reading calls
 * chargeInfos(), which makes the HTML of the sections and puts them in the page in one
 * replacement. The sections share what they read: m_personnes keeps the link, style and sex of
 * persons, m_liensUnions the links of unions and m_unions the person's own unions, so a spouse who
 * is also a witness costs one read. Several sections first hand their persons or places to a
 * preload, then write their lines. For persons the preload is a saving, not a condition:
 * personne() reads what is missing.
 */
#include "MainDocument/Resume/KLResumeHtmlIndi.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"

#include <QSet>

namespace
{

constexpr int kSymboleStyle = 5;
constexpr int kFormatDateFiche = 1;
const QString kPuce = QStringLiteral("\u2022");

// The key is read as Latin-1. The text returned goes into the page unescaped, so it may hold
// mark-up.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

} // namespace

KLResumeHtmlIndi::KLResumeHtmlIndi(MyDocument *document, const KLIndividu &individu)
    : KLResumeHtmlIndi(document, individu, resourcePath(QStringLiteral("Individu.k9ml")))
{
}

KLResumeHtmlIndi::KLResumeHtmlIndi(
    MyDocument *document, const KLIndividu &individu, const QString &templatePath)
    : KLResumeHtml(document)
    , m_individu(individu)
{
    // This calls the virtual chargeInfos() during construction. It must stay in the body, where
    // m_individu is already set and the override of this class is the one that runs; an override
    // in a class derived from this one would not be reached from here.
    loadTemplateWithPath(templatePath);
}

QString KLResumeHtmlIndi::imageEtat(qint64 sexe, qint64 numSosa)
{
    // -1 stands for a number too large to hold; below -1 it is not known.
    const bool sosa = numSosa >= 1 || numSosa == -1;
    const QString base = sexe == KLIndividu::kSexeMasculin ? QStringLiteral("h")
        : sexe == KLIndividu::kSexeFeminin                 ? QStringLiteral("f")
                                                           : QStringLiteral("i");
    // A man numbered 12 gives "h_s.gif", and so does one numbered -1; a woman numbered 0 or -2
    // gives "f.gif"; any other sex starts with "i".
    return base + (sosa ? QStringLiteral("_s.gif") : QStringLiteral(".gif"));
}

void KLResumeHtmlIndi::chargeInfos()
{
    // Without a template there is nothing to fill, so no section is built and none of their reads
    // is made.
    if (strHtml().isEmpty())
        return;
    QHash<QString, QString> values;
    values.insert(QStringLiteral("$ImageEtat$"), imageEtat(m_individu.sexe(), m_individu.numSosa()));
    // Plain texts of the record are escaped here. The sections below are HTML whose values were
    // escaped piece by piece, and escaping them again would show their tags as text.
    values.insert(QStringLiteral("$Nom$"), escaped(m_individu.strPrefixNomSuffixe()));
    values.insert(QStringLiteral("$Prenoms$"), escaped(m_individu.strPrenomWithFormat(0, true)));
    values.insert(QStringLiteral("$Numerotation$"), escaped(m_individu.strNumeroGenerationWithPrefixSosa()));
    values.insert(QStringLiteral("$Profession$"), escaped(m_individu.profession()));
    values.insert(QStringLiteral("$Titre$"), escaped(m_individu.titre()));
    values.insert(QStringLiteral("$EvenementsPrincipaux$"), evenementsPrincipaux());
    values.insert(QStringLiteral("$TitreParents$"), loc("KLLOC_PARENTS_PL_CAP"));
    values.insert(QStringLiteral("$Parents$"), parents());
    values.insert(QStringLiteral("$TitreConjoints$"), loc("KLLOC_CONJOINTS_PL_CAP"));
    values.insert(QStringLiteral("$Conjoints$"), conjoints());
    values.insert(QStringLiteral("$TitreEnfants$"), loc("KLLOC_ENFANT_PL_CAP"));
    values.insert(QStringLiteral("$Enfants$"), enfants());
    values.insert(QStringLiteral("$TitreEvenements$"), loc("KLLOC_EVENTS_AUTRES_PL_CAP"));
    values.insert(QStringLiteral("$EvenementsAutres$"), autresEvenements());
    values.insert(QStringLiteral("$TitreEstTemoinDe$"), loc("KLLOC_TITRE_TEMOIN_DE"));
    values.insert(QStringLiteral("$TemoinsDe$"), temoinDe());
    values.insert(QStringLiteral("$TitreAPourTemoin$"), loc("KLLOC_TITRE_A_POUR_TEMOIN"));
    values.insert(QStringLiteral("$APourTemoin$"), aPourTemoin());
    values.insert(QStringLiteral("$TitreAutresIndis$"), loc("KLLOC_TITRE_INDIS_LIES"));
    values.insert(QStringLiteral("$AutresIndis$"), liensIndiIndi());
    values.insert(QStringLiteral("$DateCreation$"), datesFiche());
    // The values are all computed by now, so a template that lacks one of the placeholders still
    // pays for the reads of its section.
    remplaceTemplateElements(values);
}

QString KLResumeHtmlIndi::evenementsPrincipaux()
{
    QString html;
    const QList<KLEvenement> evenements = m_individu.evenementsMajeurs();
    prechargeLieux(evenements);
    // The events go without their name here, unlike those of autresEvenements(). One with neither
    // date nor place adds no line.
    for (const KLEvenement &evenement : evenements)
        html += htmlStringForEvenement(evenement, false);
    return html;
}

QString KLResumeHtmlIndi::autresEvenements()
{
    QString html;
    const QList<KLEvenement> evenements = m_individu.evenementsMineurs();
    prechargeLieux(evenements);
    for (const KLEvenement &evenement : evenements)
        html += htmlStringForEvenement(evenement, true);
    return html;
}

QString KLResumeHtmlIndi::parents()
{
    // The symbol follows the parent's own recorded sex, the style its place.
    const auto parentLine = [this](qint64 codeID, const QString &style) {
        const Personne parent = personne(codeID);
        // Anything but the feminine sex takes the father's symbol: a person of unknown sex
        // recorded as the mother gets the style "LigneFemme" with the father's abbreviation.
        const QString symbole = parent.sexe == KLIndividu::kSexeFeminin ? loc("KL_LOC_ABREVIATION_MERE")
                                                                        : loc("KL_LOC_ABREVIATION_PERE");
        return ligne(style, symbole, parent.lien);
    };
    // A parent who is not recorded needs no test here, as the preload drops codes of 0 or less;
    // the tests below keep such a parent from getting a line.
    prechargePersonnes({ m_individu.codePere(), m_individu.codeMere() });
    QString html;
    if (m_individu.codePere() > 0)
        html += parentLine(m_individu.codePere(), QStringLiteral("LigneHomme"));
    if (m_individu.codeMere() > 0)
        html += parentLine(m_individu.codeMere(), QStringLiteral("LigneFemme"));
    return html;
}

QString KLResumeHtmlIndi::conjoints()
{
    // The reference points into m_unions, which is filled once and not reset afterwards, so it
    // holds through the calls below.
    const QList<KLUnion> &unions = this->unions();
    if (unions.isEmpty())
        return ligneSimple(loc("KLLOC_PARENTS_NOCONJOINT_CAP"));
    QList<qint64> conjoints;
    conjoints.reserve(unions.size());
    for (const KLUnion &couple : unions)
        conjoints.append(couple.conjointIdForIndiId(m_individu.codeID()));
    prechargePersonnes(conjoints);
    const QList<KLEvenement> mariages = mainEventsMariage(unions);
    prechargeLieux(mariages);
    QString html;
    int numero = 1;
    // Walked by index because mariages runs parallel to unions: mainEventsMariage() appends
    // exactly one event per union, even when none was recorded.
    for (qsizetype i = 0; i < unions.size(); ++i) {
        const KLUnion &couple = unions.at(i);
        const Personne conjoint = personne(couple.conjointIdForIndiId(m_individu.codeID()));
        // Only spouses take a number. With two unions, the first with a dated marriage, the lines
        // open with 1, the marriage symbol, then 2.
        html += ligne(conjoint.style, QString::number(numero++), conjoint.lien);
        const KLEvenement &mariage = mariages.at(i);
        const QString dateLieu = this->dateLieu(mariage, false);
        if (!dateLieu.isEmpty()) {
            html += ligne(QStringLiteral("Ligne"), escaped(mariage.strSymbolForEventType(kSymboleStyle)),
                escaped(dateLieu));
        }
    }
    return html;
}

QString KLResumeHtmlIndi::enfants()
{
    const QList<qint64> enfants = m_individu.idEnfants();
    if (enfants.isEmpty())
        return ligneSimple(loc("KLLOC_PARENTS_NOCHILD_CAP"));
    prechargePersonnes(enfants);
    QString html;
    int numero = 1;
    for (const qint64 codeID : enfants) {
        const Personne enfant = personne(codeID);
        // The numbers follow the order in which idEnfants() gives the children, starting at 1.
        html += ligne(enfant.style, QString::number(numero++), enfant.lien);
    }
    return html;
}

QString KLResumeHtmlIndi::temoinDe()
{
    QString html;
    MyDocument *const fichier = m_individu.mainDocument();
    if (!fichier)
        return html;
    const QList<KLRoleEvenement> roles
        = KLRequeteLiens(fichier).rolesEvenementsForTemoin(m_individu.codeID());
    QList<qint64> proprietaires;
    for (const KLRoleEvenement &role : roles) {
        // For other event types the owner's code is that of a union; preloaded as a person, it
        // would fetch someone unrelated.
        if (KLEvenement::isIndividualEventType(role.evenement.eventType()))
            proprietaires.append(role.evenement.codeProprietaire());
    }
    prechargePersonnes(proprietaires);
    QList<KLEvenement> evenements;
    evenements.reserve(roles.size());
    for (const KLRoleEvenement &role : roles)
        evenements.append(role.evenement);
    prechargeLieux(evenements);
    for (const KLRoleEvenement &role : roles) {
        const QString proprietaire = lienProprietaire(role.evenement);
        // Each role gives two lines, the role's name as a heading and then the event's detail. The
        // owner's link is HTML already and is passed on without escaping.
        html += ligne(QStringLiteral("Ligne"), kPuce, escaped(strTypeRole(role.lien)));
        html += htmlRoleStringForEvenement(role.evenement, role.lien, proprietaire);
    }
    return html;
}

KLResumeHtmlIndi::Personne KLResumeHtmlIndi::personne(qint64 codeID)
{
    // The result is a copy, so that a caller can keep it while later calls insert into the hash
    // and move its entries. Codes are not filtered here: whatever is asked for is read and kept
    // under that code.
    auto found = m_personnes.find(codeID);
    if (found == m_personnes.end()) {
        const KLIndividu individu(codeID, document());
        found = m_personnes.insert(codeID, personneOf(individu));
    }
    return found.value();
}

void KLResumeHtmlIndi::prechargePersonnes(const QList<qint64> &codeIDs)
{
    QList<qint64> manquants;
    QSet<qint64> vus;
    for (const qint64 codeID : codeIDs) {
        // With 9 already read, the list 7, 0, 7, 9 asks for 7 alone: 0 names nobody, and the set
        // drops the second 7.
        if (codeID > 0 && !m_personnes.contains(codeID) && !vus.contains(codeID)) {
            vus.insert(codeID);
            manquants.append(codeID);
        }
    }
    // Without a document nothing is loaded ahead. A person the statements do not return also stays
    // out of the cache, and personne() reads it when a line needs it.
    if (manquants.isEmpty() || !document())
        return;
    // Their surnames and main events in a few statements, for the page's
    // name texts.
    for (const KLIndividu &individu : KLRequeteIndividus(document()).loadIndividusPourTextes(manquants))
        m_personnes.insert(individu.codeID(), personneOf(individu));
}

KLResumeHtmlIndi::Personne KLResumeHtmlIndi::personneOf(const KLIndividu &individu)
{
    // The values follow the order of the fields in Personne. The first two are both strings, so
    // swapping them would still compile and put links where styles belong.
    return { styleForSexe(individu.sexe()), lienIndividu(individu), individu.sexe() };
}

QList<KLEvenement> KLResumeHtmlIndi::mainEventsMariage(const QList<KLUnion> &unions) const
{
    // The main event each union records, read together; a union whose
    // recorded event is no longer one of its main events looks for it
    // itself, as KLUnion::mainEventMariage does.
    QList<qint64> enregistres;
    for (const KLUnion &couple : unions)
        if (couple.codeID() > 0 && couple.mainEventMariageID() > 0)
            enregistres.append(couple.mainEventMariageID());
    // Keyed by the event's code. Without a file it stays empty, and each union then looks for its
    // own event below.
    QHash<qint64, KLEvenement> lus;
    MyDocument *const fichier = m_individu.mainDocument();
    if (fichier && !enregistres.isEmpty())
        for (const KLEvenement &evenement : KLRequeteEvenements(fichier).loadEvenements(enregistres))
            lus.insert(evenement.codeID(), evenement);
    static const QList<qint64> principaux { 59, 61, 68, 69 };
    QList<KLEvenement> mariages;
    mariages.reserve(unions.size());
    for (const KLUnion &couple : unions) {
        const auto lu = lus.constFind(couple.mainEventMariageID());
        // The end test must come before lu is read. If union 4 records event 30 but event 30 now
        // belongs to union 6, or its type is not in the list, union 4 is asked for its main event
        // instead.
        if (couple.codeID() > 0 && lu != lus.constEnd() && lu->codeProprietaire() == couple.codeID()
            && principaux.contains(lu->eventType()))
            mariages.append(*lu);
        else
            mariages.append(couple.mainEventMariage());
    }
    return mariages;
}

const QList<KLUnion> &KLResumeHtmlIndi::unions()
{
    // Read together: a page names a union per line of its spouses.
    if (!m_unions) {
        MyDocument *const fichier = m_individu.mainDocument();
        m_unions = fichier ? KLRequeteUnions(fichier).loadUnions(m_individu.idUnions()) : QList<KLUnion>();
    }
    return *m_unions;
}

QString KLResumeHtmlIndi::lienProprietaire(const KLEvenement &evenement)
{
    // Below the first union type the event is a person's, else a union's.
    if (KLEvenement::isIndividualEventType(evenement.eventType()))
        return personne(evenement.codeProprietaire()).lien;
    // Unions have a cache of their own because their codes are separate from those of persons:
    // person 5 and union 5 may both own events on the page.
    auto found = m_liensUnions.find(evenement.codeProprietaire());
    if (found == m_liensUnions.end()) {
        const KLUnion couple(evenement.codeProprietaire(), document());
        found = m_liensUnions.insert(
            evenement.codeProprietaire(), lienUnion(couple.codeID(), couple.strNomsPrenoms()));
    }
    return found.value();
}

QString KLResumeHtmlIndi::aPourTemoin()
{
    MyDocument *const fichier = m_individu.mainDocument();
    if (!fichier)
        return QString();
    // The roles on the events of the person and of each union, read in one
    // statement; a union not saved yet owns no event.
    QList<qint64> proprietaires { m_individu.codeID() };
    for (const KLUnion &couple : unions())
        if (couple.mainDocument() && couple.codeID() != 0)
            proprietaires.append(couple.codeID());
    const QHash<qint64, QList<qint64>> liens
        = KLRequeteLiens(fichier).arrayCodeIDLiensEvenementsForProprietaires(proprietaires);
    // The person's own witnesses come first, then those of the unions in the order of unions(). An
    // owner without links gets an empty list from value(), hence no line.
    QString html = addLineAPourTemoinForArrayLien(liens.value(m_individu.codeID()));
    for (const KLUnion &couple : unions())
        if (couple.mainDocument() && couple.codeID() != 0)
            html += addLineAPourTemoinForArrayLien(liens.value(couple.codeID()));
    return html;
}

QString KLResumeHtmlIndi::addLineAPourTemoinForArrayLien(const QList<qint64> &liens)
{
    QString html;
    for (const qint64 lienID : liens) {
        const KLLienIndividu lien(lienID, document());
        // On these links the origin is the event and the destination is the witness. The witness
        // goes through personne(), as one person often serves at several events.
        const KLEvenement evenement(lien.xrefOrigine(), document());
        const Personne temoin = personne(lien.xrefDestination());
        html += ligne(temoin.style, kPuce, temoin.lien);
        html += htmlTemoinStringForEvenement(evenement, lien);
    }
    return html;
}

QString KLResumeHtmlIndi::liensIndiIndi()
{
    QString html;
    for (const qint64 lienID : m_individu.liensIndis()) {
        const KLLienIndividu lien(lienID, document());
        // The person may stand at either end. For person 12, a link from 12 to 30 and one from 30
        // to 12 both show 30.
        const qint64 autreID
            = lien.xrefOrigine() == m_individu.codeID() ? lien.xrefDestination() : lien.xrefOrigine();
        // Read in full rather than through personne(), because the detail line below needs the
        // person's object itself and not just its link.
        const KLIndividu autre(autreID, document());
        html += ligne(styleForSexe(autre.sexe()), kPuce, lienIndividu(autre));
        html += htmlLienIndiStringForIndi(autre, lien);
    }
    return html;
}

QString KLResumeHtmlIndi::datesFiche() const
{
    const QString creation
        = escaped(KLDate::dateTextFromTimeStamp(m_individu.dateCreation(), kFormatDateFiche));
    const QString modification
        = escaped(KLDate::dateTextFromTimeStamp(m_individu.dateModification(), kFormatDateFiche));
    // The dates are escaped before they are inserted; the localised text around them is left as it
    // is.
    return datesText(loc("KLLOC_DATES_CREATION_MODIF_FICHE"), creation, modification);
}

QString KLResumeHtmlIndi::datesText(const QString &text, const QString &creation, const QString &modification)
{
    // Every "%1" and every "%2" in one pass, so that a date is never read
    // again as a marker.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Other uses of the sign are copied unchanged: "%3" stays, and so does a "%" at the very
        // end, where the length test also prevents reading past the text. "%10" gives the creation
        // date followed by 0.
        if (text.at(i) == u'%' && i + 1 < text.size() && (text.at(i + 1) == u'1' || text.at(i + 1) == u'2')) {
            out += text.at(i + 1) == u'1' ? creation : modification;
            // Skips the digit of the marker, which would otherwise be copied after the date.
            ++i;
        } else {
            out += text.at(i);
        }
    }
    return out;
}
