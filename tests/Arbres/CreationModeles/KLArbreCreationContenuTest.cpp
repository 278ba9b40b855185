/*
 * Exercises the helpers behind an editable list of content lines: the catalogue of line types, the
 * edits that add, remove or drop a line, the attributes of a line and the format pop-ups. The list
 * edits change a QList<int> of types in place and return the row to select, or an empty optional
 * when nothing was done, so both the list and the returned row are checked. Attribute changes go
 * through changement, then changeAttribut on a field, and come back through etatLigne. The last
 * tests cover what follows a save: the name taken from the written path, the search for that name
 * in a menu and the names to select after the lists are refilled.
 */
#include "Arbres/CreationModeles/KLArbreCreationContenu.h"

#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include <QSet>

#include <gtest/gtest.h>

namespace Contenu = KLArbreCreationContenu;
using Contenu::Glisse;

namespace
{

// Title and representedObject get the same text, so a search by name finds the entry whichever of
// the two it compares.
KLMenuItemDescription entree(const QString &nom)
{
    KLMenuItemDescription item;
    item.title = nom;
    item.representedObject = nom;
    return item;
}

} // namespace

TEST(KLArbreCreationContenuTest, TheCatalogueListsTheThirtyOneLinesInItsOrder)
{
    // The order is not numeric: 16 stands between 2 and 3, and 10 comes before 9. Sorting the
    // catalogue would break this comparison.
    const QList<int> attendu = { 0, 1, 2, 16, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12, 13, 14, 15, 50, 51, 52, 53, 54,
        55, 56, 100, 101, 102, 103, 104, 105, 200 };
    EXPECT_EQ(Contenu::catalogue(), attendu);
    // Every line has a label of its own, and any other type the not-found one.
    QSet<QString> cles;
    for (int type : Contenu::catalogue())
        cles.insert(Contenu::cleLibelle(type));
    // A set drops duplicates, so 31 keys for 31 types proves that no two lines share a label.
    EXPECT_EQ(cles.size(), 31);
    EXPECT_FALSE(cles.contains(Contenu::cleLibelle(17)));
    EXPECT_EQ(Contenu::cleLibelle(17), Contenu::cleLibelle(-1));
    EXPECT_FALSE(Contenu::libelle(16).startsWith(QLatin1String("xxx")));
}

TEST(KLArbreCreationContenuTest, AddingGoesBelowTheSelectedLineAndRemovingSelectsTheOneAbove)
{
    // Both tables below use this row type. The removal rows leave type empty because retirerLigne
    // takes only the list and the selection.
    struct Cas {
        const char *nom;
        QList<int> lignes;
        std::optional<int> type;
        int selection;
        QList<int> apres;
        std::optional<int> ligne;
    };
    // The new line goes to selection + 1 and that row is returned: type 10 added to { 3, 4 } with
    // row 0 selected gives { 3, 10, 4 } and row 1. With -1, or a selection beyond the end such as
    // 5 in a one-line list, it goes to row 0.
    const QList<Cas> ajouts = {
        { "no selection goes first", { 3, 4 }, 10, -1, { 10, 3, 4 }, 0 },
        { "below the selected line", { 3, 4 }, 10, 0, { 3, 10, 4 }, 1 },
        { "below the last line", { 3, 4 }, 10, 1, { 3, 4, 10 }, 2 },
        { "a selection past the list counts as none", { 3 }, 10, 5, { 10, 3 }, 0 },
        { "no catalogue line adds nothing", { 3 }, std::nullopt, 0, { 3 }, std::nullopt },
    };
    for (const Cas &cas : ajouts) {
        QList<int> lignes = cas.lignes;
        EXPECT_EQ(Contenu::ajouterLigne(lignes, cas.type, cas.selection), cas.ligne) << cas.nom;
        EXPECT_EQ(lignes, cas.apres) << cas.nom;
    }

    // After a removal the selection moves to the row above but never below 0: removing row 2
    // returns 1, removing row 0 returns 0. A selection outside the list is refused here, whereas
    // adding treats it as no selection.
    const QList<Cas> retraits = {
        { "the first selects row 0", { 3, 4, 5 }, {}, 0, { 4, 5 }, 0 },
        { "another selects the row above", { 3, 4, 5 }, {}, 2, { 3, 4 }, 1 },
        { "no selection removes nothing", { 3, 4 }, {}, -1, { 3, 4 }, std::nullopt },
        { "a row past the list removes nothing", { 3 }, {}, 1, { 3 }, std::nullopt },
    };
    for (const Cas &cas : retraits) {
        QList<int> lignes = cas.lignes;
        EXPECT_EQ(Contenu::retirerLigne(lignes, cas.selection), cas.ligne) << cas.nom;
        EXPECT_EQ(lignes, cas.apres) << cas.nom;
    }
}

