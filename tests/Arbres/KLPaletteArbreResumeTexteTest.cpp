// What the tree window's summary palette writes of a person: the lines in
// their order with the empty identity fields left out, the place rule, the
// union block of an ascendancy's spouse box (never for box 1), the grouped
// descendancy's blocks of every spouse and of one spouse, the same person
// in a second box keeping its summary, and a person the tree lacks.
//
// The trees are made by hand from snapshots, as a tree file gives them:
// nothing is read from a family file.

#include "Arbres/KLPaletteArbreResumeTexte.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Texte = KLPaletteArbreResumeTexte;
using Style = Texte::Style;

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

KLEvenement event(qint64 id, qint64 type, const QString &date, const QString &subdivision = QString())
{
    KLEvenement e;
    e.setCodeID(id);
    e.setCodeProprietaire(1);
    e.setEventType(type);
    e.setDateGed(date);
    e.setSubdivision(subdivision);
    return e;
}

KLLieu lieu(const QString &ville)
{
    KLLieu l;
    l.setCodeID(1);
    l.setVille(ville);
    return l;
}

KLIndividuArbre person(qint64 id, const QString &prenoms)
{
    KLIndividuArbre p;
    p.setCodeID(id);
    p.setPrenoms(prenoms);
    p.setSexe(id % 2 == 0 ? 'm' : 'f');
    return p;
}

// The person married, with the marriage event, in a place.
KLIndividuArbre married(KLIndividuArbre p, qint64 eventID, const QString &date, const QString &ville)
{
    p.setUnionEvent(event(eventID, KLEvenement::kMariageCivil, date));
    p.setUnionLieu(lieu(ville));
    return p;
}

class KLPaletteArbreResumeTexteTest : public testing::Test
{
protected:
    // A tree of a kind, without document or window.
    void makeTree(int type)
    {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        arbre = std::make_unique<KLArbre>(nullptr, nullptr, infos);
    }
    // A box of the tree showing the person, who joins the tree's persons.
    KLArbreCaseIndividuView *addBox(qint64 caseID, const KLIndividuArbre &p, qint64 generation = 0)
    {
        auto shared = std::make_shared<KLIndividuArbre>(p);
        arbre->setIndividu(p.codeID(), shared);
        auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(), arbre.get());
        box->setCaseID(caseID);
        box->setMainIndi(shared);
        box->setGeneration(generation);
        arbre->addCaseIndi(box);
        return box.get();
    }
    QString show(qint64 codeID, KLArbreCaseIndividuView *box)
    {
        resume.loadResume(arbre.get(), codeID, box);
        return Texte::texte(resume.morceaux(arbre.get()));
    }
    // The union block's title for a person's name.
    static QString titreUnion(const QString &nom)
    {
        return loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_EVENT_UNION")
            .arg(KLEvenement::strTypeEvenement(KLEvenement::kMariageCivil, true), nom);
    }

    std::unique_ptr<KLArbre> arbre;
    Texte resume;
};

