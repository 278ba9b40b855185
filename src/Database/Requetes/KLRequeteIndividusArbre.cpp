// Individuals and their unions as the tree charts load them: one query per
// person.
#include "Database/Requetes/KLRequeteIndividus.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteUnions.h"

namespace
{

using KLRecordAccess::id;

} // namespace

bool KLRequeteIndividus::loadIndividuArbre(
    KLIndividuArbre &individu, qint64 codeID, bool showPrivate, bool loadSosa)
{
    const auto db = connection();
    if (!db)
        return false;
    QString columns = QStringLiteral(
        "i.CodeID, i.CodePere, i.CodeMere, i.CodeNom, i.Prenoms, i.Profession, i.Sexe, i.Numero, i.Prefixe, "
        "i.Suffixe, i.Surnom, i.Confidentiel, i.Marque, i.Secondaire, i.Titre, i.CodeMainEventDeces, "
        "i.CodeMainEventNaissance, p.Prenom, lp.Usuel, lm.XrefMedia, lm.MediaPrincipal, m.Private");
    QString sources
        = QStringLiteral("FROM Individus i LEFT JOIN LiensPrenoms lp ON i.CodeID = lp.XrefIndividu "
                         "LEFT JOIN Prenoms p ON lp.XrefPrenom = p.CodeID "
                         "LEFT JOIN LiensMedias lm ON i.CodeID = lm.XrefProprietaire "
                         "LEFT JOIN Medias m ON lm.XrefMedia = m.CodeID");
    if (!showPrivate) {
        columns += QStringLiteral(", eNais.Prive AS PrivateNais, eDeces.Prive AS PrivateDeces");
        sources += QStringLiteral(" LEFT JOIN Evenements eNais ON i.CodeMainEventNaissance = eNais.CodeID"
                                  " LEFT JOIN Evenements eDeces ON i.CodeMainEventDeces = eDeces.CodeID");
    }
    QString order = QStringLiteral("lp.Usuel DESC, lp.CodeID DESC, lm.MediaPrincipal DESC, lm.CodeID");
    if (loadSosa) {
        columns += QStringLiteral(", s.SosaNum");
        sources += QStringLiteral(" LEFT JOIN NumerosSosa s ON i.CodeID = s.CodeIndi");
        // A person numbered more than once (an implex) shows its lowest
        // number.
        order += QStringLiteral(", s.SosaNum");
    } else {
        // The person's number for the file's root person, as the person's
        // own lazy reading finds it, read with the row rather than by two
        // statements more for each person.
        columns += QStringLiteral(", sd.SosaNum AS SosaDeCujus, sd.Multiple AS SosaDeCujusMultiple");
        sources += QStringLiteral(" LEFT JOIN NumerosSosa sd ON sd.CodeIndi = i.CodeID"
                                  " AND sd.CodeDeCujus = (SELECT Num1Sosa FROM Preferences)");
        order += QStringLiteral(", sd.CodeID");
    }
    // Of every pair of first-name link and media link, the usual first name
    // (else the latest link) with the principal media.
    const QString sql
        = QStringLiteral("SELECT %1 %2 WHERE i.CodeID = ? ORDER BY %3 LIMIT 1").arg(columns, sources, order);
    auto rs = db->executeQuery(sql, { id(codeID) });
    if (!rs || !rs->next())
        return false;

    individu.setCodeID(rs->longLongIntForColumn(QStringLiteral("CodeID")));
    individu.setCodeNom(rs->longLongIntForColumn(QStringLiteral("CodeNom")));
    individu.setCodePere(rs->longLongIntForColumn(QStringLiteral("CodePere")));
    individu.setCodeMere(rs->longLongIntForColumn(QStringLiteral("CodeMere")));
    individu.setSexe(rs->longLongIntForColumn(QStringLiteral("Sexe")));
    individu.setPrenoms(rs->stringForColumn(QStringLiteral("Prenoms")));
    individu.setPrefixe(rs->stringForColumn(QStringLiteral("Prefixe")));
    individu.setSuffixe(rs->stringForColumn(QStringLiteral("Suffixe")));
    individu.setSurnom(rs->stringForColumn(QStringLiteral("Surnom")));
    individu.setTitre(rs->stringForColumn(QStringLiteral("Titre")));
    individu.setProfession(rs->stringForColumn(QStringLiteral("Profession")));
    individu.setNumero(rs->stringForColumn(QStringLiteral("Numero")));
    individu.setMarque(rs->boolForColumn(QStringLiteral("Marque")));
    individu.setSecondaire(rs->boolForColumn(QStringLiteral("Secondaire")));
    individu.setConfidentiel(rs->boolForColumn(QStringLiteral("Confidentiel")));

    if (rs->columnIsNull(QStringLiteral("Prenom"))) {
        individu.setStrPrenomUsuelArbre(QString());
    } else if (rs->longLongIntForColumn(QStringLiteral("Usuel")) <= 0) {
        individu.setStrPrenomUsuelArbre(std::nullopt);
    } else {
        KLPrenom prenom(mainDocument());
        prenom.setPrenom(rs->stringForColumn(QStringLiteral("Prenom")));
        individu.setStrPrenomUsuelArbre(prenom.strPrenomWithCase());
    }

    const qint64 naissance = rs->longLongIntForColumn(QStringLiteral("CodeMainEventNaissance"));
    const qint64 deces = rs->longLongIntForColumn(QStringLiteral("CodeMainEventDeces"));
    const qint64 media = rs->longLongIntForColumn(QStringLiteral("XrefMedia"));
    if (showPrivate) {
        individu.setMainEventNaissanceID(naissance);
        individu.setMainEventDecesID(deces);
        individu.setMainMediaId(media);
    } else {
        individu.setMainEventNaissanceID(rs->boolForColumn(QStringLiteral("PrivateNais")) ? 0 : naissance);
        individu.setMainEventDecesID(rs->boolForColumn(QStringLiteral("PrivateDeces")) ? 0 : deces);
        individu.setMainMediaId(rs->boolForColumn(QStringLiteral("Private")) ? 0 : media);
    }
    if (loadSosa) {
        if (!rs->columnIsNull(QStringLiteral("SosaNum")))
            individu.setStrSosaArbre(rs->stringForColumn(QStringLiteral("SosaNum")));
    } else {
        individu.setNumSosa(rs->longLongIntForColumn(QStringLiteral("SosaDeCujus")));
        individu.setSosaMultiple(rs->boolForColumn(QStringLiteral("SosaDeCujusMultiple")));
    }
    return true;
}

