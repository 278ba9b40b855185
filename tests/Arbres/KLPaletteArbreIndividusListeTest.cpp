// The rows of the persons palette of a tree window, made from the frames of
// a mixed tree's boxes (a spouse beside its own box, a person met twice):
// their order and marks, the searches by surname (with a particle, without
// diacritics), first name and sex, the count text, and what the list model
// shows of each row.

#include "Arbres/KLPaletteArbreIndividusListe.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/KLPaletteArbreIndividusModel.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLRecordingArbreHost.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>

namespace
{

using Liste = KLPaletteArbreIndividusListe;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QString sortForm(const QString &nom)
{
    KLNom n;
    n.setNom(nom);
    return n.sortedString();
}

// Jean Pierre Dupont (1, born 1900, died 1950) married Anne van der Berg
// (2); Pierre Paul Dupont (5) stands in two boxes; Lise Éluard (4) is of
// undetermined sex; Marie martin (3), her surname in lower case as a GEDCOM
// import may leave it.
class KLPaletteArbreIndividusListeTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        QString noms;
        const QList<std::pair<int, QString>> surnames { { 20, QStringLiteral("Dupont") },
            { 21, QStringLiteral("van der Berg") }, { 22, QStringLiteral("Éluard") },
            { 23, QStringLiteral("martin") } };
        for (const auto &[id, nom] : surnames)
            noms += QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (%1, '%2', '%3');")
                        .arg(id)
                        .arg(nom, sortForm(nom));
        seed(noms
            + QStringLiteral(
                "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodeMainEventNaissance, "
                "CodeMainEventDeces) VALUES "
                "(1, 20, 'Jean Pierre', 109, 700, 701), (2, 21, 'Anne', 102, 0, 0), "
                "(3, 23, 'Marie', 102, 0, 0), (4, 22, 'Lise', 63, 0, 0), (5, 20, 'Pierre Paul', 109, 0, 0);"
                "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (50, 1, 2);"
                "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed) VALUES "
                "(700, 1, 4, '1900'), (701, 1, 12, '1950');"));

        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeMixte);
        infos.setShowPrivate(true);
        infos.setMainDocument(&familyDocument());
        tree = std::make_unique<KLArbre>(nullptr, &host, infos);
        // Generation 0 shows the spouses of its person; the others do not.
        const struct {
            qint64 person, box, generation;
        } boxes[] = { { 1, 1, 0 }, { 2, 2, 1 }, { 5, 3, 1 }, { 4, 4, 2 }, { 5, 5, 2 }, { 3, 6, 2 } };
        for (const auto &b : boxes)
            tree->addCaseIndi(tree->createCaseForIndiId(b.person, b.box, QString(), b.generation).value());
    }

    // Each row as "person/box", with "s" for a spouse and "r" for a later occurrence.
    static QStringList rows(const Liste &liste, const QList<qsizetype> &indexes)
    {
        QStringList out;
        for (const qsizetype i : indexes) {
            const Liste::Ligne &l = liste.lignes().at(i);
            out << QStringLiteral("%1/%2%3%4")
                       .arg(l.codeID)
                       .arg(l.caseID)
                       .arg(l.isConjoint ? QStringLiteral("s") : QString())
                       .arg(l.isRepetition ? QStringLiteral("r") : QString());
        }
        return out;
    }

    KLRecordingArbreHost host;
    std::unique_ptr<KLArbre> tree;
};

TEST_F(KLPaletteArbreIndividusListeTest, EveryPersonFrameIsARowSortedBySurnameFirstNamesPersonAndBox)
{
    Liste liste;
    liste.charge(tree.get());
    // Anne is a spouse in Jean's box and the person of her own; Pierre
    // Paul's second box is a later occurrence.
    // The sort form is the bare name's: van der Berg before Dupont.
    EXPECT_EQ(
        rows(liste, liste.filtre({})), QStringList({ "2/1s", "2/2", "1/1", "5/3", "5/5r", "4/4", "3/6" }));
    // The box kept for a person is the last that shows it.
    EXPECT_EQ(liste.caseIDPourIndividu(2), 2);
    EXPECT_EQ(liste.caseIDPourIndividu(5), 5);
    EXPECT_EQ(liste.caseIDPourIndividu(9), 0);

    liste.charge(nullptr);
    EXPECT_EQ(liste.count(), 0);
    EXPECT_EQ(liste.caseIDPourIndividu(2), 0);
}

TEST_F(KLPaletteArbreIndividusListeTest, TheSearchKeepsTheRowsThatMeetEveryCriterion)
{
    Liste liste;
    liste.charge(tree.get());
    const struct {
        const char *nom;
        const char *prenoms;
        int sexe;
        QStringList expected;
    } cases[] = {
        { "dup", "", 0, { "1/1", "5/3", "5/5r" } },
        { "  DUPONT ", "", 0, { "1/1", "5/3", "5/5r" } },
        // With its particle, the surname is looked for after it …
        { "van der Be", "", 0, { "2/1s", "2/2" } },
        // … and a particle alone (trimmed: no longer a particle) in the whole surname.
        { "van ", "", 0, { "2/1s", "2/2" } },
        { "elu", "", 0, { "4/4" } },
        { "Berg", "", 0, { "2/1s", "2/2" } },
        // One letter that begins two first names keeps the row once.
        { "", "p", 0, { "1/1", "5/3", "5/5r" } },
        { "", "pau", 0, { "5/3", "5/5r" } },
        { "", "", 1, { "1/1", "5/3", "5/5r" } },
        { "", "", 2, { "2/1s", "2/2", "3/6" } },
        { "", "", 3, { "4/4" } },
        { "", "", 7, { "4/4" } },
        { "dup", "j", 1, { "1/1" } },
        { "dup", "", 2, {} },
        { "zz", "", 0, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nom << "|" << c.prenoms << "|" << c.sexe);
        EXPECT_EQ(
            rows(liste, liste.filtre({ QString::fromUtf8(c.nom), QString::fromUtf8(c.prenoms), c.sexe })),
            c.expected);
    }
}