TEST(KLArbreCreationContenuTest, DropsMoveOrCopyALineAndRefuseQuietlyWhatIsNotTheirs)
{
    // The meaning of valeur depends on glisse: the source row for Interne, the line type for
    // Catalogue.
    struct Cas {
        const char *nom;
        Glisse glisse;
        qint64 valeur;
        int depot;
        QList<int> apres;
        std::optional<int> ligne;
    };
    const QList<int> depart = { 0, 3, 4, 6, 7 };
    // The drop row is counted before the moved line is taken out. Moving row 1 to row 4 first
    // leaves { 0, 4, 6, 7 }, so the target slips to 4 - 1 = 3; moving upwards from 4 to 1 needs no
    // correction. A drop row equal to the size, 5 here, appends, while 6 is refused.
    const QList<Cas> cas = {
        { "row 1 dropped at row 4 lands at 3", Glisse::Interne, 1, 4, { 0, 4, 6, 3, 7 }, 3 },
        { "row 4 dropped at row 1 lands at 1", Glisse::Interne, 4, 1, { 0, 7, 3, 4, 6 }, 1 },
        { "a line dropped at its own row stays", Glisse::Interne, 2, 2, depart, 2 },
        { "a move to the end", Glisse::Interne, 0, 5, { 3, 4, 6, 7, 0 }, 4 },
        { "a catalogue line is inserted at the row", Glisse::Catalogue, 16, 2, { 0, 3, 16, 4, 6, 7 }, 2 },
        { "a catalogue line after the last", Glisse::Catalogue, 200, 5, { 0, 3, 4, 6, 7, 200 }, 5 },
        { "another kind of drag", Glisse::Aucun, 1, 2, depart, std::nullopt },
        { "a drop row past the list", Glisse::Interne, 1, 6, depart, std::nullopt },
        { "a negative drop row", Glisse::Catalogue, 3, -1, depart, std::nullopt },
        { "a moved row past the list", Glisse::Interne, 5, 1, depart, std::nullopt },
        { "a type outside the catalogue", Glisse::Catalogue, 17, 1, depart, std::nullopt },
    };
    for (const Cas &c : cas) {
        // Each case starts from a new copy of depart, so a refused drop can be shown to leave the
        // list as it was.
        QList<int> lignes = depart;
        EXPECT_EQ(Contenu::deposer(lignes, c.glisse, c.valeur, c.depot), c.ligne) << c.nom;
        EXPECT_EQ(lignes, c.apres) << c.nom;
    }

    EXPECT_EQ(Contenu::glisseDesFormats({ Contenu::kDragCatalogue }), Glisse::Catalogue);
    // The internal format is recognised even when another format comes before it in the list.
    EXPECT_EQ(
        Contenu::glisseDesFormats({ QStringLiteral("text/plain"), Contenu::kDragInterne }), Glisse::Interne);
    EXPECT_EQ(Contenu::glisseDesFormats({ QStringLiteral("text/plain") }), Glisse::Aucun);
    // donneesGlisse and valeurGlisse have to stay inverses of each other, as the drag carries the
    // row or type only in that encoded form. Text that is not a number gives an empty optional.
    EXPECT_EQ(Contenu::valeurGlisse(Contenu::donneesGlisse(105)), 105);
    EXPECT_FALSE(Contenu::valeurGlisse("abc"));
}

