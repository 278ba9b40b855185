/*
 * Adapts the paged dictionary browser to surnames and first names. Each row read from the database
 * is copied into a scratch record, whose own methods then give the text to show. Searches fold
 * their text through KLNameDictionaryRules, which also counts the bearers and carries out the
 * replacements. The base class calls the deletion and replacement hooks inside its own
 * transaction, after it has checked the document and the identifiers.
 */
#include "Dictionnaires/KLDicoNamesBrowsers.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLIndividuSearch.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Dictionnaires/KLNameDictionaryRules.h"
#include "MainDocument/MyDocument.h"

namespace
{

// The abbreviation of a default sex: 'm', 'f', anything else unknown.
QString sexeAbbreviation(qint64 sexeDefaut)
{
    // The codes compared are lower-case letters, so 0 or a capital 'M' (77, where 'm' is 109) also
    // counts as unknown.
    const qint64 sexe = sexeDefaut == 'm' || sexeDefaut == 'f' ? sexeDefaut : qint64('?');
    return KLIndividu::stringBySexe(sexe);
}

// A replacement inside the browser's transaction: the uses move and the
// replaced entry goes (the principals are refused there).
KLResult<void> replaceNamed(MyDocument *document, KLDictionnaire d, qint64 oldID, qint64 newID)
{
    // The rules take the document by reference, so a null pointer has to be turned into an error
    // before the call below.
    if (!document)
        return klError(KLErrorCode::RecordNoDocument);
    return KLNameDictionaryRules::replaceUsesAndDelete(*document, d, oldID, newID);
}

} // namespace

// --- Surnames ---------------------------------------------------------------------------

KLDicoNomsBrowser::KLDicoNomsBrowser(MyDocument *document, QObject *parent)
    : KLPagedDictionaryBrowser(document,
        { KLDictionnaire::Noms, QStringLiteral("Noms"), QStringLiteral("KLPrefsRechercheBeginDicoNoms") },
        parent)
{
}

KLDictionaryEntry KLDicoNomsBrowser::entryFromRow(const KLDictionaryPageRow &row) const
{
    // The record is filled from the page row and not loaded by its identifier, which lets one page
    // read serve all its entries.
    KLNom nom(document());
    nom.setCodeID(row.codeID);
    nom.setNom(row.texte);
    nom.setNomTri(row.texteTri);
    nom.setNomUCD(row.texteUCD);
    nom.setRattachement(row.rattachement);
    nom.setUppercaseByUser(row.uppercaseByUser);
    nom.setStored(true);
    KLDictionaryEntry entry = rowEntry(row);
    entry.stored = nom.nom();
    entry.display = nom.strNom();
    entry.principalText = entry.display;
    // The key is the one that columns() gives to the text column; the two have to change together.
    entry.values.insert(QStringLiteral("nom"), entry.display);
    return entry;
}

QList<KLDictionaryColumn> KLDicoNomsBrowser::columns() const
{
    QList<KLDictionaryColumn> list = KLDictionaryBrowser::columns();
    // The base list ends with its text column, which has neither key nor title. It is overwritten
    // whole here, so this relies on that column staying last.
    list.last() = { QStringLiteral("nom"), QStringLiteral("KLLOC_DICONOMS_COL_NOM"),
        KLDictionarySearch::OrderBy::Texte, 220 };
    return list;
}

QString KLDicoNomsBrowser::searchForm(const QString &text) const
{
    return KLNameDictionaryRules::foldSearchText(KLDictionnaire::Noms, text);
}

qint64 KLDicoNomsBrowser::codeIDWithSameForm(const QString &text) const
{
    if (!document())
        return 0;
    // The scratch surname only carries the text into the look-up and is not saved here.
    KLNom scratch(document());
    scratch.setNom(text);
    return KLRequeteNoms(document()).codeIDNomWithoutCreation(scratch);
}

QList<qint64> KLDicoNomsBrowser::utilisations(qint64 codeID) const
{
    if (!document())
        return {};
    KLIndividuSearch search;
    search.codeNom = codeID;
    search.orderBy = KLIndividuSearch::OrderBy::NomPrenoms;
    return KLRequeteIndividus(document()).arrayCodeIDIndividusWithParams(search);
}

// Reached from removeEntry() once the document is known to exist, the surname has no bearer and it
// has left its variant group.
KLResult<void> KLDicoNomsBrowser::deleteEntry(qint64 codeID)
{
    return KLRequeteNoms(document()).deleteNom(codeID);
}

