// The person links and roles of an individual, the wording of person-link
// types from the individual's side, and its first-name records.
#include "Database/Objets DB/KLIndividu.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienPrenom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Outils/Categories/KLStringCat.h"

// The query object works on a document, so a record without one answers with an empty list, as do
// the two methods below.
QList<qint64> KLIndividu::liensEvenementsForTemoin() const
{
    return mainDocument() ? KLRequeteLiens(mainDocument()).arrayCodeIDLiensEvenementsForTemoin(codeID())
                          : QList<qint64>();
}

QList<qint64> KLIndividu::liensEvenementsForProprietaire() const
{
    return mainDocument() ? KLRequeteLiens(mainDocument()).arrayCodeIDLiensEvenementsForProprietaire(codeID())
                          : QList<qint64>();
}

QList<qint64> KLIndividu::liensIndis() const
{
    return mainDocument() ? KLRequeteLiens(mainDocument()).arrayCodeIDLiensIndiIndi(codeID())
                          : QList<qint64>();
}

// The localization key is assembled from the arguments: redac true, sens 2 and a feminine sex give
// KLLOC_LIEN_TYPE_REDAC_, the type's stem, then _SENS2_FEM. Any sens but 2 reads as _SENS1, and
// any other sex as _MASC.
QString KLIndividu::lienIndiIndiForSexe(qint64 type, qint64 sexe, int sens, bool redac)
{
    // Both bounds are valid types; outside them no key is built and the text is empty.
    if (type < KLLienIndividu::kPremierLienIndi || type > KLLienIndividu::kDernierLienIndi)
        return QStringLiteral("");
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEN_TYPE_")
        + (redac ? QStringLiteral("REDAC_") : QString()) + KLLienIndividu::keyStemForType(type)
        + (sens == 2 ? QStringLiteral("_SENS2") : QStringLiteral("_SENS1"))
        + (sexe == kSexeFeminin ? QStringLiteral("_FEM") : QStringLiteral("_MASC")));
}

// This individual's own sex picks the gender of the word, here and in the three variants below.
QString KLIndividu::lienIndiIndiSens1(qint64 type) const
{
    return lienIndiIndiForSexe(type, sexe(), 1, false);
}

QString KLIndividu::lienIndiIndiSens2(qint64 type) const
{
    return lienIndiIndiForSexe(type, sexe(), 2, false);
}

QString KLIndividu::lienIndiIndiSens1Redac(qint64 type) const
{
    return lienIndiIndiForSexe(type, sexe(), 1, true);
}

QString KLIndividu::lienIndiIndiSens2Redac(qint64 type) const
{
    return lienIndiIndiForSexe(type, sexe(), 2, true);
}

// Besides returning the first names in the order of their links, this resets the usual first name
// held by the record, which is why it is not const.
QList<KLPrenom> KLIndividu::arrayOfPrenoms()
{
    QList<KLPrenom> prenoms;
    // Cleared before the document test, so it stays 0 without a document or when no link is marked
    // usual.
    setPrenomUsuelID(0);
    MyDocument *document = mainDocument();
    if (!document)
        return prenoms;
    for (const qint64 codeLien : KLRequeteNoms(document).liensPrenomIdForIndividu(codeID())) {
        const KLLienPrenom lien(codeLien, document);
        prenoms << KLPrenom(lien.xrefPrenom(), document);
        // If several links are marked usual, the last one read wins.
        if (lien.usuel())
            setPrenomUsuelID(lien.xrefPrenom());
    }
    return prenoms;
}