TEST(KLArbreCreationContenuTest, EachLineControlWritesItsAttribute)
{
    struct Cas {
        Contenu::Attribut attribut;
        double valeur;
        QString nom;
        QVariant ecrit;
    };
    // Controls hand over a double, but the stored form depends on the attribute: bold becomes a
    // bool, underline an integer, and italic a slant of 0.2 or 0.0. Sizes and factors pass through
    // unchanged.
    const QList<Cas> cas = {
        { Contenu::Attribut::Gras, 1, QStringLiteral("KLBoldAttributeName"), true },
        { Contenu::Attribut::Gras, 0, QStringLiteral("KLBoldAttributeName"), false },
        { Contenu::Attribut::Italique, 1, KLArbreChampAttributs::kObliquenessAttributeName, 0.2 },
        { Contenu::Attribut::Italique, 0, KLArbreChampAttributs::kObliquenessAttributeName, 0.0 },
        { Contenu::Attribut::Souligne, 1, KLArbreChampAttributs::kUnderlineStyleAttributeName, qint64(1) },
        { Contenu::Attribut::Souligne, 0, KLArbreChampAttributs::kUnderlineStyleAttributeName, qint64(0) },
        { Contenu::Attribut::Taille, 13.5, QStringLiteral("KLSizeAttributeName"), 13.5 },
        { Contenu::Attribut::Eclaircissement, 0.6, QStringLiteral("KLLightenColorAttributeName"), 0.6 },
        { Contenu::Attribut::LargeurSeparateur, 0.4, QStringLiteral("KLSeparatorWidthAttributeName"), 0.4 },
    };
    for (const Cas &c : cas) {
        const Contenu::Changement ch = Contenu::changement(c.attribut, c.valeur);
        EXPECT_EQ(ch.nom, c.nom);
        EXPECT_EQ(ch.valeur, c.ecrit) << c.nom.toStdString();
    }

    // Written on a field, italic and underline show again as set.
    const auto champ = KLArbreFrameContenuChamp::initWithDefaultValues();
    // Only italic and underline are changed, so the bold and size checked below must still be
    // those of the default field, off and 11.
    for (const Contenu::Attribut a : { Contenu::Attribut::Italique, Contenu::Attribut::Souligne }) {
        const Contenu::Changement ch = Contenu::changement(a, 1);
        champ->changeAttribut(ch.nom, ch.valeur);
    }
    const Contenu::EtatLigne etat = Contenu::etatLigne(3, champ.get());
    EXPECT_TRUE(etat.italique);
    EXPECT_TRUE(etat.souligne);
    EXPECT_FALSE(etat.gras);
    ASSERT_TRUE(etat.taille);
    EXPECT_DOUBLE_EQ(*etat.taille, 11);
}

TEST(KLArbreCreationContenuTest, ALineShowsFactorsOfZeroAsOneAndFirstNamesCannotBeUnderlined)
{
    // Both factors are set to 0 explicitly, and etatLigne must report them as 1. texteNombre then
    // writes that with two decimals, "1.00".
    const auto champ = KLArbreFrameContenuChamp::initWithDefaultValues();
    champ->setLightenFactor(0);
    champ->setSeparatorWidthFactor(0);
    const Contenu::EtatLigne etat = Contenu::etatLigne(101, champ.get());
    EXPECT_EQ(Contenu::texteNombre(etat.eclaircissement), QStringLiteral("1.00"));
    EXPECT_DOUBLE_EQ(etat.largeurSeparateur, 1);

    // Going through the whole catalogue keeps the exceptions down to types 2, 4 and 5; a new type
    // that cannot be underlined has to be added to this condition.
    for (int type : Contenu::catalogue())
        EXPECT_EQ(Contenu::soulignementPossible(type), type != 2 && type != 4 && type != 5) << type;
    // etatLigne accepts a null field, and soulignementActif and separateur then follow from the
    // line type alone.
    EXPECT_FALSE(Contenu::etatLigne(4, nullptr).soulignementActif);
    EXPECT_TRUE(Contenu::etatLigne(103, nullptr).separateur);
    EXPECT_FALSE(Contenu::etatLigne(3, nullptr).separateur);
}

