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

namespace
{

// The columns of a tree person's row, in the order of the statement.
enum Column {
    cCodeID,
    cCodePere,
    cCodeMere,
    cCodeNom,
    cPrenoms,
    cProfession,
    cSexe,
    cNumero,
    cPrefixe,
    cSuffixe,
    cSurnom,
    cConfidentiel,
    cMarque,
    cSecondaire,
    cTitre,
    cCodeMainEventDeces,
    cCodeMainEventNaissance,
    cPrenom,
    cUsuel,
    cXrefMedia,
    cMediaPrincipal,
    cPrivate,
    // Then, without the private events, their two flags; then the Sosa
    // number, with its flag for the root person's.
    cFirstOptional
};

// The statement of a tree person's row, for each pair of options.
QString individuArbreSql(bool showPrivate, bool loadSosa)
{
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
    return QStringLiteral("SELECT %1 %2 WHERE i.CodeID = ? ORDER BY %3 LIMIT 1").arg(columns, sources, order);
}

} // namespace

KLResult<bool> KLRequeteIndividus::loadIndividuArbre(
    KLIndividuArbre &individu, qint64 codeID, bool showPrivate, bool loadSosa)
{
    const auto db = connection();
    if (!db)
        return klError(KLErrorCode::SearchFailed, {}, QStringLiteral("no open connection for a tree person"));
    // Made once for each pair of options: a tree reads one row per box.
    static const QString statements[2][2] = {
        { individuArbreSql(false, false), individuArbreSql(false, true) },
        { individuArbreSql(true, false), individuArbreSql(true, true) },
    };
    const QString &sql = statements[showPrivate ? 1 : 0][loadSosa ? 1 : 0];
    const auto failed = [&] {
        return klError(KLErrorCode::SearchFailed, {}, db->lastErrorMessage() + QStringLiteral(" — ") + sql);
    };
    auto rs = db->executeQuery(sql, { id(codeID) });
    if (!rs)
        return failed();
    // A statement kept prepared fails at its first step.
    if (!rs->next())
        return db->hadError() ? KLResult<bool>(failed()) : KLResult<bool>(false);

    individu.setCodeID(rs->longLongIntForColumnIndex(cCodeID));
    individu.setCodeNom(rs->longLongIntForColumnIndex(cCodeNom));
    individu.setCodePere(rs->longLongIntForColumnIndex(cCodePere));
    individu.setCodeMere(rs->longLongIntForColumnIndex(cCodeMere));
    individu.setSexe(rs->longLongIntForColumnIndex(cSexe));
    individu.setPrenoms(rs->stringForColumnIndex(cPrenoms));
    individu.setPrefixe(rs->stringForColumnIndex(cPrefixe));
    individu.setSuffixe(rs->stringForColumnIndex(cSuffixe));
    individu.setSurnom(rs->stringForColumnIndex(cSurnom));
    individu.setTitre(rs->stringForColumnIndex(cTitre));
    individu.setProfession(rs->stringForColumnIndex(cProfession));
    individu.setNumero(rs->stringForColumnIndex(cNumero));
    individu.setMarque(rs->boolForColumnIndex(cMarque));
    individu.setSecondaire(rs->boolForColumnIndex(cSecondaire));
    individu.setConfidentiel(rs->boolForColumnIndex(cConfidentiel));

    if (rs->columnIndexIsNull(cPrenom)) {
        individu.setStrPrenomUsuelArbre(QString());
    } else if (rs->longLongIntForColumnIndex(cUsuel) <= 0) {
        individu.setStrPrenomUsuelArbre(std::nullopt);
    } else {
        KLPrenom prenom(mainDocument());
        prenom.setPrenom(rs->stringForColumnIndex(cPrenom));
        individu.setStrPrenomUsuelArbre(prenom.strPrenomWithCase());
    }

    const qint64 naissance = rs->longLongIntForColumnIndex(cCodeMainEventNaissance);
    const qint64 deces = rs->longLongIntForColumnIndex(cCodeMainEventDeces);
    const qint64 media = rs->longLongIntForColumnIndex(cXrefMedia);
    int next = cFirstOptional;
    if (showPrivate) {
        individu.setMainEventNaissanceID(naissance);
        individu.setMainEventDecesID(deces);
        individu.setMainMediaId(media);
    } else {
        individu.setMainEventNaissanceID(rs->boolForColumnIndex(next) ? 0 : naissance);
        individu.setMainEventDecesID(rs->boolForColumnIndex(next + 1) ? 0 : deces);
        individu.setMainMediaId(rs->boolForColumnIndex(cPrivate) ? 0 : media);
        next += 2;
    }
    if (loadSosa) {
        if (!rs->columnIndexIsNull(next))
            individu.setStrSosaArbre(rs->stringForColumnIndex(next));
    } else {
        individu.setNumSosa(rs->longLongIntForColumnIndex(next));
        individu.setSosaMultiple(rs->boolForColumnIndex(next + 1));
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
