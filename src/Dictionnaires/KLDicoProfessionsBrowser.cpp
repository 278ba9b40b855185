/*
 * Adapts the paged dictionary browser to professions and ranks them by their number of bearers.
 * Rows become entries through a scratch record that gives the shown wording, while the raw text is
 * kept beside it. A replacement deletes the old entry first and then has the persons' texts
 * rewritten. The ranking is a separate read that leaves the browser's list and selection alone.
 */
#include "Dictionnaires/KLDicoProfessionsBrowser.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

KLDicoProfessionsBrowser::KLDicoProfessionsBrowser(MyDocument *document, QObject *parent)
    : KLPagedDictionaryBrowser(document,
        { KLDictionnaire::Professions, QStringLiteral("Professions"),
            QStringLiteral("KLPrefsRechercheBeginDicoProfessions") },
        parent)
{
}

KLDictionaryEntry KLDicoProfessionsBrowser::entryFromRow(const KLDictionaryPageRow &row) const
{
    KLProfession profession(document());
    profession.setNomsProfession(row.texte);
    KLDictionaryEntry entry = rowEntry(row);
    entry.stored = row.texte;
    // Shown as a load shows it.
    entry.display = profession.strNomsProfession();
    // principalCaption() shows this text for the variants of the entry, so they get the raw
    // wording and not the display form.
    entry.principalText = row.texte;
    return entry;
}

qint64 KLDicoProfessionsBrowser::codeIDWithSameForm(const QString &text) const
{
    if (!document())
        return 0;
    KLProfession scratch(document());
    scratch.setNomsProfession(text);
    // Folded by the same searchForm() as the searches, so the look-up and the list agree on what
    // counts as the same wording.
    scratch.setNomsProfessionUCD(searchForm(text));
    return KLRequeteNoms(document()).codeIDProfessionWithoutCreation(scratch);
}

KLResult<void> KLDicoProfessionsBrowser::deleteEntry(qint64 codeID)
{
    return KLRequeteNoms(document()).deleteProfession(codeID, false);
}

KLResult<void> KLDicoProfessionsBrowser::replaceUses(qint64 oldID, qint64 newID)
{
    KLProfession old(oldID, document());
    KLProfession target(newID, document());
    // Both records are checked before anything is written, so a missing target does not cost the
    // old entry.
    if (!old.isStored() || !target.isStored())
        return klError(
            KLErrorCode::RecordDeleted, {}, QStringLiteral("replace %1 by %2").arg(oldID).arg(newID));
    // Taken from the record loaded before the deletion: the old wording is still needed
    // afterwards, to rewrite the persons' texts.
    const QString oldWording = old.nomsProfession();
    KLRequeteNoms requete(document());
    KLResult<void> deleted = requete.deleteProfession(oldID, false);
    if (!deleted)
        return deleted;
    return requete.recalculDicoProfessionWithProfession(target, oldWording);
}

QList<QPair<QString, qint64>> KLDicoProfessionsBrowser::professionsByBearers(int limit) const
{
    QList<QPair<QString, qint64>> words;
    const std::shared_ptr<KLDatabase> db = document() ? KLRequete(document()).connection() : nullptr;
    if (!db || limit <= 0)
        return words;
    // A person linked twice to one profession counts once, and the inner join leaves out
    // professions without a link. Equal counts are ordered by the folded wording, which also
    // decides which of them fit within the limit.
    std::unique_ptr<KLResultSet> rows = db->executeQuery(
        QStringLiteral("SELECT Professions.NomProfession, COUNT(DISTINCT LiensProfessionsIndi.IndiPtr) AS n "
                       "FROM Professions JOIN LiensProfessionsIndi "
                       "ON LiensProfessionsIndi.ProfessionPtr = Professions.CodeID "
                       "GROUP BY Professions.CodeID ORDER BY n DESC, Professions.NomProfessionUCD LIMIT ?"),
        { qint64(limit) });
    // A null result set ends the loop at once, and the caller gets an empty list.
    while (rows && rows->next())
        words.append({ KLStringCat::capitalizedFirstLetterString(rows->stringForColumnIndex(0)),
            rows->longLongIntForColumnIndex(1) });
    return words;
}

QList<KLDictionaryColumn> KLDicoProfessionsBrowser::columns() const
{
    QList<KLDictionaryColumn> list = KLDictionaryBrowser::columns();
    // Only the title is set: the key stays empty as in the base list, and entryFromRow() adds no
    // value for it.
    list.last().titleKey = QStringLiteral("KLLOC_DICOPROF_COL_PROFESSION");
    return list;
}
