/*
 * Loads one address, compares it with the stored ones and writes it back. The caller changes the
 * address in place and then calls validate, which saves only when no other record holds the same
 * fields. The document is held by a weak pointer, so it is tested before each query.
 */
#include "Dictionnaires/KLAdresseEntry.h"

#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"

#include <QStringList>

KLAdresseEntry::KLAdresseEntry(MyDocument *document, qint64 codeIDAdresse)
    : m_document(document)
    , m_adresse(codeIDAdresse, document)
{
}

const QList<KLAdresse::Texte> &KLAdresseEntry::editedTextes()
{
    static const QList<KLAdresse::Texte> textes { KLAdresse::NomsIndividus, KLAdresse::Adresse1,
        KLAdresse::Adresse2, KLAdresse::CodePostal, KLAdresse::Ville, KLAdresse::Pays, KLAdresse::Departement,
        KLAdresse::Tel, KLAdresse::Fax, KLAdresse::Email, KLAdresse::Email2, KLAdresse::PageWeb,
        KLAdresse::TelPro, KLAdresse::TelPortable };
    return textes;
}

QList<qint64> KLAdresseEntry::arrayIndividus() const
{
    if (!m_document || m_adresse.codeID() == 0)
        return {};
    return KLRequeteAdresses(m_document.data()).arrayIndividuIDForAdresseID(m_adresse.codeID());
}

KLAdresseEntry::Result KLAdresseEntry::validate()
{
    // The outcome starts as Failed, so the error paths below only fill in the error.
    Result result;
    if (!m_document) {
        result.error.code = KLErrorCode::RecordNoDocument;
        result.error.detail = QStringLiteral("The address has no family file.");
        return result;
    }
    // Runs before the lookup so that the comparison and the write work on the same texts.
    m_adresse.verifVarAdresse();
    const qint64 found = KLRequeteAdresses(m_document.data()).codeIDAdresseWithoutCreation(m_adresse);
    // When address 12 is edited, found 0 or 12 goes on to the save, while found 7 stops here with
    // otherID 7.
    if (found != 0 && found != m_adresse.codeID()) {
        result.outcome = Outcome::Duplicate;
        result.otherID = found;
        return result;
    }
    if (KLResult<void> saved = m_adresse.saveAdresse(); !saved) {
        result.error = saved.error();
        return result;
    }
    result.outcome = found != 0 ? Outcome::Unchanged : Outcome::Saved;
    return result;
}

QString KLAdresseEntry::designation(const KLAdresse &adresse)
{
    const auto joined = [](const QStringList &texts, const QString &separator) {
        QStringList kept;
        for (const QString &text : texts)
            if (!text.trimmed().isEmpty())
                kept << text.trimmed();
        return kept.join(separator);
    };
    // Post code and town form one part, parted by a space. When both are empty the part is
    // dropped, so no comma is left at the end.
    const QString town = joined({ adresse.codePostal(), adresse.ville() }, QStringLiteral(" "));
    return joined({ adresse.nomsIndividus(), adresse.adresse1(), town }, QStringLiteral(", "));
}