TEST(KLArbreCreationContenuTest, EveryFormatPopUpShowsTheContentsFormat)
{
    // Four different codes are used so that a pop-up reading another pop-up's format gives a wrong
    // number instead of passing by chance.
    KLArbreCaseContenu contenu;
    contenu.setFormatPrenom(2);
    contenu.setFormatDate(5);
    contenu.setFormatIntitule(6);
    contenu.setFormatLieu(7);
    for (const Contenu::Format f : { Contenu::Format::Prenoms, Contenu::Format::Lieux, Contenu::Format::Dates,
             Contenu::Format::Intitules }) {
        // The code goes to a pop-up index and back, and must come out as it was stored in the
        // contents.
        const int index = Contenu::indexFormat(f, contenu);
        const int code = Contenu::codeFormat(f, index);
        const int attendu = f == Contenu::Format::Prenoms ? 2
            : f == Contenu::Format::Lieux                 ? 7
            : f == Contenu::Format::Dates                 ? 5
                                                          : 6;
        EXPECT_EQ(code, attendu) << int(f);
    }
    // Index and code are separate numberings: date code 5 sits at index 4, and index 0 of the
    // titles stands for code 2. Storing the index directly would select another format.
    EXPECT_EQ(Contenu::indexFormat(Contenu::Format::Dates, contenu), 4);
    EXPECT_EQ(Contenu::codeFormat(Contenu::Format::Intitules, 0), 2);
}

TEST(KLArbreCreationContenuTest, OnlyAWrittenPathCountsAsASave)
{
    // The folder and the extension are both removed, which leaves the bare name that can be looked
    // up in a menu.
    EXPECT_EQ(Contenu::nomEcrit(QStringLiteral("/home/u/Contenus/Famille.pdf")), QStringLiteral("Famille"));
    // An empty path and an error result both give no name, so neither is taken for a written file.
    EXPECT_FALSE(Contenu::nomEcrit(QString()));
    EXPECT_FALSE(
        Contenu::nomEcrit(KLResult<QString>(klError(KLErrorCode::ExportWriteFailed, QStringLiteral("X")))));
}

TEST(KLArbreCreationContenuTest, TheUsersEntryIsFoundAfterItsSectionsSeparator)
{
    // Ascendance: a built-in "Famille", the user's "Famille"; descendance: the user's "Famille".
    const KLMenuDescription menu = { entree(QStringLiteral("(A)")), entree(QStringLiteral("Famille")),
        KLMenuItemDescription::separator(), entree(QStringLiteral("Autre")),
        entree(QStringLiteral("Famille")), KLMenuItemDescription::separator(),
        KLMenuItemDescription::separator(), entree(QStringLiteral("(D)")), entree(QStringLiteral("Condense")),
        KLMenuItemDescription::separator(), entree(QStringLiteral("Famille")) };
    // The last two arguments bound the section, start included and end excluded. From row 1 the
    // first "Famille" is passed over because no separator has been met; the separator at row 2
    // opens the user's part, and row 4 matches. In the second section the separator is at row 9
    // and the match at row 10.
    EXPECT_EQ(Contenu::indexEntreeUtilisateur(menu, QStringLiteral("Famille"), 1, 7), 4);
    EXPECT_EQ(Contenu::indexEntreeUtilisateur(menu, QStringLiteral("Famille"), 7, menu.size()), 10);
    // A built-in entry alone is not the user's.
    EXPECT_EQ(Contenu::indexEntreeUtilisateur(menu, QStringLiteral("Condense"), 7, menu.size()), -1);
    EXPECT_EQ(Contenu::indexEntreeUtilisateur(menu, QStringLiteral("Absent"), 0, menu.size()), -1);
}

TEST(KLArbreCreationContenuTest, AMissingSideTakesBothNamesFromTheRefilledLists)
{
    const Contenu::NomsContenus apres { QStringLiteral("H2"), QStringLiteral("F2") };
    struct Cas {
        Contenu::NomsContenus avant;
        bool hommesRemplis;
        QString hommes;
        QString femmes;
    };
    // One empty name is enough to replace both, even the one still present: an empty hommes with
    // femmes "F" gives "H2" and "F2", so the two names come from the same refill. With
    // hommesRemplis false and both names empty, the result stays empty although apres has names to
    // offer.
    const QList<Cas> cas = {
        { { QStringLiteral("H"), QStringLiteral("F") }, true, QStringLiteral("H"), QStringLiteral("F") },
        { { QString(), QStringLiteral("F") }, true, QStringLiteral("H2"), QStringLiteral("F2") },
        { { QStringLiteral("H"), QString() }, true, QStringLiteral("H2"), QStringLiteral("F2") },
        { { QString(), QString() }, false, QString(), QString() },
    };
    for (const Cas &c : cas) {
        const Contenu::NomsContenus noms = Contenu::nomsApresRemplissage(c.avant, apres, c.hommesRemplis);
        EXPECT_EQ(noms.hommes, c.hommes);
        EXPECT_EQ(noms.femmes, c.femmes);
    }
}