TEST_F(KLPaletteArbreResumeTexteTest, ThePersonsLinesComeInOrderAndEmptyFieldsAreLeftOut)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    KLIndividuArbre p = person(1, QStringLiteral("Anne Claire"));
    // Stored in lower case, as a GEDCOM import leaves it.
    KLNom nom;
    nom.setNom(QStringLiteral("liertho"));
    p.setNomArbre(nom);
    p.setPrefixe(QStringLiteral("Dr"));
    p.setSurnom(QStringLiteral("Nini"));
    p.setProfession(QStringLiteral("Baker"));
    p.setStrPrenomUsuelArbre(QStringLiteral("Claire"));
    p.setNaissanceEvent(event(10, KLEvenement::kNaissance, QStringLiteral("12 MAR 1850")));
    p.setNaissanceLieu(lieu(QStringLiteral("Lyon")));
    p.setDecesEvent(event(11, KLEvenement::kDeces, QStringLiteral("1901")));
    KLArbreCaseIndividuView *box = addBox(1, p);
    const QString place = lieu(QStringLiteral("Lyon")).strLieuWithFormat(3, 0);
    ASSERT_FALSE(place.isEmpty());

    resume.loadResume(arbre.get(), 1, box);
    const Texte::Morceaux morceaux = resume.morceaux(arbre.get());
    const QString date = loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE");
    const QString at = loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU");
    const QString naissance = event(10, KLEvenement::kNaissance, QStringLiteral("12 MAR 1850"))
                                  .strDateWithFormat(8, true, false, 3, false);
    ASSERT_TRUE(naissance.contains(QStringLiteral("1850")));
    // No suffix, no title: their lines are left out; the death has no place.
    // The surname is in the default surname case, as the main window shows it.
    const QString expected = loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_IDENTITE") + "\n"
        + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_NOM") + "LIERTHO\n"
        + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_PREFIX") + "Dr\n"
        + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_PRENOM") + "Anne Claire\n"
        + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_SURNOM") + "Nini\n"
        + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_PROFESSION") + "Baker\n" + "\n"
        + KLEvenement::strTypeEvenement(KLEvenement::kNaissance, true) + "\n" + date + naissance + "\n" + at
        + place + "\n" + "\n\n" + KLEvenement::strTypeEvenement(KLEvenement::kDeces, true) + "\n" + date
        + event(11, KLEvenement::kDeces, QStringLiteral("1901")).strDateWithFormat(8, true, false, 3, false)
        + "\n" + at;
    EXPECT_EQ(Texte::texte(morceaux), expected);

    // The section titles are titles, the usual first name the emphasis, the
    // rest labels; the labels carry their own separator.
    EXPECT_EQ(
        morceaux.first(), (Texte::Morceau { loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_IDENTITE"), Style::Titre }));
    EXPECT_TRUE(morceaux.contains(Texte::Morceau { QStringLiteral("Claire"), Style::Emphase }));
    EXPECT_TRUE(morceaux.contains(
        Texte::Morceau { KLEvenement::strTypeEvenement(KLEvenement::kDeces, true), Style::Titre }));
    EXPECT_EQ(morceaux.last().style, Style::Label);
    EXPECT_TRUE(morceaux.last().texte.endsWith("\n" + at));
    EXPECT_EQ(at, QStringLiteral("Place: "));
    for (qsizetype i = 1; i < morceaux.size(); ++i)
        EXPECT_NE(morceaux[i].style, morceaux[i - 1].style) << "pieces of one style are joined";

    // A person with a first name alone, first, has no emphasis and no
    // events: the surname line stays, empty or not.
    makeTree(KLArbre::kTypeAscendanceComplet);
    KLIndividuArbre seul = person(2, QStringLiteral("Paul"));
    seul.setStrPrenomUsuelArbre(QStringLiteral("Paul"));
    resume.invalidate();
    EXPECT_EQ(show(2, addBox(1, seul)),
        loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_IDENTITE") + "\n" + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_NOM")
            + seul.strNomWithFormat(0, false, false) + "\n" + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_PRENOM")
            + "Paul\n\n\n\n\n");
    for (const Texte::Morceau &m : resume.morceaux(arbre.get()))
        EXPECT_NE(m.style, Style::Emphase);
}

TEST_F(KLPaletteArbreResumeTexteTest, ThePlaceTextPutsTheSubdivisionBeforeThePlace)
{
    const QString lyon = lieu(QStringLiteral("Lyon")).strLieuWithFormat(3, 0);
    const struct {
        std::optional<KLLieu> lieu;
        QString subdivision;
        QString expected;
    } cases[] = {
        { std::nullopt, QString(), QString() },
        // A subdivision without place: nothing follows the label.
        { std::nullopt, QStringLiteral("Saint-Jean"), QString() },
        { lieu(QStringLiteral("Lyon")), QString(), lyon },
        { lieu(QStringLiteral("Lyon")), QStringLiteral("  \t"), lyon },
        { lieu(QStringLiteral("Lyon")), QStringLiteral(" Saint-Jean "),
            QStringLiteral("Saint-Jean - ") + lyon },
        // A place without text: the subdivision as it was typed.
        { lieu(QString()), QStringLiteral(" Saint-Jean "), QStringLiteral(" Saint-Jean ") },
        { lieu(QString()), QString(), QString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.subdivision + "|" + c.expected));
        EXPECT_EQ(Texte::texteLieu(c.lieu, event(1, 4, QString(), c.subdivision)), c.expected);
    }
    EXPECT_EQ(Texte::texteLieu(lieu(QStringLiteral("Lyon")), std::nullopt), lyon);
}

