#include "Listes/ListeEclair/KLListeEclair.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "KLListeFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <tuple>

namespace
{

constexpr qint64 kGrand = qint64(1) << 32;

// Surnames Martin and its variant Martinez, Durand; places Quimper and its
// variant Kemper (Finistère), Lyon (Rhône), Brest (department written
// "29"), Angers (7) and Nantes (2^32 + 7), which only 64-bit keys keep
// apart.
//   Jean Martin: born 1850 Quimper, died 1910 Kemper, buried (undated)
//     Quimper, an occupation 1870 Lyon
//   Marie Durand: born 1855 Lyon
//   Jean & Marie: married 1875 Quimper, another union event 1876 Lyon
//   Pierre Martinez: born 1880 Kemper
//   Anne Martin: no event of her own
//   Pierre & Anne: religious marriage 1905 Quimper
//   Louis, no surname: born 1900 Brest, died (undated, no place)
//   Paul Durand: born 1890 Angers, died 1950 Nantes
//   Zoé Durand, identifier Paul's + 2^32: baptised 1891 Angers
class KLListeEclairTest : public KLListeFixture
{
protected:
    void SetUp() override
    {
        KLListeFixture::SetUp();
        prefs = KLListePreferences::create(
            nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 7, 0);
        prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
        martin = nom(QStringLiteral("Martin"));
        martinez = nom(QStringLiteral("Martinez"));
        durand = nom(QStringLiteral("Durand"));
        sql(QStringLiteral("UPDATE Noms SET Rattachement = %1 WHERE CodeID IN (%1, %2)")
                .arg(martin)
                .arg(martinez));
        sql(QStringLiteral(
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, CodeLieu, CodeLieuUCD, Departement, DepartementUCD, "
            "Region, RegionUCD, Pays, PaysUCD, Rattachement) VALUES "
            "(501, 'Quimper', 'QUIMPER', '29232', '29232', 'Finistère', 'FINISTERE', 'Bretagne', 'BRETAGNE', "
            "'France', 'FRANCE', 501), "
            "(502, 'Kemper', 'KEMPER', '', '', 'Finistère', 'FINISTERE', 'Bretagne', 'BRETAGNE', 'France', "
            "'FRANCE', 501), "
            "(503, 'Lyon', 'LYON', '69123', '69123', 'Rhône', 'RHONE', '', '', 'France', 'FRANCE', 0), "
            "(504, 'Brest', 'BREST', '', '', '29', '29', '', '', 'France', 'FRANCE', 0), "
            "(7, 'Angers', 'ANGERS', '', '', '', '', '', '', '', '', 0), "
            "(4294967303, 'Nantes', 'NANTES', '', '', '', '', '', '', '', '', 0)"));
        jean = personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        marie = personne(durand, QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        pierre = personne(martinez, QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
        anne = personne(martin, QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        louis = personne(durand, QStringLiteral("Louis"), KLIndividu::kSexeMasculin);
        paul = personne(durand, QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        const qint64 z = personne(durand, QStringLiteral("Zoé"), KLIndividu::kSexeFeminin);
        zoe = paul + kGrand;
        sql(QStringLiteral("UPDATE Individus SET CodeID = ? WHERE CodeID = ?"), { zoe, z });

        event(jean, 4, QStringLiteral("1850"), 501);
        event(jean, 12, QStringLiteral("1910"), 502);
        event(jean, 6, QString(), 501);
        event(jean, 20, QStringLiteral("1870"), 503);
        event(marie, 4, QStringLiteral("1855"), 503);
        const qint64 u1 = mariage(jean, marie);
        event(u1, 61, QStringLiteral("1875"), 501);
        event(u1, 55, QStringLiteral("1876"), 503);
        event(pierre, 4, QStringLiteral("1880"), 502);
        const qint64 u2 = mariage(pierre, anne);
        event(u2, 68, QStringLiteral("1905"), 501);
        event(louis, 4, QStringLiteral("1900"), 504);
        event(louis, 12, QString(), 0);
        // Without a surname once his events are saved (a save wants one).
        sql(QStringLiteral("UPDATE Individus SET CodeNom = 0, NomTri = '' WHERE CodeID = ?"), { louis });
        event(paul, 4, QStringLiteral("1890"), 7);
        event(paul, 12, QStringLiteral("1950"), 4294967303);
        event(zoe, 8, QStringLiteral("1891"), 7);

        liste = KLListe::create<KLListeEclair>(&doc(), 0);
    }
    void TearDown() override
    {
        liste->free();
        liste.reset();
        KLListeFixture::TearDown();
    }
    void sql(const QString &statement, const QVariantList &values = {})
    {
        ASSERT_TRUE(doc().connection()->executeUpdate(statement, values)) << qPrintable(statement);
    }
    void event(qint64 owner, qint64 type, const QString &year, qint64 lieu)
    {
        KLEvenement ev(&doc());
        ev.setCodeProprietaire(owner);
        ev.setEventType(type);
        ev.setDateGed(year);
        const auto saved = ev.saveEvenement();
        ASSERT_TRUE(saved.ok()) << owner << " " << type << " " << qPrintable(saved.error().detail);
        const qint64 e = ev.codeID();
        sql(QStringLiteral("UPDATE Evenements SET CodeLieu = ? WHERE CodeID = ?"), { lieu, e });
    }
    // Searches with the grouping (0 by place, 1 by town, 2 by surname, 3
    // none), the place level and the variant options.
    QStringList search(qint64 groupement, bool variantes, const QList<KLListeTri> &tri = {}, qint64 lieu = 0)
    {
        prefs->setFiltreEclairGroupement(groupement);
        prefs->setFiltreGroupementLieu(lieu);
        prefs->setFiltreGrouperVarianteNoms(variantes);
        prefs->setFiltreGrouperVarianteLieux(variantes);
        liste->initialiseFiltresWithPreferences(*prefs);
        const auto done = liste->executeRecherche(tri, *prefs);
        EXPECT_TRUE(done.ok()) << qPrintable(done.error().detail);
        return liste->mArrayCodesIdResultats().description();
    }
    static QString cle(qint64 idNom, qint64 idLieu) { return QStringLiteral("%1/%2").arg(idNom).arg(idLieu); }
    static QString comptes(const KLItemListeEclair &r)
    {
        return QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8 %9 %10 | %11")
            .arg(r.nbNaissance())
            .arg(r.nbBapteme())
            .arg(r.nbDeces())
            .arg(r.nbInhumation())
            .arg(r.nbAutresEventIndividuel())
            .arg(r.nbMariage())
            .arg(r.nbMariageReligieux())
            .arg(r.nbContratMariage())
            .arg(r.nbAutreUnion())
            .arg(r.nbAutresEventUnion())
            .arg(r.lstIndi().size());
    }
    QMap<QString, QString> comptesListe() const
    {
        QMap<QString, QString> out;
        for (const KLItemListeEclair &r : liste->arrayOfStat())
            out.insert(cle(r.idNom(), r.idLieu()), comptes(r));
        return out;
    }
    // The same counts by hand: every event with its person, a union's
    // event with each spouse, grouped by the surname key and place key.
    QMap<QString, QString> comptesSql(bool variantes)
    {
        const QString nomCle = variantes
            ? QStringLiteral(
                "CASE WHEN ifnull(n.Rattachement,0) > 0 THEN n.Rattachement ELSE ifnull(r.nom,0) END")
            : QStringLiteral("ifnull(r.nom,0)");
        const QString lieuCle = variantes
            ? QStringLiteral(
                "CASE WHEN ifnull(l.Rattachement,0) > 0 THEN l.Rattachement ELSE ifnull(r.lieu,0) END")
            : QStringLiteral("ifnull(r.lieu,0)");
        auto compte = [](const QString &condition) {
            return QStringLiteral(", COUNT(DISTINCT CASE WHEN %1 THEN ev END)").arg(condition);
        };
        const QString sqlText
            = QStringLiteral(
                  "WITH r AS (SELECT e.CodeID ev, e.EventType t, e.CodeLieu lieu, i.CodeID indi, i.CodeNom "
                  "nom "
                  "FROM Evenements e JOIN Individus i ON e.CodeProprietaire = i.CodeID "
                  "UNION ALL SELECT e.CodeID, e.EventType, e.CodeLieu, i.CodeID, i.CodeNom FROM Evenements e "
                  "JOIN Unions u ON e.CodeProprietaire = u.CodeID JOIN Individus i ON i.CodeID IN (u.Epoux, "
                  "u.Epouse)) "
                  "SELECT %1 kn, %2 kl")
                  .arg(nomCle, lieuCle)
            + compte(QStringLiteral("t = 4")) + compte(QStringLiteral("t = 8"))
            + compte(QStringLiteral("t = 12")) + compte(QStringLiteral("t = 6"))
            + compte(QStringLiteral("t < 53 AND t NOT IN (4, 8, 12, 6)")) + compte(QStringLiteral("t = 61"))
            + compte(QStringLiteral("t = 68")) + compte(QStringLiteral("t = 59"))
            + compte(QStringLiteral("t = 69"))
            + compte(QStringLiteral("t >= 53 AND t NOT IN (61, 68, 59, 69)"))
            + QStringLiteral(", COUNT(DISTINCT indi) FROM r LEFT JOIN Noms n ON n.CodeID = r.nom "
                             "LEFT JOIN Lieux l ON l.CodeID = r.lieu GROUP BY kn, kl");
        QMap<QString, QString> out;
        auto rs = doc().connection()->executeQuery(sqlText);
        EXPECT_TRUE(rs) << qPrintable(sqlText);
        while (rs && rs->next()) {
            QStringList n;
            for (int c = 2; c <= 12; ++c)
                n << QString::number(rs->longLongIntForColumnIndex(c));
            out.insert(cle(rs->longLongIntForColumnIndex(0), rs->longLongIntForColumnIndex(1)),
                QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8 %9 %10 | %11")
                    .arg(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10]));
        }
        return out;
    }
    const KLItemListeEclair *record(qint64 idNom, qint64 idLieu) const
    {
        for (const KLItemListeEclair &r : liste->arrayOfStat()) {
            if (r.idNom() == idNom && r.idLieu() == idLieu)
                return &r;
        }
        return nullptr;
    }
    // The cell of the record's row.
    QString cellule(const KLItemListeEclair *r, int type)
    {
        const qint64 numero = qint64(r - liste->arrayOfStat().data()) + 1;
        const qsizetype row = liste->mArrayCodesIdResultats().indexOfRecord(numero);
        return liste->stringForCol(type, numero, 0, row, {}, *prefs, QFont()).string();
    }
    static QString caption(const QString &text) { return QLatin1Char('[') + text + QLatin1Char(']'); }

    qint64 martin = 0, martinez = 0, durand = 0;
    qint64 jean = 0, marie = 0, pierre = 0, anne = 0, louis = 0, paul = 0, zoe = 0;
    std::unique_ptr<KLListeEclair> liste;
};

} // namespace

TEST_F(KLListeEclairTest, KindPanesAndCatalogue)
{
    EXPECT_EQ(liste->typeListe(), 7);
    EXPECT_EQ(liste->typeOptions(), 0);
    EXPECT_FALSE(liste->acceptDoubleClic());
    EXPECT_EQ(liste->mArrayFiltresGauche(), QList<qint64>({ 110, 101, 103, 5 }));
    EXPECT_EQ(liste->mArrayFiltresDroite(), QList<qint64>({ 1, 108, 109 }));
    for (int type = 0; type <= 17; ++type) {
        EXPECT_TRUE(liste->canDoTriOnTableColumn(type)) << type;
        EXPECT_FALSE(liste->intituleForTypeColonne(type).isEmpty()) << type;
        EXPECT_FALSE(liste->intituleCourtForTypeColonne(type).contains(QStringLiteral("KLLOC"))) << type;
    }
    for (int type : { -1, 18 }) {
        EXPECT_FALSE(liste->canDoTriOnTableColumn(type));
        EXPECT_TRUE(liste->intituleForTypeColonne(type).isEmpty());
    }
    QStringList menu;
    for (const KLListeColonneMenu &item : liste->listeColonneToShow()) {
        if (item.sorte == KLListeColonneMenu::Sorte::Colonne)
            menu << QString::number(item.typeColonne);
        else if (item.sorte == KLListeColonneMenu::Sorte::Titre)
            menu << QStringLiteral("T");
        else if (item.sorte == KLListeColonneMenu::Sorte::Espace)
            menu << QStringLiteral("-");
        else
            menu << QStringLiteral("|");
    }
    EXPECT_EQ(menu.join(QLatin1Char(' ')),
        QStringLiteral("T 2 1 0 3 4 | T 5 6 7 8 9 10 - 11 12 13 14 17 - 15 - 16"));
}

// Every surname and place pair counts its events by kind and its persons
// as a GROUP BY over the events and their owners does, with the variants
// grouped or not; a union's event counts once in a record that holds both
// spouses and once in each spouse's record otherwise.
TEST_F(KLListeEclairTest, CountsAndPersonsMatchGroupBy)
{
    for (bool variantes : { false, true }) {
        SCOPED_TRACE(variantes);
        search(3, variantes);
        const auto attendus = comptesSql(variantes);
        EXPECT_EQ(comptesListe(), attendus);
        EXPECT_EQ(liste->mNbElement(), attendus.size());
    }

    search(3, false);
    // Jean and Marie's marriage: once with each surname.
    ASSERT_NE(record(martin, 501), nullptr);
    EXPECT_EQ(record(martin, 501)->nbMariage(), 1);
    EXPECT_EQ(record(durand, 501)->nbMariage(), 1);
    EXPECT_EQ(record(durand, 501)->lstIndi().size(), 1);
    // Kemper and Martinez on their own.
    ASSERT_NE(record(martinez, 502), nullptr);
    EXPECT_EQ(record(martinez, 502)->nbNaissance(), 1);
    EXPECT_EQ(record(martin, 501)->anneeDebut(), 1850);
    // Anne Martin's religious marriage of 1905 with Pierre Martinez.
    EXPECT_EQ(record(martin, 501)->anneeFin(), 1905);
    EXPECT_EQ(record(martin, 501)->nbMariageReligieux(), 1);
    EXPECT_EQ(record(martinez, 501)->nbMariageReligieux(), 1);

    search(3, true);
    // Pierre Martinez counts under Martin, Kemper under Quimper: the
    // religious marriage counts once and brings two persons.
    EXPECT_EQ(record(martinez, 502), nullptr);
    const KLItemListeEclair *groupe = record(martin, 501);
    ASSERT_NE(groupe, nullptr);
    EXPECT_EQ(groupe->nbMariageReligieux(), 1);
    EXPECT_EQ(groupe->nbNaissance(), 2);
    EXPECT_EQ(groupe->nbDeces(), 1);
    EXPECT_EQ(groupe->lstIndi(), QSet<qint64>({ jean, pierre, anne }));
    EXPECT_EQ(groupe->anneeDebut(), 1850);
    EXPECT_EQ(groupe->anneeFin(), 1910);
    EXPECT_EQ(cellule(groupe, KLListeEclair::kLieu), QStringLiteral("Quimper (Kemper)"));
    EXPECT_EQ(cellule(groupe, KLListeEclair::kNom), QStringLiteral("MARTIN (MARTINEZ)"))
        << qPrintable(cellule(groupe, KLListeEclair::kNom));
    EXPECT_EQ(cellule(groupe, KLListeEclair::kCodeLieu), QStringLiteral("29232"));
    EXPECT_EQ(cellule(groupe, 17), QStringLiteral("2"));
    EXPECT_EQ(cellule(groupe, 16), QStringLiteral("3"));
    // A place outside any group shows its town alone.
    EXPECT_EQ(cellule(record(durand, 503), KLListeEclair::kLieu), QStringLiteral("Lyon"));
}

// Places 7 and 2^32 + 7 are two records, and Paul and Zoé (his identifier
// plus 2^32) two persons.
TEST_F(KLListeEclairTest, IdentifiersAbove31BitsAreKeptApart)
{
    search(3, false);
    const KLItemListeEclair *angers = record(durand, 7);
    const KLItemListeEclair *nantes = record(durand, 4294967303);
    ASSERT_NE(angers, nullptr);
    ASSERT_NE(nantes, nullptr);
    EXPECT_EQ(angers->lstIndi(), QSet<qint64>({ paul, zoe }));
    EXPECT_EQ(angers->nbNaissance(), 1);
    EXPECT_EQ(angers->nbBapteme(), 1);
    EXPECT_EQ(nantes->nbDeces(), 1);
    EXPECT_EQ(cellule(nantes, KLListeEclair::kLieu), QStringLiteral("Nantes"));
}

// Grouped by department, the captions come in the order of the departments
// without accents, a department written as a number is a caption like the
// others, and the rows without a department (no place, or a place without
// one) come last under "others"; row identifiers are the numbers 1 to n.
TEST_F(KLListeEclairTest, DepartmentCaptionsWithOthersLast)
{
    const QStringList rows = search(0, false);
    const QString autres = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_COLONNES_AUTRES"));
    QStringList captions;
    qint64 attendu = 1;
    const KLListeLignes &lignes = liste->mArrayCodesIdResultats();
    for (qsizetype row = 0; row < lignes.size(); ++row) {
        if (lignes.isGroupRow(row)) {
            EXPECT_EQ(lignes.codeIdAt(row), 0);
            captions << lignes.intituleAt(row);
            EXPECT_EQ(
                liste->stringForCol(5, 0, 0, row, {}, *prefs, QFont()).string(), lignes.intituleAt(row));
        } else {
            EXPECT_EQ(lignes.codeIdAt(row), attendu++);
        }
    }
    EXPECT_EQ(attendu - 1, liste->mNbElement());
    EXPECT_EQ(captions,
        QStringList({ QStringLiteral("29"), QStringLiteral("FINISTÈRE"), QStringLiteral("RHÔNE"), autres }));
    // Under "others": Louis's undated death without a place, Angers, Nantes.
    const qsizetype debutAutres = lignes.indexOfIntitule(autres);
    EXPECT_EQ(lignes.size() - debutAutres - 1, 3);
    const KLItemListeEclair *sansLieu = record(0, 0);
    ASSERT_NE(sansLieu, nullptr);
    EXPECT_EQ(cellule(sansLieu, KLListeEclair::kLieu),
        KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_LISTES_COLONNES_SEPARATOR_ECLAIR_LIEU_NONCONNU")));
    EXPECT_TRUE(cellule(sansLieu, KLListeEclair::kCodeLieu).isEmpty());
    EXPECT_TRUE(cellule(sansLieu, KLListeEclair::kDateDebut).isEmpty());
    EXPECT_TRUE(cellule(sansLieu, KLListeEclair::kNom).isEmpty());
    EXPECT_EQ(liste->contentForCell(5, 0, 1, {}, *prefs, QFont()).hintCodeID, 0);
}

// By the initial of the surname, the person without a surname comes last
// under "others"; by the initial of the town, the events without a place.
TEST_F(KLListeEclairTest, InitialsWithOthersLast)
{
    const QString autres
        = caption(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_COLONNES_AUTRES")));
    QStringList rows = search(2, false);
    QStringList captions = rows.filter(QRegularExpression(QStringLiteral("^\\[")));
    EXPECT_EQ(captions, QStringList({ caption(QStringLiteral("D")), caption(QStringLiteral("M")), autres }));
    // Louis's two records: Brest and no place.
    EXPECT_EQ(rows.size() - rows.indexOf(autres) - 1, 2);

    rows = search(1, false);
    captions = rows.filter(QRegularExpression(QStringLiteral("^\\[")));
    EXPECT_EQ(captions,
        QStringList({ caption(QStringLiteral("A")), caption(QStringLiteral("B")),
            caption(QStringLiteral("K")), caption(QStringLiteral("L")), caption(QStringLiteral("N")),
            caption(QStringLiteral("Q")), autres }));
    EXPECT_EQ(rows.last(), QString::number(liste->mNbElement()));
}

// The user's column orders the records: years of 0 (no year) are the
// smallest, texts empty last in both directions; a key that is not a column
// type is no order.
TEST_F(KLListeEclairTest, SortedColumn)
{
    search(3, false, { { QStringLiteral("3"), true } });
    const auto &stats = liste->arrayOfStat();
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(stats.front().anneeDebut(), 0);
    for (size_t i = 1; i < stats.size(); ++i)
        EXPECT_LE(stats[i - 1].anneeDebut(), stats[i].anneeDebut());

    search(3, false, { { QStringLiteral("16"), false } });
    for (size_t i = 1; i < stats.size(); ++i)
        EXPECT_GE(stats[i - 1].lstIndi().size(), stats[i].lstIndi().size());

    for (bool asc : { true, false }) {
        search(3, false, { { QStringLiteral("2"), asc } });
        EXPECT_TRUE(stats.back().nomStr().isEmpty()) << asc;
        EXPECT_TRUE(
            stats.front().nomStr().startsWith(asc ? QStringLiteral("DURAND") : QStringLiteral("MARTINEZ")))
            << qPrintable(stats.front().nomStr());
    }
    EXPECT_EQ(KLListeEclair::ordreTri2WithDescriptors({ { QStringLiteral("18"), true } }).first, 0);
    EXPECT_EQ(KLListeEclair::ordreTri2WithDescriptors({ { QStringLiteral("x"), false } }).first, 0);
    EXPECT_EQ(
        KLListeEclair::ordreTri2WithDescriptors({ { QStringLiteral("0"), false } }), qMakePair(1, false));
}

// The people filter drops the persons it masks from the counts; the search
// on the document's worker gives the rows of the search at once.
TEST_F(KLListeEclairTest, PeopleFilterAndWorkerSearch)
{
    sql(QStringLiteral("UPDATE Individus SET Confidentiel = 1 WHERE CodeID = ?"), { marie });
    filtre().withIndiConfidentiels = false;
    search(3, false);
    EXPECT_EQ(record(durand, 503), nullptr);
    EXPECT_EQ(record(durand, 501), nullptr);
    EXPECT_EQ(record(martin, 501)->nbMariage(), 1);

    filtre().withIndiConfidentiels = true;
    const QStringList direct = search(0, true);
    // The surname and place texts of each record, in order.
    const auto textes = [this] {
        QStringList out;
        for (const KLItemListeEclair &r : liste->arrayOfStat())
            out << r.nomStr() + QLatin1Char('|') + r.villeLieuUCD() + QLatin1Char('|') + r.departementLieu();
        return out;
    };
    const QStringList textesDirects = textes();
    ASSERT_TRUE(textesDirects.contains(QStringLiteral("MARTIN\tMARTIN|QUIMPER|Finistère")))
        << qPrintable(textesDirects.join(QLatin1Char(' ')));
    liste->setMArrayCodesIdResultats({});
    int fins = 0;
    QObject::connect(liste.get(), &KLListe::rechercheDidEnd, [&fins](bool ok) {
        EXPECT_TRUE(ok);
        ++fins;
    });
    liste->lanceRecherche({}, *prefs);
    ASSERT_TRUE(klWaitFor([&] { return fins > 0; }, 10000));
    EXPECT_EQ(liste->mArrayCodesIdResultats().description(), direct);
    // The records were completed on the worker's own connection.
    EXPECT_EQ(textes(), textesDirects);
}

// The end of a search runs where the search ran, with its connection
// alone: the records are read, sorted and laid out there, and the window's
// thread only takes them.
TEST_F(KLListeEclairTest, TheSearchEndsOnItsOwnConnection)
{
    prefs->setFiltreEclairGroupement(0);
    prefs->setFiltreGroupementLieu(0);
    liste->initialiseFiltresWithPreferences(*prefs);
    const QStringList direct = search(0, false);
    const KLListeRecherche plan = liste->preparerRecherche({}, *prefs);
    ASSERT_TRUE(plan.acheve);
    const auto connexion = KLDatabase::databaseWithPath(doc().workingCopyPath());
    ASSERT_TRUE(connexion->openReadOnlyForOneThread());
    const auto requester = plan.requester(connexion);
    auto resultat = KLListe::executePlan(plan, *requester);
    requester->free();
    ASSERT_TRUE(resultat.ok());
    KLListeResultat fin = resultat.takeValue();
    // Laid out already: the captions and rows the window shows.
    EXPECT_EQ(fin.lignes.description(), direct);
    ASSERT_EQ(fin.valeurs.size(), 1);
    const auto records = fin.valeurs.constFirst().value<std::shared_ptr<std::vector<KLItemListeEclair>>>();
    ASSERT_TRUE(records);
    QStringList noms;
    for (const KLItemListeEclair &r : *records)
        noms << r.nomStr() + QLatin1Char('|') + r.departementLieu();
    EXPECT_TRUE(noms.contains(QStringLiteral("DURAND\tDURAND|Rhône")))
        << qPrintable(noms.join(QLatin1Char(' ')));
    connexion->close();
}

// The years the counting reads without building a date are those the date
// gives: days past the end of their month read as no date, and the dates
// without a calendar before the reform are Julian, their years those of
// the Gregorian day they fall on.
TEST(KLListeEclairComptageTest, YearsAsTheDateReadsThem)
{
    for (const char *date : { "1850", "MAR 1850", "12 MAR 1850", "1 JAN 999", "31 DEC 2000", "ABT 1850",
             "BET 1850 AND 1860", "BEF 12 MAR 1850", "@#DFRENCH R@ 1 VEND AN II", "@#DJULIAN@ 1 JAN 1700",
             "32 MAR 1850", "12 MRZ 1850", "0", "0000", "", "1850/51", "12  MAR 1850", "1850 ", " 1850",
             "12 mar 1850", "12 MAR 18500", "012 MAR 1850", "FROM 1850 TO 1860", "x", "31 FEB 1850",
             "29 FEB 1900", "29 FEB 2000", "31 APR 1850", "25 DEC 1572", "31 DEC 1582", "1 JAN 1583",
             "ABT 99", "BEF 29 DEC 1580", "EST 12 MAR 1850", "CAL MAR 1850", "AFT 31 DEC 1850",
             "BEF 31 FEB 1850", "BET 1860 AND 1850", "BET 12 MAR 1850 AND 1 JAN 1850", "BET 1850 AND 1850",
             "BET 1850 AND x", "BET 1850", "FROM 1850", "TO 1860", "FROM 1850 TO", "FROM 1860 TO 1850",
             "ABT  1850", "ABT", "ABT 0", "31 DEC 3453", "1 JAN 3454", "9 JAN 3454", "9999" }) {
        const QString text = QString::fromLatin1(date);
        EXPECT_EQ(KLListeEclairComptage::anneeGregorienne(text), KLListe::anneeGregorienne(text)) << date;
    }
    // The qualified forms and ranges are read from their bytes.
    for (const char *date : { "ABT 1850", "EST 12 MAR 1850", "CAL MAR 1850", "BEF 1850", "AFT 31 DEC 1850",
             "TO 1850", "FROM 1850", "BET 1850 AND 1860", "FROM 1850 TO 1860" })
        EXPECT_EQ(KLListeEclairComptage::anneeCourante(date), 1850) << date;
}

// Thousands of rows, identifiers above 2^33: each person and each union
// event counts once in each group it reaches, however often it comes, and
// the records come in the order of their smallest keys.
TEST(KLListeEclairComptageTest, EachPersonAndUnionEventCountsOncePerGroup)
{
    const qint64 base = qint64(1) << 33;
    struct Attendu {
        QSet<qint64> indis;
        QSet<qint64> events;
        qint64 naissances = 0;
        qint64 mariages = 0;
        qint64 debut = 0;
        qint64 fin = 0;
    };
    std::map<std::pair<qint64, qint64>, Attendu> attendus; // by (place, surname): the records' order
    KLListeEclairComptage comptage(false, false, KLItemListeEclair::kAucun, 0, true);
    auto ajoute = [&](qint64 type, qint64 codeID, qint64 indi, qint64 nom, qint64 lieu, int annee) {
        comptage.ajoute(QVariantMap { { QStringLiteral("rattachementLieu"), 0 },
            { QStringLiteral("codeLieu"), lieu }, { QStringLiteral("rattachementNom"), 0 },
            { QStringLiteral("codeNom"), nom }, { QStringLiteral("EventType"), type },
            { QStringLiteral("CodeID"), codeID }, { QStringLiteral("codeIndi"), indi },
            { QStringLiteral("DateGed"), QStringLiteral("12 MAR %1").arg(annee) } });
        Attendu &a = attendus[{ lieu, nom }];
        a.indis.insert(indi);
        const bool nouveau = type < 53 || !a.events.contains(codeID);
        if (type >= 53)
            a.events.insert(codeID);
        if (!nouveau)
            return;
        (type < 53 ? a.naissances : a.mariages) += 1;
        a.debut = a.debut == 0 ? annee : std::min<qint64>(a.debut, annee);
        a.fin = std::max<qint64>(a.fin, annee);
    };
    // Persons 2k and 2k + 1 share a surname and a marriage, which comes
    // once per spouse; a person's birth and marriage may share a place.
    for (qint64 p = 0; p < 3000; ++p) {
        const qint64 indi = base + p;
        const qint64 nom = base + p / 2 % 7;
        ajoute(4, 2 * base + p, indi, nom, base + p % 11, 1700 + int(p % 200));
        ajoute(61, 3 * base + p / 2, indi, nom, base + p / 2 % 11, 1720 + int(p / 2 % 150));
    }
    comptage.ordonne();
    const std::vector<KLItemListeEclair> records = comptage.prendreRecords();
    ASSERT_EQ(records.size(), attendus.size());
    auto attendu = attendus.begin();
    for (const KLItemListeEclair &record : records) {
        const Attendu &a = attendu->second;
        ASSERT_EQ(std::make_pair(record.idLieu(), record.idNom()), attendu->first);
        EXPECT_EQ(record.lstIndi(), a.indis);
        EXPECT_EQ(record.lstEvent(), a.events);
        EXPECT_EQ(record.nbNaissance(), a.naissances);
        EXPECT_EQ(record.nbMariage(), a.mariages);
        EXPECT_EQ(record.anneeDebut(), a.debut);
        EXPECT_EQ(record.anneeFin(), a.fin);
        ++attendu;
    }
}

// Thousands of groups, over several of the counting's blocks, with keys
// missing, negative and as small as they can be: the records come in the
// order of their groups' smallest keys (place group, place, surname group,
// surname; a missing key first), ties in the order the groups came.
TEST(KLListeEclairComptageTest, RecordsInTheOrderOfTheirSmallestKeys)
{
    using Cle = std::pair<bool, qint64>; // (present, value): a missing key first
    for (const bool plusPetite : { false, true }) {
        KLListeEclairComptage comptage(true, true, KLItemListeEclair::kAucun, 0, true);
        struct Groupe {
            std::array<Cle, 4> cles;
            size_t venue;
        };
        std::map<std::pair<qint64, qint64>, Groupe> groupes; // by (surname, place) as the records show them
        quint64 graine = 12345;
        auto hasard = [&graine](qint64 n) {
            graine = graine * 6364136223846793005ull + 1442695040888963407ull;
            return qint64((graine >> 33) % quint64(n));
        };
        auto cle = [&](qint64 n) {
            const qint64 tirage = hasard(n + 3);
            if (tirage == n)
                return Cle(false, 0);
            if (tirage == n + 1)
                return Cle(true, -5 - hasard(3));
            if (tirage == n + 2)
                return Cle(true, plusPetite ? std::numeric_limits<qint64>::min() : 0);
            return Cle(true, tirage + 1);
        };
        auto valeur = [](const Cle &c) { return c.first ? QVariant(c.second) : QVariant(); };
        for (qint64 row = 0; row < 30000; ++row) {
            const std::array<Cle, 4> cles = { cle(3), cle(90), cle(3), cle(90) };
            comptage.ajoute(QVariantMap { { QStringLiteral("rattachementLieu"), valeur(cles[0]) },
                { QStringLiteral("codeLieu"), valeur(cles[1]) },
                { QStringLiteral("rattachementNom"), valeur(cles[2]) },
                { QStringLiteral("codeNom"), valeur(cles[3]) }, { QStringLiteral("EventType"), 4 },
                { QStringLiteral("CodeID"), row + 1 }, { QStringLiteral("codeIndi"), row + 1 },
                { QStringLiteral("DateGed"), QStringLiteral("1850") } });
            // The principal entry of a variant group stands for its group.
            const auto v = [&cles](size_t k) { return cles[k].second; };
            const std::pair<qint64, qint64> groupe { v(2) >= 1 ? v(2) : v(3), v(0) >= 1 ? v(0) : v(1) };
            auto it = groupes.find(groupe);
            if (it == groupes.end())
                groupes.emplace(groupe, Groupe { cles, groupes.size() });
            else
                it->second.cles = std::min(it->second.cles, cles);
        }
        ASSERT_GT(groupes.size(), size_t(4096) + 100);
        std::vector<std::tuple<std::array<Cle, 4>, size_t, std::pair<qint64, qint64>>> attendus;
        for (const auto &[cle, groupe] : groupes)
            attendus.emplace_back(groupe.cles, groupe.venue, cle);
        std::sort(attendus.begin(), attendus.end());
        comptage.ordonne();
        const std::vector<KLItemListeEclair> records = comptage.prendreRecords();
        ASSERT_EQ(records.size(), attendus.size());
        for (size_t i = 0; i < records.size(); ++i) {
            ASSERT_EQ(std::make_pair(records[i].idNom(), records[i].idLieu()), std::get<2>(attendus[i]))
                << i << (plusPetite ? " with the smallest key" : "");
            ASSERT_EQ(records[i].nombreIndividus(), records[i].nbNaissance());
        }
    }
}

// The records sorted through ranks and keys made once come in the order
// their comparison gives (ties in the order given), for each group key
// and each sorted column in both directions: texts told apart without
// regard to case, empty texts and rows without a group text last.
TEST(KLListeEclairComptageTest, SortedAsTheirComparisonOrdersThem)
{
    const QStringList textes
        = { QStringLiteral("Brest"), QStringLiteral("brest"), QStringLiteral("Anjou"), QString(),
              QStringLiteral("Élan"), QStringLiteral("elan"), QStringLiteral("Zut"), QStringLiteral("29") };
    quint64 graine = 7;
    auto hasard = [&graine](int n) {
        graine = graine * 6364136223846793005ull + 1442695040888963407ull;
        return int((graine >> 33) % quint64(n));
    };
    std::vector<KLItemListeEclair> modeles;
    for (int i = 0; i < 400; ++i) {
        KLItemListeEclair record(i + 1, i + 1);
        record.setNomStr(textes[hasard(int(textes.size()))]);
        record.setTextesLieu(std::make_shared<const KLItemListeEclair::TextesLieu>(
            KLItemListeEclair::TextesLieu { textes[hasard(int(textes.size()))],
                textes[hasard(int(textes.size()))], textes[hasard(int(textes.size()))],
                textes[hasard(int(textes.size()))], textes[hasard(int(textes.size()))] }));
        for (int rang = 0; rang < KLItemListeEclair::kNombreRangs; ++rang)
            record.ajouteNombre(rang, hasard(3));
        record.compteAnnee(1800 + hasard(4));
        record.compteAnnee(1800 + hasard(4));
        record.setProprietairesIndi(std::vector<qint64>(size_t(hasard(3)), 0));
        modeles.push_back(record);
    }
    for (int groupe = KLItemListeEclair::kAucun; groupe <= KLItemListeEclair::kInitialeNom; ++groupe) {
        for (int colonne = 0; colonne <= KLListeEclair::kDerniereColonne + 1; ++colonne) {
            for (const bool asc : { true, false }) {
                std::vector<KLItemListeEclair> records = modeles;
                for (KLItemListeEclair &r : records) {
                    r.setOrdreTri1(groupe);
                    r.setOrdreTri2(colonne);
                    r.setSortAsc(asc);
                }
                std::vector<KLItemListeEclair> attendus = records;
                std::stable_sort(attendus.begin(), attendus.end(),
                    [](const KLItemListeEclair &a, const KLItemListeEclair &b) { return a.compare(b) < 0; });
                KLListeEclair::trieRecords(records);
                std::vector<qint64> ordre;
                std::vector<qint64> ordreAttendu;
                for (size_t i = 0; i < records.size(); ++i) {
                    ordre.push_back(records[i].idNom());
                    ordreAttendu.push_back(attendus[i].idNom());
                }
                EXPECT_EQ(ordre, ordreAttendu)
                    << "group " << groupe << " column " << colonne << " asc " << asc;
            }
        }
    }
}
