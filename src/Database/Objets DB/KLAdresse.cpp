/*
 * Fills, empties and saves one address-book entry, leaving the database work to KLRequeteAdresses.
 * Every constructor ends in the one taking an identifier and a document, which resets the fields
 * before initRecord. The saves all pass through save() and differ only by undo and mode. Without a
 * document, a load leaves the entry empty but for its identifier, and a save returns an error.
 */
#include "Database/Objets DB/KLAdresse.h"

#include "Database/Requetes/KLRequeteAdresses.h"

QString KLAdresse::column(Texte texte)
{
    // Indexed by Texte, so the names must keep the order of the enum; one moved here alone would
    // tie a text to another column.
    static const char *const columns[NombreTextes] = { "NomsIndividus", "Adresse1", "Adresse2", "CodePostal",
        "Ville", "Departement", "Pays", "Adresse1bis", "Adresse2bis", "CodePostalbis", "Villebis",
        "Departementbis", "Paysbis", "Tel", "TelPro", "TelPortable", "Fax", "Email", "Email2", "PageWeb" };
    return QLatin1String(columns[texte]);
}

KLAdresse::KLAdresse()
    : KLAdresse(0, nullptr)
{
}

KLAdresse::KLAdresse(MyDocument *document)
    : KLAdresse(0, document)
{
}

KLAdresse::KLAdresse(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

void KLAdresse::reset()
{
    setCodeID(0);
    setDateCreation(QStringLiteral(""));
    setDateModification(QStringLiteral(""));
    setStored(false);
    // Empty rather than null, because a save leaves a null text out.
    m_textes.fill(QStringLiteral(""));
    m_adresse2Activee = false;
    m_prive = false;
}

void KLAdresse::loadAdresse(qint64 codeID)
{
    reset();
    setCodeID(codeID);
    if (mainDocument())
        KLRequeteAdresses(mainDocument()).loadAdresse(*this, codeID);
}

KLResult<void> KLAdresse::saveAdresse()
{
    return save(false, SaveMode::Normal);
}

KLResult<void> KLAdresse::saveAdresseWithUndo()
{
    return save(true, SaveMode::Normal);
}

KLResult<void> KLAdresse::restoreAdresseWithUndo()
{
    return save(true, SaveMode::Restore);
}

KLResult<void> KLAdresse::save(bool withUndo, SaveMode mode)
{
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteAdresses(mainDocument()).saveAdresse(*this, withUndo, mode);
}

void KLAdresse::verifVarAdresse()
{
    if (dateCreation().isNull())
        setDateCreation(QStringLiteral(""));
    if (dateModification().isNull())
        setDateModification(QStringLiteral(""));
    for (QString &texte : m_textes)
        if (texte.isNull())
            texte = QStringLiteral("");
}

QString KLAdresse::description() const
{
    // A single arg() call fills all the markers in one pass, so a city that itself contains %6
    // stays as typed.
    return QStringLiteral("Adresse : %1\n%2\n%3\n%4 %5\n%6\n")
        .arg(nomsIndividus(), adresse1(), adresse2(), codePostal(), ville(), pays());
}