QList<KLUnionArbre> KLRequeteIndividus::unionsForIndividuArbre(qint64 codeID)
{
    QList<KLUnionArbre> unions;
    const auto db = connection();
    if (!db)
        return unions;
    // Dated unions first by their marriage, then the undated ones; each with
    // its main marriage event, read with it.
    static const QString sql = QStringLiteral("SELECT u.CodeID, u.Epoux, u.Epouse, u.TypeUnion, (%1), "
                                              "(u.MainEventMariageTri = 0.0) hasDate FROM Unions u "
                                              "WHERE u.Epoux = ?1 OR u.Epouse = ?1 "
                                              "ORDER BY hasDate, u.MainEventMariageTri, u.CodeID")
                                   .arg(KLRequeteUnions::sqlMainEventMariage(QStringLiteral("u.CodeID")));
    auto rs = db->executeQuery(sql, { id(codeID) });
    while (rs && rs->next()) {
        const qint64 epoux = rs->longLongIntForColumnIndex(1);
        const qint64 epouse = rs->longLongIntForColumnIndex(2);
        unions << KLUnionArbre { rs->longLongIntForColumnIndex(0), epoux == codeID ? epouse : epoux,
            rs->intForColumnIndex(3), rs->longLongIntForColumnIndex(4) };
    }
    return unions;
}