KLResult<void> KLDicoNomsBrowser::replaceUses(qint64 oldID, qint64 newID)
{
    return replaceNamed(document(), KLDictionnaire::Noms, oldID, newID);
}

qint64 KLDicoNomsBrowser::usesCount(qint64 codeID) const
{
    // removeEntry() refuses the removal when this is above 0. The base version would take the size
    // of the utilisations() list; here the bearers are counted by the rules.
    return document() ? KLNameDictionaryRules::bearers(*document(), KLDictionnaire::Noms, codeID) : 0;
}

// --- First names ------------------------------------------------------------------------

KLDicoPrenomsBrowser::KLDicoPrenomsBrowser(MyDocument *document, QObject *parent)
    : KLPagedDictionaryBrowser(document,
        { KLDictionnaire::Prenoms, QStringLiteral("Prenoms"),
            QStringLiteral("KLPrefsRechercheBeginDicoPrenoms") },
        parent)
{
}

KLDictionaryEntry KLDicoPrenomsBrowser::entryFromRow(const KLDictionaryPageRow &row) const
{
    // Filled as a load fills it: the shown text is the text in its case.
    KLPrenom prenom(document());
    prenom.setCodeID(row.codeID);
    prenom.setPrenom(row.texte);
    prenom.setPrenomUCD(row.texteUCD);
    prenom.setSexeDefaut(row.sexeDefaut);
    prenom.setRattachement(row.rattachement);
    prenom.setUppercaseByUser(row.uppercaseByUser);
    prenom.setStored(true);
    KLDictionaryEntry entry = rowEntry(row);
    entry.stored = prenom.prenom();
    // The shown text and the principal text both come from strPrenomWithCase(), while stored keeps
    // prenom() as it is, so the two can differ in case.
    entry.principalText = prenom.strPrenomWithCase();
    entry.display = entry.principalText;
    entry.values.insert(QStringLiteral("prenom"), entry.principalText);
    // The code passes through sexeAbbreviation(), so a value that is neither 'm' nor 'f' gives the
    // text for an unknown sex.
    entry.values.insert(QStringLiteral("sexe"), sexeAbbreviation(prenom.sexeDefaut()));
    return entry;
}

QList<KLDictionaryColumn> KLDicoPrenomsBrowser::columns() const
{
    QList<KLDictionaryColumn> list = KLDictionaryBrowser::columns();
    list.last() = { QStringLiteral("prenom"), QStringLiteral("KLLOC_DICONOMS_COL_PRENOM"),
        KLDictionarySearch::OrderBy::Texte, 200 };
    // Goes in at index 3 of the four columns, which makes the order variant, note, media, sexe,
    // prenom. It shares the Texte order with the first name.
    list.insert(list.size() - 1,
        { QStringLiteral("sexe"), QStringLiteral("KLLOC_DICONOMS_COL_SEXE"),
            KLDictionarySearch::OrderBy::Texte, 64 });
    return list;
}

QString KLDicoPrenomsBrowser::searchForm(const QString &text) const
{
    return KLNameDictionaryRules::foldSearchText(KLDictionnaire::Prenoms, text);
}

qint64 KLDicoPrenomsBrowser::codeIDWithSameForm(const QString &text) const
{
    if (!document())
        return 0;
    // Only the raw text is set, unlike the profession look-up, which passes the folded form as
    // well.
    KLPrenom scratch(document());
    scratch.setPrenom(text);
    return KLRequeteNoms(document()).codeIDPrenomWithoutCreation(scratch);
}

KLResult<void> KLDicoPrenomsBrowser::deleteEntry(qint64 codeID)
{
    return KLRequeteNoms(document()).deletePrenom(codeID);
}

KLResult<void> KLDicoPrenomsBrowser::replaceUses(qint64 oldID, qint64 newID)
{
    return replaceNamed(document(), KLDictionnaire::Prenoms, oldID, newID);
}

// Feeds the in-use test of removeEntry(). utilisations() is not overridden for first names, so the
// list of uses still comes from the base query.
qint64 KLDicoPrenomsBrowser::usesCount(qint64 codeID) const
{
    return document() ? KLNameDictionaryRules::bearers(*document(), KLDictionnaire::Prenoms, codeID) : 0;
}