TEST_F(KLPaletteArbreIndividusListeTest, SearchPrefixCountTextAndRowTexts)
{
    const struct {
        const char *texte;
        const char *prefixe;
    } prefixes[] = { { "", "" }, { "   ", "" }, { "van der Berg", "Berg" }, { " d'Arc ", "Arc" },
        { "d'", "d'" }, { "Dupont", "Dupont" } };
    for (const auto &p : prefixes)
        EXPECT_EQ(Liste::prefixeNom(QString::fromUtf8(p.texte)), QString::fromUtf8(p.prefixe)) << p.texte;

    // The word follows the number in all.
    EXPECT_EQ(Liste::texteNombre(1, 1), QStringLiteral("1/1 ") + text("KLLOC_INDIVIDU"));
    EXPECT_EQ(Liste::texteNombre(0, 1), QStringLiteral("0/1 ") + text("KLLOC_INDIVIDU"));
    EXPECT_EQ(Liste::texteNombre(1, 12), QStringLiteral("1/12 ") + text("KLLOC_INDIVIDU_PL"));
    EXPECT_EQ(Liste::texteNombre(2, 2), QStringLiteral("2/2 ") + text("KLLOC_INDIVIDU_PL"));

    EXPECT_EQ(Liste::descriptionRepetition(QStringLiteral("Dupont Paul"), QStringLiteral("ab")),
        QStringLiteral("(ab) Dupont Paul"));
    EXPECT_EQ(Liste::descriptionRepetition(QStringLiteral("Dupont Paul"), QString()),
        QStringLiteral("     Dupont Paul"));

    // The snapshot's own surname and dates, without the family file; the
    // surname in the default surname case, as the main window shows it.
    Liste liste;
    liste.charge(tree.get());
    ASSERT_EQ(liste.count(), 7);
    EXPECT_EQ(
        Liste::description(*liste.lignes().at(2).individu), QStringLiteral("DUPONT Jean Pierre (1900-1950)"));
    EXPECT_EQ(Liste::description(*liste.lignes().at(0).individu), QStringLiteral("van der BERG Anne"));
    EXPECT_EQ(Liste::description(*liste.lignes().at(6).individu), QStringLiteral("MARTIN Marie"));
}

TEST_F(KLPaletteArbreIndividusListeTest, TheModelShowsIconsSlantedSpousesAndGreyLaterOccurrences)
{
    KLPaletteArbreIndividusModel model;
    model.charge(tree.get());
    ASSERT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.columnCount(), 2);
    const auto cell
        = [&model](int row, int column, int role) { return model.data(model.index(row, column), role); };

    // Rows 0 to 6: 2/1 (spouse), 2/2, 1/1, 5/3, 5/5 (later), 4/4, 3/6.
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        const QImage icon = cell(row, 0, Qt::DecorationRole).value<QImage>();
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon, model.ligne(row)->individu->iconSosa());
        EXPECT_FALSE(cell(row, 0, Qt::DisplayRole).isValid());
        EXPECT_EQ(cell(row, 1, Qt::FontRole).value<QFont>().italic(), row == 0);
    }
    EXPECT_EQ(cell(3, 1, Qt::DisplayRole).toString(), QStringLiteral("DUPONT Pierre Paul"));
    EXPECT_EQ(cell(3, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    const QString code = tree->caseIndividuById(5)->strImplexe();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(cell(4, 1, Qt::DisplayRole).toString(), QStringLiteral("(%1) DUPONT Pierre Paul").arg(code));
    EXPECT_EQ(cell(4, 1, Qt::ForegroundRole).value<QColor>(), KLPaletteArbreIndividusModel::couleurImplexe());
    EXPECT_NEAR(KLPaletteArbreIndividusModel::couleurImplexe().redF(), 0.45, 0.001);
    EXPECT_EQ(cell(0, 1, Qt::DisplayRole).toString(), QStringLiteral("van der BERG Anne"));
    EXPECT_EQ(cell(0, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // The sex icons differ by sex.
    EXPECT_NE(cell(0, 0, Qt::DecorationRole).value<QImage>(), cell(2, 0, Qt::DecorationRole).value<QImage>());

    // A search shows its rows only; the rows in all stay.
    model.filtre({ QStringLiteral("Berg"), QString(), 0 });
    EXPECT_EQ(model.rowsShown(), 2);
    EXPECT_EQ(model.rowsTotal(), 7);
    EXPECT_EQ(model.ligne(0)->caseID, 1);
    EXPECT_EQ(model.ligne(1)->caseID, 2);
    EXPECT_EQ(model.ligne(2), nullptr);
    model.vide();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.rowsTotal(), 0);
}

} // namespace
