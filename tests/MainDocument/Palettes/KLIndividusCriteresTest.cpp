// The criteria model of the individuals palette: what each choice sets,
// shows, hides and relabels, the menus it rebuilds (with the document's
// titles and user-defined fields), and the resets of the panels.
#include "MainDocument/Palettes/KLIndividusCriteres.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/Palettes/KLIndividusFiltres.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{

// Expected texts go through the string catalogue instead of literals, so the checks hold in
// whatever language is loaded. The key is read as Latin-1, which is enough for plain ASCII keys.
QString tr(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Flattens one level of a menu so that its whole content and order can be compared at once. An
// item with a submenu counts once, by its own tag, and its submenu is not entered.
QList<int> tags(const KLMenuDescription &menu)
{
    QList<int> result;
    // A separator is written as 999 whatever tag it holds, so a menu of 1, 0, a separator and 2
    // reads { 1, 0, 999, 2 }.
    for (const KLMenuItemDescription &item : menu)
        result << (item.kind == KLMenuItemDescription::Kind::Separator ? 999 : item.tag);
    return result;
}

// Must stay equal to the 999 written in tags(), and must not be the tag of a real item. The
// largest tag expected in these tests is 502.
constexpr int sep = 999;

// Counts the emissions of a signal.
struct Counter {
    int count = 0;
};

// The model is both sender and context object, so the connection ends with it. The lambda holds
// its own share of the counter, which therefore stays valid whichever of the model and the
// caller's pointer goes first. Emissions made before the call are not counted.
template <typename Signal> std::shared_ptr<Counter> count(KLIndividusCriteres &criteres, Signal signal)
{
    auto counter = std::make_shared<Counter>();
    QObject::connect(&criteres, signal, &criteres, [counter] { ++counter->count; });
    return counter;
}

// --- Search types -----------------------------------------------------------------------------

TEST(KLIndividusCriteresTest, EmptyAndFilledSearchTypesClearTheTextAndFocusTheList)
{
    KLIndividusCriteres criteres;
    const auto focus = count(criteres, &KLIndividusCriteres::focusListeRequested);
    // Text is typed first, so that the empty text found below comes from the change of type and
    // not from the default state.
    criteres.setSearchText(KLIndividusSearchField::Qualite, QStringLiteral("notaire"));

    // This call names the field by its menu title and the next one by its enum value: both
    // overloads must lead to the same field. The title overload is asserted because it can refuse
    // an unknown title.
    ASSERT_TRUE(criteres.changeTypeRecherche(QStringLiteral("xxQualitexx"), KLIndividusSearchType::Vide));
    const KLIndividusSearchValue &qualite = criteres.values().searchQualite;
    EXPECT_EQ(qualite.typeSearch, KLIndividusSearchType::Vide);
    EXPECT_TRUE(qualite.text.isEmpty());
    EXPECT_EQ(qualite.placeholder, tr("KLLOC_PALETTESINDIVIDU_VIDE"));
    EXPECT_EQ(focus->count, 1);

    // Going back to "contains" does not bring "notaire" back, and it removes the placeholder. The
    // focus count stays at 1: the list is asked for with the empty and filled types, where there
    // is nothing to type.
    criteres.changeTypeRecherche(KLIndividusSearchField::Qualite, KLIndividusSearchType::Contient);
    EXPECT_TRUE(criteres.values().searchQualite.text.isEmpty()) << "contains again leaves the field empty";
    EXPECT_TRUE(criteres.values().searchQualite.placeholder.isEmpty());
    EXPECT_EQ(focus->count, 1);

    criteres.setSearchText(KLIndividusSearchField::CauseDecesEvenement, QStringLiteral("fièvre"));
    // This title has a space inside it, which belongs to the key the field is found by.
    criteres.changeTypeRecherche(QStringLiteral("xxCauseDeces Evenementxx"), KLIndividusSearchType::NonVide);
    EXPECT_EQ(criteres.values().searchEvenementCauseDeces.placeholder, tr("KLLOC_PALETTESINDIVIDU_NON_VIDE"));
    EXPECT_TRUE(criteres.values().searchEvenementCauseDeces.text.isEmpty());
    EXPECT_EQ(focus->count, 2);
    // The check marks of the field's menu follow its type.
    const KLMenuDescription menu = criteres.menuTypeRecherche(KLIndividusSearchField::CauseDecesEvenement);
    // Asserted rather than expected, because at() on a shorter menu would stop the whole program
    // instead of failing this test.
    ASSERT_EQ(menu.size(), 3);
    EXPECT_FALSE(menu.at(0).checked);
    EXPECT_TRUE(menu.at(2).checked);
}

TEST(KLIndividusCriteresTest, SearchMenusAreKnownByTheirTitleOnly)
{
    // Goes from field to title and back for the six fields. If two fields shared a title, one of
    // them would come back as the other and the comparison would fail.
    for (const auto field : { KLIndividusSearchField::Qualite, KLIndividusSearchField::RubriquesPerso,
             KLIndividusSearchField::NoteIndi, KLIndividusSearchField::NoteEvenement,
             KLIndividusSearchField::NoteUnion, KLIndividusSearchField::CauseDecesEvenement }) {
        EXPECT_EQ(
            KLIndividusCriteres::searchFieldForMenuTitle(KLIndividusCriteres::menuTitleForSearchField(field)),
            field);
    }
    KLIndividusCriteres criteres;
    // The whole set of values is kept and compared, so a refused title that still touched some
    // other field would be noticed.
    const KLIndividusCriteresValues before = criteres.values();
    EXPECT_FALSE(criteres.changeTypeRecherche(QStringLiteral("xxAutrexx"), KLIndividusSearchType::Vide));
    EXPECT_EQ(criteres.values(), before);
}

// --- Events -----------------------------------------------------------------------------------

TEST(KLIndividusCriteresTest, NoEventAtAllDisablesTheEventFieldsAndTheOtherCriterion)
{
    KLIndividusCriteres criteres;
    // The box is on from the start. When the criterion is disabled below, the reason can then only
    // be the kind of event chosen.
    criteres.setCbEventDivers(true);
    EXPECT_TRUE(criteres.isEventDiversEnabled());

    // With no document there are no used types to list, which leaves the four fixed entries. Their
    // tags run from 1 (any event) to 4 (no event at all), so position 3 is tag 4.
    const KLMenuDescription menu = criteres.menuEvenementType(nullptr);
    ASSERT_EQ(tags(menu), (QList<int> { 1, 2, 3, 4 }));
    criteres.changePopUpEvenementType(KLIndividusCriteres::evenementForMenuItem(menu.at(3)));
    EXPECT_FALSE(criteres.isChampsEvenementEnabled());
    EXPECT_FALSE(criteres.isEventDiversEnabled()) << "even with the box on";

    // The box was not touched in between: choosing any event again is enough to enable the
    // criterion, because the box kept its state while the criterion was disabled.
    criteres.changePopUpEvenementType(KLIndividusCriteres::evenementForMenuItem(menu.at(0)));
    EXPECT_TRUE(criteres.isChampsEvenementEnabled());
    EXPECT_TRUE(criteres.isEventDiversEnabled());
}

TEST(KLIndividusCriteresTest, CauseOfDeathTakesThePlaceOfTheValuePopUp)
{
    KLIndividusCriteres criteres;
    // Each kind of criterion brings its own value menu, and the value becomes the tag of that
    // menu's first item. Kind 2 gives 1, 0, a separator, then 2, so the value is 1.
    criteres.changePopUpEvenementDivers(2, nullptr);
    EXPECT_EQ(tags(criteres.menuEventDiversOuiNon()), (QList<int> { 1, 0, sep, 2 }));
    EXPECT_EQ(criteres.values().eventDiversOuiNon, 1) << "the first item is chosen";
    EXPECT_FALSE(criteres.isEventDiversOuiNonHidden());
    EXPECT_TRUE(criteres.isSearchCauseDecesHidden());

    // Kind 4 is searched by text, so the text field replaces the pop-up. The menu behind the
    // hidden pop-up is not rebuilt and is still the one of kind 2.
    criteres.changePopUpEvenementDivers(4, nullptr);
    EXPECT_TRUE(criteres.isEventDiversOuiNonHidden());
    EXPECT_FALSE(criteres.isSearchCauseDecesHidden());
    EXPECT_EQ(tags(criteres.menuEventDiversOuiNon()), (QList<int> { 1, 0, sep, 2 }))
        << "the previous menu stays";

    criteres.changePopUpEvenementDivers(0, nullptr);
    EXPECT_EQ(tags(criteres.menuEventDiversOuiNon()), (QList<int> { 4, 3, sep, 1, 0, 2 }));
    // The index counts the separator. In 4, 3, separator, 1, 0, 2 the position 3 holds tag 1,
    // which is the value stored.
    criteres.setEventDiversOuiNonIndex(3);
    EXPECT_EQ(criteres.values().eventDiversOuiNon, 1);
    criteres.changePopUpEvenementDivers(3, nullptr);
    EXPECT_EQ(tags(criteres.menuEventDiversOuiNon()), (QList<int> { 1, 0 }));
}

TEST(KLIndividusCriteresTest, EventKindMenuMarksTheChosenKind)
{
    KLIndividusCriteres criteres;
    KLMenuDescription menu = criteres.menuEvenementType(nullptr);
    // These submenus are copies, so they can still be read after the menu variable is given a new
    // menu below.
    const KLMenuDescription indi = menu.at(1).submenu;
    const KLMenuDescription unions = menu.at(2).submenu;
    // Without a document each submenu holds its group, a separator and the fixed combined kinds:
    // two for individuals (5 and 6) and one for unions (7).
    EXPECT_EQ(tags(indi), (QList<int> { 2, sep, 5, 6 }));
    EXPECT_EQ(tags(unions), (QList<int> { 3, sep, 7 }));
    EXPECT_TRUE(menu.at(0).checked) << "any event is the default";

    // Position 3 counts the separator: 2, separator, 5, 6. The item chosen is therefore tag 6,
    // death or burial.
    criteres.changePopUpEvenementType(KLIndividusCriteres::evenementForMenuItem(indi.at(3)));
    EXPECT_EQ(criteres.values().evenement.title, tr("KLLOC_PALETTESINDIVIDU_EVENEMENT_DECES_INHUMATION"));
    // The check marks are set when a menu is built, so the menu is asked for again after the
    // choice. The mark must leave the top level and sit on one item of the submenu, not on its
    // neighbour.
    menu = criteres.menuEvenementType(nullptr);
    EXPECT_FALSE(menu.at(0).checked);
    EXPECT_TRUE(menu.at(1).submenu.at(3).checked);
    EXPECT_FALSE(menu.at(1).submenu.at(2).checked);
}

// --- Related persons --------------------------------------------------------------------------

TEST(KLIndividusCriteresTest, SpouseAndLinkedPersonSwapMenuTitleLabelAndNoteFrame)
{
    KLIndividusCriteres criteres;
    EXPECT_TRUE(criteres.isChampsUnionHidden());

    // Type 5 is the linked person. The null document brings no titles, so the menu has only its
    // fixed start: tag -1 for all link types, then the separator.
    criteres.changePopUpIndiLiesType(5, nullptr);
    EXPECT_FALSE(criteres.isChampsUnionHidden());
    EXPECT_EQ(criteres.cbIndiLiesStatutUnionTitle(), tr("KLLOC_PALETTESINDIVIDU_RELATION_TYPE_INDILIES"));
    EXPECT_EQ(criteres.indiLiesLabelNote(), tr("KLLOC_PALETTESINDIVIDU_RELATION_COMMENTAIRE"));
    EXPECT_EQ(tags(criteres.menuIndiLiesStatutUnion()), (QList<int> { -1, sep }))
        << "all link types and its separator are always there";
    // For the same argument 300 the frame depends on the relation: the linked person gets 80 to
    // 296 (80 + 216), the spouse 32 to 232 (32 + 200). The label differs too, a comment in one
    // case and a note in the other.
    EXPECT_EQ(criteres.noteUnionFrame(300).x, 80);
    EXPECT_EQ(criteres.noteUnionFrame(300).width, 216);

    criteres.changePopUpIndiLiesType(2, nullptr);
    EXPECT_EQ(criteres.cbIndiLiesStatutUnionTitle(), tr("KLLOC_PALETTESINDIVIDU_RELATION_UNION"));
    EXPECT_EQ(criteres.indiLiesLabelNote(), tr("KLLOC_PALETTESINDIVIDU_RELATION_NOTE"));
    EXPECT_EQ(criteres.menuIndiLiesStatutUnion().size(), 7);
    EXPECT_EQ(criteres.noteUnionFrame(300).x, 32);
    EXPECT_EQ(criteres.noteUnionFrame(300).width, 200);

    // A child has no union fields, so they are hidden and nothing behind them is rebuilt. The
    // seven entries and the title are those left by the spouse chosen just before.
    criteres.changePopUpIndiLiesType(3, nullptr);
    EXPECT_TRUE(criteres.isChampsUnionHidden());
    EXPECT_EQ(criteres.menuIndiLiesStatutUnion().size(), 7) << "a child keeps the last menu";
    EXPECT_EQ(criteres.cbIndiLiesStatutUnionTitle(), tr("KLLOC_PALETTESINDIVIDU_RELATION_UNION"));
}

// --- Other identity criterion and computed fields -------------------------------------------------

TEST(KLIndividusCriteresTest, OtherIdentityCriterionValueMenus)
{
    KLIndividusCriteres criteres;
    struct Case {
        int tag;
        QList<int> tags;
    };
    const Case cases[] = {
        { 0, { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { 1, { 0, 1, 2 } },
        { 3, { 1, 0 } },
        { 6, { 1, 0 } },
        { 7, { 1, 0, sep, 2 } },
    };
    // One model serves for the whole table, so each case starts from the menu of the case before.
    // This shows that the menu is replaced and the value moved to its first tag: after tag 6
    // leaves 1 and 0, tag 7 must bring four entries.
    for (const Case &c : cases) {
        ASSERT_TRUE(criteres.changePopUpSignature(c.tag)) << c.tag;
        EXPECT_EQ(tags(criteres.menuFiliationOuiNon()), c.tags) << c.tag;
        EXPECT_EQ(criteres.values().filiationOuiNon, c.tags.first()) << c.tag;
    }
    // The loop ends on tag 7, so a refused tag 8 must leave 7 in place.
    EXPECT_FALSE(criteres.changePopUpSignature(8));
    EXPECT_EQ(criteres.values().filiation, 7) << "an unknown tag changes nothing";
}

TEST(KLIndividusCriteresTest, ComputedFieldShowsItsComparisonAndValue)
{
    KLIndividusCriteres criteres;
    EXPECT_TRUE(criteres.isChampCalculeOperateurHidden());
    EXPECT_TRUE(criteres.isChampCalculeValueHidden());

    // Field 1 is compared as a number: the value field shows at once, with a placeholder of its
    // own, and the comparisons are 2, 0 and 1 in that order.
    ASSERT_TRUE(criteres.changeCriteresCalcules(1));
    EXPECT_EQ(tags(criteres.menuChampCalculeOperateur()), (QList<int> { 2, 0, 1 }));
    EXPECT_FALSE(criteres.isChampCalculeValueHidden());
    EXPECT_EQ(criteres.champCalculeValuePlaceholder(), tr("KLLOC_PALETTESINDIVIDU_CALCULES_AGE_DECES"));
    criteres.setChampCalculeValue(QStringLiteral("30"));

    // Field 7 is a date. Its first comparison, 500, becomes the choice and needs no typed value,
    // so the value field is hidden although the comparison pop-up shows. 501 is the same in this
    // respect, while 7 compares with a typed date and brings the field back.
    ASSERT_TRUE(criteres.changeCriteresCalcules(7));
    EXPECT_EQ(tags(criteres.menuChampCalculeOperateur()), (QList<int> { 500, 501, 502, 8, 7 }));
    EXPECT_FALSE(criteres.isChampCalculeOperateurHidden());
    EXPECT_TRUE(criteres.isChampCalculeValueHidden()) << "hidden until a date comparison";
    criteres.changeCriteresCalculesComparator(501);
    EXPECT_TRUE(criteres.isChampCalculeValueHidden());
    criteres.changeCriteresCalculesComparator(7);
    EXPECT_FALSE(criteres.isChampCalculeValueHidden());
    EXPECT_EQ(criteres.champCalculeValuePlaceholder(), tr("KLLOC_PALETTESINDIVIDU_CALCULES_DATE_CREATION"));

    criteres.setChampCalculeValue(QStringLiteral("01/01/2020"));
    // A date typed for field 7 would make no sense as the number field 4 expects. The text is
    // cleared and the comparison goes back to 2, the first one of the number menu.
    ASSERT_TRUE(criteres.changeCriteresCalcules(4));
    EXPECT_TRUE(criteres.values().champCalculeValue.isEmpty()) << "back to a number clears the typed value";
    EXPECT_EQ(criteres.values().champCalculeOperateur, 2);

    EXPECT_FALSE(criteres.changeCriteresCalcules(8));
    EXPECT_EQ(criteres.values().champCalcule, 4);
}

// --- Panels and resets ------------------------------------------------------------------------

TEST(KLIndividusCriteresTest, ChoosingAPanelClearsItAndTheQuickSearchResetsTheScope)
{
    KLIndividusCriteres criteres;
    // Fills one field of each sort in panel 3 (place, year, box, search type), then the scope and
    // a surname, which belong to no panel and must follow other rules.
    criteres.changeCriteresRecherche(3);
    criteres.setEvenementLieu(QStringLiteral("Lyon"));
    criteres.setEvenementAnneeDebut(QStringLiteral("1850"));
    criteres.setCbEventDivers(true);
    criteres.changeTypeRecherche(KLIndividusSearchField::NoteEvenement, KLIndividusSearchType::Vide);
    criteres.setChoixIndiDansFichier(2);
    criteres.setNom(QStringLiteral("Roy"));
    EXPECT_TRUE(criteres.btnRazFiltresAvancesEnabled());

    // Leaves panel 3 and comes back to it. The checks are made after both changes, so they do not
    // say which of the two clears the fields, only that nothing typed is left.
    criteres.changeCriteresRecherche(1);
    criteres.changeCriteresRecherche(3);
    const KLIndividusCriteresValues &v = criteres.values();
    EXPECT_TRUE(v.evenementLieu.isEmpty());
    EXPECT_TRUE(v.evenementAnneeDebut.isEmpty());
    EXPECT_FALSE(v.cbEventDivers);
    // Compared with a default value as a whole, so the search type and the placeholder must be
    // reset along with the text.
    EXPECT_EQ(v.searchEvenementNote, KLIndividusSearchValue());
    EXPECT_EQ(v.choixIndiDansFichier, 2) << "the scope stays with an advanced panel";
    EXPECT_EQ(v.nom, QStringLiteral("Roy")) << "the quick search is not a panel";

    // Value 0 is the quick search alone. The scope goes back to 0 with it, since a scope is
    // applied only together with an advanced panel.
    criteres.changeCriteresRecherche(0);
    EXPECT_EQ(criteres.values().choixIndiDansFichier, 0);
    EXPECT_FALSE(criteres.btnRazFiltresAvancesEnabled());

    // The surname went through all the panel changes above, and this reset is the one that clears
    // it.
    criteres.resetCriteresGeneraux();
    EXPECT_TRUE(criteres.values().nom.isEmpty());
}

TEST(KLIndividusCriteresTest, ResetsKeepThePopUpChoices)
{
    KLIndividusCriteres criteres;
    criteres.setQualite(3);
    criteres.changePopUpSignature(7);
    criteres.setCbIdentiteDivers(true);
    criteres.changePopUpIndiLiesType(2, nullptr);
    criteres.setCbIndiLiesStatutUnion(true);
    // The default here is 6, so 0 is chosen to make the reset visible.
    criteres.setCritGen(0);
    criteres.changeCriteresCalcules(2);
    criteres.setChoixIndiDansFichier(1);

    // The reset unticks the boxes but leaves three pop-ups as chosen: 3, 7 and 2. The genealogical
    // criterion, the computed field and the scope are not kept: they go back to 6, 0 and 0.
    criteres.resetCriteresAvances();
    const KLIndividusCriteresValues &v = criteres.values();
    EXPECT_FALSE(v.cbIdentiteDivers);
    EXPECT_FALSE(v.cbIndiLiesStatutUnion);
    EXPECT_EQ(v.critGen, 6);
    EXPECT_EQ(v.champCalcule, 0);
    EXPECT_TRUE(criteres.isChampCalculeValueHidden());
    EXPECT_EQ(v.choixIndiDansFichier, 0);
    EXPECT_EQ(v.qualite, 3);
    EXPECT_EQ(v.filiation, 7);
    EXPECT_EQ(v.indiLiesType, 2);
}

TEST(KLIndividusCriteresTest, YearsTypedInTheWrongOrderAreSwappedOnScreen)
{
    KLIndividusCriteres criteres;
    criteres.setEvenementAnneeDebut(QStringLiteral("1900"));
    criteres.setEvenementAnneeFin(QStringLiteral("1850"));
    // Connected after the two years are set, so that only the swap is counted. Two fields change,
    // but one emission is expected.
    const auto changed = count(criteres, &KLIndividusCriteres::changed);
    EXPECT_TRUE(criteres.echangeAnneesSiInversees());
    EXPECT_EQ(criteres.values().evenementAnneeDebut, QStringLiteral("1850"));
    EXPECT_EQ(criteres.values().evenementAnneeFin, QStringLiteral("1900"));
    EXPECT_EQ(changed->count, 1);
    // The years are now 1850 and 1900, already in order, so a second call has nothing to swap and
    // says so.
    EXPECT_FALSE(criteres.echangeAnneesSiInversees());

    // The last year is still 1900. Reading "12/1950" as 1950 would make the pair look reversed,
    // and the swap would move a text that is not a bare year.
    criteres.setEvenementAnneeDebut(QStringLiteral("12/1950"));
    EXPECT_FALSE(criteres.echangeAnneesSiInversees()) << "not a year: left alone";
}

// --- Menus that come from the document ----------------------------------------------------------

class KLIndividusCriteresDocumentTest : public KLShippedFamilyFileFixture
{
protected:
    // The base fixture is set up first, then the document is created in it. A failed assertion
    // here keeps the test body from running without a document.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    // Saves field number numero with an identifier made from it, "_X4" for 4. Saving the same
    // number again with inUse false takes the field out of use. A failed assertion leaves this
    // helper only, and the calling test goes on.
    void useField(int numero, const char *intitule, bool inUse)
    {
        ASSERT_TRUE(KLRequeteAdresses(&familyDocument())
                        .saveChampUtilisateur(KLPrefsChampUtilisateur(
                            numero, QString::fromUtf8(intitule), QStringLiteral("_X%1").arg(numero), inUse))
                        .ok());
    }
    // A person link of the "other" type with a title of the user's.
    void titledLink(qint64 from, qint64 to, const char *titre)
    {
        // The title is what tells such links apart, since they share the one type kAutreIndi. The
        // link goes from the first person to the second.
        KLLienIndividu lien(&familyDocument());
        lien.setXrefOrigine(from);
        lien.setXrefDestination(to);
        lien.setTypeLienIndividu(KLLienIndividu::kAutreIndi);
        lien.setTitre(QString::fromUtf8(titre));
        ASSERT_TRUE(lien.saveLienIndividu().ok());
    }
};

TEST_F(KLIndividusCriteresDocumentTest, UserDefinedFieldsInUseKeepTheChosenOne)
{
    KLIndividusCriteres criteres;
    // With no field in use the menu still has one item, tag -1, which says that there is none, and
    // the search field is disabled.
    criteres.chargePopUpChampsUser(&familyDocument());
    EXPECT_EQ(tags(criteres.menuRubriquesPerso()), QList<int> { -1 });
    EXPECT_EQ(
        criteres.menuRubriquesPerso().at(0).title, tr("KLLOC_PALETTESINDIVIDU_AUCUNE_RUBRIQUE_PERSONELLE"));
    EXPECT_FALSE(criteres.values().searchRubriquesPersoEnabled);

    useField(4, "Blason", true);
    useField(9, "Régiment", true);
    criteres.chargePopUpChampsUser(&familyDocument());
    EXPECT_EQ(tags(criteres.menuRubriquesPerso()), (QList<int> { 4, 9 }));
    EXPECT_EQ(criteres.menuRubriquesPerso().at(1).title, QStringLiteral("Régiment"));
    EXPECT_TRUE(criteres.values().searchRubriquesPersoEnabled);
    // The second field is chosen on purpose: had the first been chosen, keeping the choice and
    // falling back to the first one would look the same.
    criteres.setRubriquePerso(9);
    criteres.chargePopUpChampsUser(&familyDocument());
    EXPECT_EQ(criteres.values().rubriquePerso, 9);

    useField(9, "Régiment", false);
    criteres.chargePopUpChampsUser(&familyDocument());
    EXPECT_EQ(criteres.values().rubriquePerso, 4) << "the removed field leaves the first one chosen";

    criteres.setSearchText(KLIndividusSearchField::RubriquesPerso, QStringLiteral("or"));
    criteres.changeCriteresRecherche(1);
    // Typed again because choosing a panel can clear what its fields held. An empty "contains"
    // search gives no filter, and the size check below would fail.
    criteres.setSearchText(KLIndividusSearchField::RubriquesPerso, QStringLiteral("or"));
    const auto filtres = KLIndividusFiltres::filtres(criteres.values(), {});
    ASSERT_TRUE(filtres.ok());
    ASSERT_EQ(filtres.value().size(), 1);
    // The filter type is 23 plus the number of the field, so field 4 gives 27.
    EXPECT_EQ(filtres.value().at(0).getTypeFiltre(), 27);
}

TEST_F(KLIndividusCriteresDocumentTest, InitialStateOfAWakingPalette)
{
    useField(2, "Blason", true);
    KLIndividusCriteres criteres;
    // The model is moved away from its first state before initialise(), so the checks below prove
    // that the call resets it and not merely that a new model starts that way.
    criteres.setCbEventDivers(true);
    criteres.setCritGen(0);
    criteres.changeCriteresCalcules(1);
    criteres.initialise(&familyDocument());
    EXPECT_EQ(tags(criteres.menuFiliationOuiNon()), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 }));
    EXPECT_EQ(tags(criteres.menuEventDiversOuiNon()), (QList<int> { 4, 3, sep, 1, 0, 2 }));
    // A field's tag in this menu is its number, and field 2 is the only one in use.
    EXPECT_EQ(tags(criteres.menuRubriquesPerso()), QList<int> { 2 });
    EXPECT_FALSE(criteres.cbEventDivers());
    EXPECT_FALSE(criteres.cbIdentiteDivers());
    EXPECT_TRUE(criteres.isChampsEvenementEnabled());
    EXPECT_TRUE(criteres.isChampsUnionHidden());
    EXPECT_EQ(criteres.values().critGen, 6);
    EXPECT_EQ(criteres.values().champCalcule, 0);
    EXPECT_TRUE(criteres.isChampCalculeOperateurHidden());
    EXPECT_EQ(criteres.values().evenement.tag, 1);
}

TEST_F(KLIndividusCriteresDocumentTest, EventKindSubMenusListTheTypesUsedWithTheirLabels)
{
    MyDocument &doc = familyDocument();
    const qint64 a = klNewPerson(doc, QStringLiteral("A"));
    KLEvenement communion(&doc);
    // The event needs an owner, a type and a title: the type puts it in the submenu of
    // individuals, and the title becomes a label under that type.
    communion.setCodeProprietaire(a);
    communion.setEventType(16);
    communion.setTitre(QStringLiteral("Communion"));
    ASSERT_TRUE(communion.saveEvenement().ok());

    KLIndividusCriteres criteres;
    const KLMenuDescription indi = criteres.menuEvenementType(&doc).at(1).submenu;
    ASSERT_GE(indi.size(), 4);
    EXPECT_EQ(indi.at(0).tag, 2);
    // Items that stand for a single event type all have tag 0 and are told apart by codeID.
    // Position 2 comes after the group and its separator.
    const KLMenuItemDescription &birth = indi.at(2);
    EXPECT_EQ(birth.tag, 0);
    EXPECT_EQ(birth.codeID, KLEvenement::kNaissance) << "the main types follow the group";
    // Found by tag and not by position, because the number of items before it depends on the types
    // listed. The neighbours are then checked relative to it: 5 just before, a separator after,
    // then type 16.
    const auto death = std::find_if(indi.cbegin(), indi.cend(), [](const auto &i) { return i.tag == 6; });
    ASSERT_NE(death, indi.cend());
    EXPECT_EQ((death - 1)->tag, 5) << "birth or baptism, then death or burial";
    ASSERT_EQ((death + 1)->kind, KLMenuItemDescription::Kind::Separator) << "then the other types used";
    const KLMenuItemDescription &other = *(death + 2);
    EXPECT_EQ(other.codeID, 16);
    ASSERT_FALSE(other.submenu.isEmpty()) << "a type with a label opens its labels";
    // The label is taken as the last item of the submenu, and its text is read from
    // representedObject, the part that goes into the filter.
    const KLMenuItemDescription &labelled = other.submenu.constLast();
    EXPECT_EQ(labelled.representedObject, QStringLiteral("Communion"));

    criteres.changeCriteresRecherche(3);
    criteres.changePopUpEvenementType(KLIndividusCriteres::evenementForMenuItem(labelled));
    // A single type with a label gives filter 204 with the type under "typeEvent" and the label
    // under "surcharge".
    const auto filtres = KLIndividusFiltres::filtresEvenements(criteres.values());
    ASSERT_EQ(filtres.size(), 1);
    EXPECT_EQ(filtres.at(0).getTypeFiltre(), 204);
    EXPECT_EQ(filtres.at(0).getOption().value(QStringLiteral("typeEvent")).toLongLong(), 16);
    EXPECT_EQ(
        filtres.at(0).getOption().value(QStringLiteral("surcharge")).toString(), QStringLiteral("Communion"));
    // The menu is built again from the document and the same path followed: submenu of
    // individuals, two places after death or burial, last label. The choice must be recognised by
    // type and label together.
    EXPECT_TRUE(criteres.menuEvenementType(&doc)
                    .at(1)
                    .submenu.at(std::distance(indi.cbegin(), death) + 2)
                    .submenu.constLast()
                    .checked)
        << "the chosen label bears the check mark at the next opening";
}

TEST_F(KLIndividusCriteresDocumentTest, WitnessAndLinkMenusCarryTheDocumentsTitles)
{
    MyDocument &doc = familyDocument();
    const qint64 a = klNewPerson(doc, QStringLiteral("A"));
    const qint64 b = klNewPerson(doc, QStringLiteral("B"));
    titledLink(a, b, "Parrain");

    KLIndividusCriteres criteres;
    criteres.changeCriteresRecherche(2);
    criteres.changePopUpIndiLiesType(5, &doc);
    const KLMenuDescription &menu = criteres.menuIndiLiesStatutUnion();
    ASSERT_GE(menu.size(), 4);
    EXPECT_EQ(menu.at(0).tag, -1);
    EXPECT_EQ(menu.at(1).kind, KLMenuItemDescription::Kind::Separator);
    // The user's title comes last in the menu. Its tag 15 is the same for every link of the
    // "other" type, so the title must be carried beside the tag.
    EXPECT_EQ(menu.constLast().representedObject, QStringLiteral("Parrain"));
    EXPECT_EQ(menu.constLast().tag, 15);
    // Choosing by position stores the title as well as the index, which the reload below relies
    // on.
    criteres.setIndiLiesStatutUnionIndex(int(menu.size() - 1));
    criteres.setCbIndiLiesStatutUnion(true);
    EXPECT_EQ(criteres.values().indiLiesStatutUnionTitre, QStringLiteral("Parrain"));

    // A new title comes before the chosen one: the chosen title stays chosen.
    titledLink(b, a, "Ami");
    // The new title shifts the positions, so the index has to be worked out again from the title.
    // Keeping the old index would select another item without any sign of it.
    criteres.rechargeMenusAvecTitres(&doc);
    EXPECT_EQ(criteres.values().indiLiesStatutUnionTitre, QStringLiteral("Parrain"));
    EXPECT_EQ(
        criteres.menuIndiLiesStatutUnion().at(criteres.values().indiLiesStatutUnionIndex).representedObject,
        QStringLiteral("Parrain"));

    // The filter is built after the reload, to show that the title which reaches the search is
    // still the one chosen.
    const auto filtres = KLIndividusFiltres::filtresPersonneslies(criteres.values());
    ASSERT_EQ(filtres.size(), 1);
    EXPECT_EQ(filtres.at(0).getTypeFiltre(), 67);
    EXPECT_EQ(
        filtres.at(0).getOption().value(QStringLiteral("surcharge")).toString(), QStringLiteral("Parrain"));
}

} // namespace