TEST_F(KLPaletteArbreResumeTexteTest, AnAscendancysBoxShowsTheUnionOfItsSpouseBox)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    KLArbreCaseIndividuView *centre = addBox(1, married(person(1, "Jean"), 50, "1900", "Paris"));
    const KLIndividuArbre pereP = married(person(6, "Louis"), 60, "1870", "Lyon");
    KLArbreCaseIndividuView *pere = addBox(6, pereP);
    KLIndividuArbre mereP = married(person(7, "Berthe"), 60, "1870", "Lyon");
    KLEvenement mariage = event(60, KLEvenement::kMariageCivil, "1870", "Saint-Jean");
    mereP.setUnionEvent(mariage);
    KLArbreCaseIndividuView *mere = addBox(7, mereP);
    const QString lyon = lieu("Lyon").strLieuWithFormat(3, 0);
    const QString block = "\n" + titreUnion(mereP.strNomPrenomsWithPrefsOrder(true)) + "\n"
        + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE") + mariage.strDateWithFormat(8, true, false, 3, false)
        + "\n" + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU") + "Saint-Jean - " + lyon;

    // Box 6 (the husband) shows box 7's block, named after box 7's person,
    // with box 7's subdivision.
    EXPECT_TRUE(show(6, pere).contains(block)) << qPrintable(show(6, pere));
    EXPECT_TRUE(
        resume.morceaux(arbre.get())
            .contains(Texte::Morceau { titreUnion(mereP.strNomPrenomsWithPrefsOrder(true)), Style::Titre }));
    // Box 7 (odd) shows box 6's block, named after box 6's person.
    const QString blockPere = "\n" + titreUnion(pereP.strNomPrenomsWithPrefsOrder(true)) + "\n"
        + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE") + mariage.strDateWithFormat(8, true, false, 3, false)
        + "\n" + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU") + lyon;
    EXPECT_TRUE(show(7, mere).contains(blockPere)) << qPrintable(show(7, mere));
    // Box 1 never shows a union, married or not (nor any date: it has no
    // birth or death).
    EXPECT_FALSE(show(1, centre).contains(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE")));

    // Without its own union event, or without the spouse's box, no block.
    makeTree(KLArbre::kTypeAscendanceComplet);
    resume.invalidate();
    KLArbreCaseIndividuView *celibataire = addBox(4, person(4, "Marc"));
    addBox(5, married(person(5, "Rose"), 61, "1850", "Lyon"));
    EXPECT_FALSE(show(4, celibataire).contains(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE")));
    KLArbreCaseIndividuView *seul = addBox(10, married(person(10, "Yves"), 62, "1820", "Lyon"));
    EXPECT_FALSE(show(10, seul).contains(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE")));
}

TEST_F(KLPaletteArbreResumeTexteTest, AGroupedDescendancyShowsEverySpouseOrTheSpouseSelected)
{
    for (const auto &[type, generation] : { std::pair { int(KLArbre::kTypeDescendanceGroupe), qint64(-1) },
             std::pair { int(KLArbre::kTypeMixte), qint64(0) } }) {
        SCOPED_TRACE(type);
        makeTree(type);
        resume.invalidate();
        KLIndividuArbre jean = person(2, "Jean");
        // Lise first, without union event: no block and no line feed yet.
        const QList<KLIndividuArbre> conjoints { person(13, "Lise"),
            married(person(11, "Anne"), 71, "1900", "Paris"), married(person(15, "Rose"), 73, "1910", "Lyon"),
            married(person(17, "Marie"), 74, "1920", "Nice") };
        jean.setConjoints(conjoints);
        // A union event of the person's own (the last union loaded) is not
        // what a grouped box shows.
        jean = married(jean, 99, "1800", "Rome");
        KLArbreCaseIndividuView *box = addBox(1, jean, generation);
        for (const KLIndividuArbre &c : conjoints)
            arbre->setIndividu(c.codeID(), std::make_shared<KLIndividuArbre>(c));
        const auto bloc = [](const KLIndividuArbre &p, const KLIndividuArbre &q) {
            return "\n" + titreUnion(q.strNomPrenomsWithPrefsOrder(true)) + "\n"
                + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE")
                + p.unionEvent()->strDateWithFormat(8, true, false, 3, false) + "\n"
                + loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU")
                + Texte::texteLieu(p.unionLieu(), p.unionEvent());
        };

        // The main person: three blocks, one line feed after each but the
        // last.
        const QString texte = show(2, box);
        const QString blocs = bloc(conjoints[1], conjoints[1]) + "\n" + bloc(conjoints[2], conjoints[2])
            + "\n" + bloc(conjoints[3], conjoints[3]);
        EXPECT_TRUE(texte.contains("\n\n" + blocs + "\n\n")) << qPrintable(texte);
        EXPECT_FALSE(texte.contains(titreUnion(jean.strNomPrenomsWithPrefsOrder(true))));

        // The second spouse selected in the box: its block, named after the
        // box's person.
        const QString second = show(15, box);
        EXPECT_TRUE(second.contains("\n\n" + bloc(conjoints[2], jean) + "\n\n")) << qPrintable(second);
        EXPECT_EQ(second.count(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU")), 1);
        // A spouse without union event: no block.
        EXPECT_FALSE(show(13, box).contains(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU")));
    }
}

TEST_F(KLPaletteArbreResumeTexteTest, TheSamePersonAgainKeepsItsFirstBoxAndAMissingPersonIsNoSelection)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    KLIndividuArbre louis = married(person(6, "Louis"), 60, "1870", "Lyon");
    KLArbreCaseIndividuView *pere = addBox(6, louis);
    addBox(7, married(person(7, "Berthe"), 60, "1870", "Lyon"));
    // Louis again as box 12's person, whose spouse box 13 is not there.
    KLArbreCaseIndividuView *implexe = addBox(12, louis);
    const QString first = show(6, pere);
    ASSERT_TRUE(first.contains(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU"), Qt::CaseSensitive));
    EXPECT_FALSE(resume.loadResume(arbre.get(), 6, implexe));
    EXPECT_EQ(resume.currentCase(), pere);
    EXPECT_EQ(Texte::texte(resume.morceaux(arbre.get())), first);

    // Nothing shown yet: code 0 changes nothing either.
    Texte vide;
    EXPECT_FALSE(vide.loadResume(arbre.get(), 0, nullptr));

    // A person the tree lacks, or a code without box: the no-selection
    // title alone.
    const Texte::Morceaux none { { loc("KLLOC_ARBRE_NO_SELECTION"), Style::Titre } };
    EXPECT_TRUE(resume.loadResume(arbre.get(), 999, pere));
    EXPECT_EQ(resume.currentIndividu(), nullptr);
    EXPECT_EQ(resume.morceaux(arbre.get()), none);
    EXPECT_TRUE(resume.loadResume(arbre.get(), 6, nullptr));
    EXPECT_EQ(resume.morceaux(arbre.get()), none);
    EXPECT_TRUE(resume.loadResume(arbre.get(), 7, pere));
    EXPECT_NE(resume.morceaux(arbre.get()), none);
    EXPECT_TRUE(resume.loadResume(arbre.get(), 0, nullptr));
    EXPECT_EQ(resume.morceaux(arbre.get()), none);

    // A box the tree has dropped is no longer reached.
    resume.loadResume(arbre.get(), 6, pere);
    arbre->setArrCasesIndi({});
    EXPECT_EQ(resume.currentCase(), nullptr);
    EXPECT_FALSE(
        Texte::texte(resume.morceaux(arbre.get())).contains(loc("KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU")));
}

} // namespace
