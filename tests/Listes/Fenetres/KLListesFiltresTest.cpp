/*
 * Drives the filter sheet, the presentation sheet and the surname picker of real list windows and
 * checks them against the list settings and the rows shown. A typical test opens a window with a
 * helper, shows a sheet, finds controls by object name and changes them; the changes reach
 * mListePref() at once, before the sheet is confirmed. Cancel then has to bring back the backup
 * held in preferencesTemp(). OK on the filter sheet starts a search that ends with
 * resultatsAffiches, while OK on the presentation sheet reloads without one. The windows and the
 * injected current day outlive a test's body and are cleaned up in TearDown; a second fixture adds
 * one person with two located events, for the tests that read rows and cells.
 */
#include "Listes/Fenetres/KLListesFiltres.h"
#include "Application/Fenetres/KLWindow.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/Fenetres/KLListesModel.h"
#include "Listes/Fenetres/KLListesPickPatronyme.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Listes/KLListePresets.h"
#include "Listes/ListeAscendance/KLListeAscendance.h"
#include "Listes/ListeAscendance/KLListeDescendance.h"
#include "Listes/ListeEclair/KLListeEclair.h"
#include "Listes/ListeEvenements/KLListeAnniversaire.h"
#include "Listes/ListeEvenements/KLListeEvenements.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Listes/ListeUnions/KLListeUnions.h"
#include "Listes/Modele/KLListeFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

namespace
{

// Expected texts go through the same lookup by key as the program's own, so a test compares
// against the language in force at the moment of the call instead of a literal.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

struct Panes {
    const char *kind;
    int typeListe;
    // The numbers are the ends of the panes' object names, from top to bottom: { 100, 105 } stands
    // for paneFiltre100 followed by paneFiltre105. The lists are compared as a whole, so a pane in
    // another place or in the other column fails as much as a missing one.
    QList<qint64> gauche;
    QList<qint64> droite;
};
// The panes of the event, anniversary and quick lists.
const Panes kPanesEvenements[] = {
    { "events", 4, { 100, 101, 103, 5, 106 }, { 1, 3, 102, 104 } },
    { "anniversaries", 5, { 100, 105 }, { 102, 5, 107 } },
    { "quick", 7, { 110, 101, 103, 5 }, { 1, 108, 109 } },
};

// Opens list windows on the fixture's document and keeps them until the end of the test. The
// helpers reach controls by object name, so renaming a control in the sheets breaks the tests here
// without any compile error.
class KLListesFiltresTest : public KLListeFixture
{
protected:
    void TearDown() override
    {
        // The injected day is set on the class and not on a window, so it would carry over into
        // the next test if it were not reset here.
        KLListesFiltres::setDateDuJour({});
        for (KLListesController *controller : controllers) {
            // Some tests close their window themselves; such a window is not closed a second time,
            // but it is still deleted below.
            if (controller && !controller->isClosed())
                controller->close();
            delete controller;
        }
        controllers.clear();
        // The base class comes last because the controllers were created on its document and must
        // be gone before it is torn down.
        KLListeFixture::TearDown();
    }

    // Takes over the list, opens its window with the first built-in preset of the given type and
    // returns once the first results are shown. A timeout is reported with EXPECT and not ASSERT,
    // since ASSERT needs a function returning void; the caller gets the controller in either case.
    KLListesController *ouverte(std::unique_ptr<KLListe> liste, int typePreset = 1)
    {
        KLListesController *c = KLListesController::create(
            &doc(), std::move(liste), KLListePresets::urlPremierPresetIntegre(typePreset));
        controllers.append(c);
        // QSignalSpy::wait() counts signals that arrive after it has started, so the first results
        // must come through the event loop and not from inside showWindow().
        QSignalSpy shown(c, &KLListesController::resultatsAffiches);
        c->showWindow();
        EXPECT_TRUE(shown.wait(10000));
        return c;
    }
    KLListesController *individus() { return ouverte(KLListe::create<KLListeIndividus>(&doc(), 0)); }
    // The real list of an event-based kind (4, 5 or 7), with its first built-in preset.
    KLListesController *deType(int typeListe)
    {
        // Besides the kinds named above, 6 opens the unions. Any value other than 4, 5 and 6 ends
        // in the quick list, which is how 7 gets there.
        switch (typeListe) {
        case 4:
            return ouverte(KLListe::create<KLListeEvenements>(&doc(), 0), 4);
        case 5:
            return ouverte(KLListe::create<KLListeAnniversaire>(&doc(), 0), 5);
        case 6:
            return ouverte(KLListe::create<KLListeUnions>(&doc(), 0), 6);
        default:
            return ouverte(KLListe::create<KLListeEclair>(&doc(), 0), 7);
        }
    }
    KLListesController *evenements() { return deType(4); }
    // The text of a column of a listed record, as the list's table and printing show it.
    static QString cellule(KLListesController *c, qint64 codeID, int type)
    {
        // The row is looked up by record because its position changes with grouping and sorting.
        // The text is then formatted with the current settings, so a changed presentation option
        // shows at the next call without a search.
        const qsizetype row = c->model()->lignes().indexOfRecord(codeID);
        EXPECT_GE(row, 0) << codeID;
        return c->liste()->stringForCol(type, codeID, 0, int(row), {}, *c->mListePref(), QFont()).string();
    }
    // Both the type and the name must match. The result is null when the list has no filter sheet
    // or the sheet has no such control, which the callers check where they need it.
    template <typename T> static T *child(KLListesController *c, const QString &name)
    {
        QWidget *sheet = c->sheetPickOptionsFiltre();
        return sheet ? sheet->findChild<T *>(name) : nullptr;
    }
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so it is emitted by hand. It goes out even when the index stays the same. A null pop-up ends
    // this helper with a failure, but the calling test goes on.
    static void choisir(QComboBox *pop, int index)
    {
        ASSERT_NE(pop, nullptr);
        pop->setCurrentIndex(index);
        emit pop->activated(index);
    }
    // The texts of the picker's rows.
    static QStringList lignes(KLListesPickPatronyme *picker)
    {
        QStringList textes;
        for (int row = 0; row < picker->tableViewListePatronyme()->count(); ++row)
            textes << picker->tableViewListePatronyme()->item(row)->text();
        return textes;
    }
    // Gives null once the picker has gone, as qobject_cast of a null pointer is null. The tests
    // use this to see that it has closed, and they must call it again after each opening, because
    // the earlier pointer is no longer valid.
    KLListesPickPatronyme *picker(KLListesController *c)
    {
        return qobject_cast<KLListesPickPatronyme *>(c->sheetPickOptionsPatronyme());
    }

    KLScriptedAlertService alerts;
    // QPointer turns null if a controller is destroyed before the end of the test, so TearDown
    // then has nothing to close and its delete does nothing.
    QList<QPointer<KLListesController>> controllers;
};

TEST_F(KLListesFiltresTest, ThePanesAreInTheWindowModalFilterSheetNotInTheWindow)
{
    KLListesController *c = individus();
    QWidget *sheet = c->sheetPickOptionsFiltre();
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->findChild<QGroupBox *>(QStringLiteral("paneFiltre2")), nullptr);
    EXPECT_EQ(c->window()->centralWidget()->findChild<QGroupBox *>(QStringLiteral("paneFiltre2")), nullptr);
    // A disabled QAction ignores trigger(), so this is a condition for the opening below and not
    // only a check of the look.
    EXPECT_TRUE(c->layout().tbOptions->isEnabled());
    EXPECT_FALSE(sheet->isVisible());

    c->layout().tbOptions->trigger();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(c->inSheetWindow());
    // The results table stops repainting while the sheet is open. Cancel must turn the updates on
    // again, or the table would keep showing its old picture.
    EXPECT_FALSE(c->layout().tableViewResultats->viewport()->updatesEnabled());
    c->cancelSheetPickOptionsFiltre();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(c->inSheetWindow());
    EXPECT_TRUE(c->layout().tableViewResultats->viewport()->updatesEnabled());
}

// The buttons of the sheets speak the program's language, not Qt's.
TEST_F(KLListesFiltresTest, TheSheetButtonsAreInTheProgramsLanguage)
{
    // The language is set before the window is created, so that the sheets get their texts in
    // French when they are built.
    KLScopedLanguage french(QStringLiteral("fr"));
    KLListesController *c = individus();
    // The list of persons is used here because it has both sheets; the quick list has no
    // presentation sheet.
    for (QWidget *sheet : { c->sheetPickOptionsFiltre(), c->sheetPickOptionsPresentationIndividu() }) {
        ASSERT_NE(sheet, nullptr);
        QStringList textes;
        for (const QPushButton *bouton : sheet->findChildren<QPushButton *>())
            textes << bouton->text();
        EXPECT_TRUE(textes.contains(QStringLiteral("Annuler"))) << qPrintable(textes.join(QLatin1Char('|')));
        EXPECT_TRUE(textes.contains(QStringLiteral("OK")));
    }
}

TEST_F(KLListesFiltresTest, FilterSheetCancelRestoresTheBackupWithoutSearchOkSearchesAndMarksModified)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 anne = personne(martin, QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    KLListesController *c = individus();
    ASSERT_EQ(c->model()->lignes().recordIds().size(), 2);
    // Created after the first results have been shown, so that it sees just the searches that the
    // sheet starts.
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);

    // Cancel: the settings and the controls as they were, no search.
    c->showSheetPickOptionsFiltre();
    choisir(child<QComboBox>(c, QStringLiteral("popFiltreSexe")), 2);
    auto *sosa = child<QCheckBox>(c, QStringLiteral("checkUniquementSosa"));
    ASSERT_NE(sosa, nullptr);
    sosa->click();
    // The controls write straight into the settings in use, while the modified mark waits for OK.
    // This is why Cancel needs a backup to go back to.
    EXPECT_EQ(c->mListePref()->filtreSexe(), 2);
    EXPECT_TRUE(c->mListePref()->filtreUniquementSosa());
    EXPECT_FALSE(c->isModifSinceLastSave());
    c->cancelSheetPickOptionsFiltre();
    EXPECT_EQ(c->mListePref()->filtreSexe(), 0);
    EXPECT_FALSE(c->mListePref()->filtreUniquementSosa());
    EXPECT_EQ(child<QComboBox>(c, QStringLiteral("popFiltreSexe"))->currentIndex(), 0);
    EXPECT_FALSE(sosa->isChecked());
    EXPECT_FALSE(c->isModifSinceLastSave());
    // The absence of a search is checked by running the event loop for 600 ms: a search started by
    // Cancel would have that long to report its results.
    EXPECT_FALSE(shown.wait(600));

    // OK: a search with the filters taken again, the settings modified.
    c->showSheetPickOptionsFiltre();
    choisir(child<QComboBox>(c, QStringLiteral("popFiltreSexe")), 2);
    c->okSheetPickOptionsFiltre();
    EXPECT_FALSE(c->sheetPickOptionsFiltre()->isVisible());
    // The mark is set as soon as the sheet is confirmed, before the search has delivered its rows.
    EXPECT_TRUE(c->isModifSinceLastSave());
    ASSERT_TRUE(shown.wait(10000));
    // Index 2 of the sex pop-up keeps the women, so of Jean and Anne just Anne remains.
    EXPECT_EQ(c->model()->lignes().recordIds(), QList<qint64> { anne });
}

TEST_F(KLListesFiltresTest, ConfirmingTheFilterSheetWithoutChangeSearchesButDoesNotMarkModified)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    KLListesController *c = individus();
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    c->showSheetPickOptionsFiltre();
    // A choice taken back before OK is no change either.
    choisir(child<QComboBox>(c, QStringLiteral("popFiltreSexe")), 1);
    choisir(child<QComboBox>(c, QStringLiteral("popFiltreSexe")), 0);
    // The search starts whatever was touched, but the modified mark depends on whether the
    // settings differ: 0, then 1, then 0 again leaves them as they were.
    c->okSheetPickOptionsFiltre();
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_FALSE(c->isModifSinceLastSave());
}

TEST_F(KLListesFiltresTest, ThePeopleFilterFollowsTheSheetBackupOnCancel)
{
    KLListesController *c = individus();
    c->showSheetPickOptionsFiltre();
    auto *controles = c->sheetPickOptionsFiltre()->findChild<QGroupBox *>(QStringLiteral("paneFiltre1"));
    ASSERT_NE(controles, nullptr);
    // The check boxes are taken from the pane without their names, so the test holds for whichever
    // one comes first. Its state is noted before the click because the starting value comes from
    // the preset.
    QList<QCheckBox *> checks = controles->findChildren<QCheckBox *>();
    ASSERT_FALSE(checks.isEmpty());
    QCheckBox *premier = checks.first();
    const bool avant = premier->isChecked();
    premier->click();
    // The comparison covers the whole settings object: one click makes it differ from the backup,
    // and Cancel must make the two equal again. The check box is tested separately, since
    // restoring the settings does not by itself redraw a control.
    EXPECT_FALSE(c->mListePref()->isEqual(*c->preferencesTemp()));
    c->cancelSheetPickOptionsFiltre();
    EXPECT_TRUE(c->mListePref()->isEqual(*c->preferencesTemp()));
    EXPECT_EQ(premier->isChecked(), avant);
}

TEST_F(KLListesFiltresTest, EveryPaneOfTheListKindsIsLaidOutInItsColumn)
{
    for (const Panes &panes : kPanesEvenements) {
        SCOPED_TRACE(panes.kind);
        KLListesController *c = deType(panes.typeListe);
        // Guards the table against deType(), whose default branch would open the quick list for an
        // unknown kind.
        EXPECT_EQ(c->liste()->typeListe(), panes.typeListe);
        QWidget *sheet = c->sheetPickOptionsFiltre();
        ASSERT_NE(sheet, nullptr);
        const QList<std::pair<QWidget *, QList<qint64>>> colonnes
            = { { c->layout().vueGaucheFiltres, panes.gauche },
                  { c->layout().vueDroiteFiltres, panes.droite } };
        for (const auto &[vue, codes] : colonnes) {
            QList<qint64> vus;
            // Direct children only, so that a group box nested inside a pane is not taken for a
            // pane. They come in the order in which they were added to the column.
            for (QGroupBox *box : vue->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly)) {
                // "paneFiltre105" gives 105. A name without a number after the prefix gives 0,
                // which is in none of the expected lists.
                vus << box->objectName().mid(QStringLiteral("paneFiltre").size()).toLongLong();
                // Each pane has its title and at least one control.
                EXPECT_FALSE(box->title().startsWith(QLatin1String("xxx")));
                EXPECT_FALSE(box->findChildren<QWidget *>().isEmpty()) << box->objectName().toStdString();
                // No row of a missing text: a control placed in a line has no label.
                for (QLabel *label : box->findChildren<QLabel *>())
                    EXPECT_FALSE(label->text().startsWith(QLatin1String("xxx")))
                        << box->objectName().toStdString();
            }
            EXPECT_EQ(vus, codes);
        }
        // Each window is closed before the next kind opens; TearDown sees that it is closed and
        // just deletes it.
        c->close();
    }
}

TEST_F(KLListesFiltresTest, EachCheckBoxOfThePanesSetsItsOwnSetting)
{
    using P = KLListePreferences;
    using Case = std::pair<const char *, bool (P::*)() const>;
    // Each control name is paired with the getter of the setting it must change, as a pointer to a
    // member function. A check box wired to another one's setting therefore fails under its own
    // name.
    const std::pair<int, QList<Case>> kinds[] = {
        { 4,
            {
                { "checkDateConnue", &P::isOnlyDateConnue },
                { "checkLimitationPeriode", &P::isLimitationPeriode },
                { "checkLieuConnu", &P::isOnlyLieuConnu },
                { "checkLimitationLieu", &P::isLimitationLieu },
                { "checkUniquementSosa", &P::filtreUniquementSosa },
                { "checkActesARechercher", &P::isOnlyActeARechercher },
                { "checkDonneesPrivees", &P::filtreDonneesPrivees },
                { "checkNaissances", &P::isTypeEvenementNaissance },
                { "checkMariages", &P::isTypeEvenementMariage },
                { "checkDeces", &P::isTypeEvenementDece },
                { "checkAutres", &P::isTypeEvenementAutre },
                { "checkLimitationPatronyme", &P::isLimitationPatronyme },
            } },
        { 5,
            { { "checkVivants", &P::isOnlyIndiSupposesVivants },
                { "checkMariages", &P::isTypeEvenementMariage } } },
        { 7,
            { { "checkVariantesNoms", &P::filtreGrouperVarianteNoms },
                { "checkVariantesLieux", &P::filtreGrouperVarianteLieux } } },
    };
    for (const auto &[type, cases] : kinds) {
        SCOPED_TRACE(type);
        KLListesController *k = deType(type);
        k->showSheetPickOptionsFiltre();
        for (const auto &[name, get] : cases) {
            SCOPED_TRACE(name);
            auto *check = child<QCheckBox>(k, QString::fromLatin1(name));
            ASSERT_NE(check, nullptr);
            // The starting value is read and not assumed, since some boxes start ticked and others
            // do not. Setting and check box must agree both before and after the click.
            const bool avant = (k->mListePref()->*get)();
            EXPECT_EQ(check->isChecked(), avant);
            // click() does nothing on a disabled button, so the flip expected below also shows
            // that the box was enabled. The clicks add up while the sheet stays open, and the
            // single Cancel after the loop has to undo them together.
            check->click();
            EXPECT_EQ((k->mListePref()->*get)(), !avant);
            EXPECT_EQ(check->isChecked(), !avant);
        }
        k->cancelSheetPickOptionsFiltre();
        EXPECT_TRUE(k->mListePref()->isEqual(*k->preferencesTemp()));
        k->close();
    }
    KLListesController *c = evenements();
    c->showSheetPickOptionsFiltre();
    child<QCheckBox>(c, QStringLiteral("checkLimitationLieu"))->click();
    // The place limit's field and text, enabled with their check box.
    auto *texte = child<QLineEdit>(c, QStringLiteral("fieldLimitationLieu"));
    ASSERT_NE(texte, nullptr);
    EXPECT_TRUE(texte->isEnabled());
    // The text is typed and not set, so that it goes through the field's key handling and emits
    // textEdited(), which setText() does not.
    QTest::keyClicks(texte, QStringLiteral("Vers"));
    choisir(child<QComboBox>(c, QStringLiteral("popTypeLimitationLieu")), 2);
    EXPECT_EQ(c->mListePref()->filtreLimitationLieuCommencePar(), QStringLiteral("Vers"));
    EXPECT_EQ(c->mListePref()->filtreTypeLimitationLieu(), 2);
    child<QSpinBox>(c, QStringLiteral("fieldDateDebut"))->setValue(1850);
    EXPECT_EQ(c->mListePref()->filtreLimitationDateDebut(), 1850);
    c->cancelSheetPickOptionsFiltre();
    EXPECT_TRUE(texte->text().isEmpty());
    EXPECT_FALSE(texte->isEnabled());
    // Cancel has to refresh the controls as well as the settings: the text is emptied, its field
    // is disabled again and the start year goes from 1850 back to 1900.
    EXPECT_EQ(child<QSpinBox>(c, QStringLiteral("fieldDateDebut"))->value(), 1900);
    EXPECT_TRUE(c->mListePref()->isEqual(*c->preferencesTemp()));
}

TEST_F(KLListesFiltresTest, TheQuickListHasNoPresentationSheetNorItsConfidentialAndAgeParameters)
{
    KLListesController *c = deType(7);
    EXPECT_EQ(c->sheetPickOptionsPresentationIndividu(), nullptr);
    EXPECT_FALSE(c->layout().toolbar->actions().contains(c->layout().tbMiseEnForme));
    EXPECT_FALSE(c->layout().menuOptionPresentation->isVisible());
    // The action still exists although it is not in the toolbar; triggering it must open nothing,
    // as there is no sheet to show.
    c->layout().tbMiseEnForme->trigger();
    EXPECT_FALSE(c->inSheetWindow());

    // The local variable hides the method of the same name, hence this->. The list of persons
    // shows the opposite case, so that the absences above are tied to the quick list and do not
    // hold for every window.
    KLListesController *individus = this->individus();
    ASSERT_NE(individus->sheetPickOptionsPresentationIndividu(), nullptr);
    EXPECT_TRUE(individus->layout().toolbar->actions().contains(individus->layout().tbMiseEnForme));
    EXPECT_TRUE(individus->layout().menuOptionPresentation->isVisible());
}

TEST_F(KLListesFiltresTest, TheQuickListGroupingShowsItsPlaceLevelAndHidesThePeopleFilterParameters)
{
    KLListesController *c = deType(7);
    auto *pane = child<QGroupBox>(c, QStringLiteral("paneFiltre110"));
    ASSERT_NE(pane, nullptr);
    // The form layout is needed because a sub-option is hidden as a whole row, label included,
    // which isRowVisible() tells.
    auto *form = qobject_cast<QFormLayout *>(pane->layout());
    QComboBox *lieu = pane->findChild<QComboBox *>(QStringLiteral("popGroupementLieu"));
    ASSERT_NE(lieu, nullptr);
    c->showSheetPickOptionsFiltre();
    // By place (with its level), by town, by surname, none.
    for (const int groupement : { 0, 1, 2, 3, 0 }) {
        choisir(pane->findChild<QComboBox *>(QStringLiteral("popGroupageEclairType")), groupement);
        // The getter returns an optional, so grouping 0 must really be stored: an empty optional
        // is not equal to one that holds 0. The sequence ends on 0 again to show that the place
        // row comes back after having been hidden.
        EXPECT_EQ(c->mListePref()->filtreEclairGroupement(), std::optional<qint64>(groupement));
        EXPECT_EQ(form->isRowVisible(lieu), groupement == 0) << groupement;
    }
    EXPECT_EQ(lieu->count(), 3);
    auto *people = child<QGroupBox>(c, QStringLiteral("paneFiltre1"));
    ASSERT_NE(people, nullptr);
    // isHidden() tells whether the control itself was hidden, whereas isVisible() would also
    // depend on whether its parents are on screen.
    for (QWidget *w : people->findChildren<QComboBox *>())
        EXPECT_TRUE(w->isHidden());
    for (QWidget *w : people->findChildren<QSpinBox *>())
        EXPECT_TRUE(w->isHidden());
    // The confidential persons' check box, without the pop-up its text led to.
    QStringList textes;
    for (QCheckBox *check : people->findChildren<QCheckBox *>())
        if (!check->isHidden())
            textes << check->text();
    EXPECT_TRUE(textes.contains(loc("KLLOC_FILTRE_INDIVIDUS_CONFIDENTIELS_SEULS")));
    EXPECT_FALSE(textes.contains(loc("KLLOC_FILTRE_INDIVIDUS_CONFIDENTIELS")));
    c->cancelSheetPickOptionsFiltre();
    EXPECT_EQ(c->mListePref()->filtreEclairGroupement(), std::optional<qint64>(0));
}

TEST_F(KLListesFiltresTest, TheGenerationsPaneTellsWhatItCountsForAncestorsAndDescendants)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 jean = personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    // Holds one kind of list together with the preset type that opens it and the tool tip
    // expected. The list has a single owner, so a case can be used just once.
    struct Case {
        std::unique_ptr<KLListe> liste;
        int typePreset;
        QString tip;
    };
    Case cases[] = {
        { KLListe::create<KLListeAscendance>(&doc(), jean), 2, loc("KLLOC_TOOLTIP_GENERATION_ASC") },
        { KLListe::create<KLListeDescendance>(&doc(), jean), 3, loc("KLLOC_TOOLTIP_GENERATION_DESC") },
    };
    // The loop takes a non-const reference because ouverte() takes the list over; after the call
    // the case's pointer is null.
    for (Case &cas : cases) {
        KLListesController *c = ouverte(std::move(cas.liste), cas.typePreset);
        auto *spin = child<QSpinBox>(c, QStringLiteral("fieldNombreGenerations"));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->toolTip(), cas.tip);
        EXPECT_EQ(spin->value(), c->mListePref()->filtreNombreGenerations());
        c->showSheetPickOptionsFiltre();
        // 3 must differ from the value the preset starts with, because the check after Cancel
        // expects anything but 3.
        spin->setValue(3);
        EXPECT_EQ(c->mListePref()->filtreNombreGenerations(), 3);
        c->cancelSheetPickOptionsFiltre();
        EXPECT_NE(c->mListePref()->filtreNombreGenerations(), 3);
        c->close();
    }
}

TEST_F(KLListesFiltresTest, GroupingSubOptionsShowOnlyForTheirGrouping)
{
    KLListesController *c = evenements();
    auto *pane = child<QGroupBox>(c, QStringLiteral("paneFiltre100"));
    ASSERT_NE(pane, nullptr);
    auto *form = qobject_cast<QFormLayout *>(pane->layout());
    ASSERT_NE(form, nullptr);
    QComboBox *lieu = pane->findChild<QComboBox *>(QStringLiteral("popGroupementLieu"));
    QComboBox *date = pane->findChild<QComboBox *>(QStringLiteral("popGroupementDate"));
    ASSERT_NE(lieu, nullptr);
    ASSERT_NE(date, nullptr);
    c->showSheetPickOptionsFiltre();
    // Ties a grouping's index to the rows that must be visible with it: one for the place level
    // and one for the date level. The unions use it again further down.
    struct Case {
        int groupement;
        bool lieu;
        bool date;
    };
    // Type, place, person, date, none.
    for (const Case &cas : { Case { 0, false, false }, Case { 1, true, false }, Case { 2, false, false },
             Case { 3, false, true }, Case { 4, false, false } }) {
        choisir(pane->findChild<QComboBox *>(QStringLiteral("popGroupageEventType")), cas.groupement);
        EXPECT_EQ(c->mListePref()->filtreEvenementGroupement(), cas.groupement);
        EXPECT_EQ(form->isRowVisible(lieu), cas.lieu) << cas.groupement;
        EXPECT_EQ(form->isRowVisible(date), cas.date) << cas.groupement;
    }
    // The last case left the grouping at none, so the row of this pop-up is hidden here; the
    // choice must reach the settings all the same.
    choisir(lieu, 2);
    EXPECT_EQ(c->mListePref()->filtreGroupementLieu(), 2);
    c->okSheetPickOptionsFiltre();
    EXPECT_TRUE(c->isModifSinceLastSave());

    // The unions: type, place, date, none.
    KLListesController *u = deType(6);
    auto *paneUnions = child<QGroupBox>(u, QStringLiteral("paneFiltre200"));
    ASSERT_NE(paneUnions, nullptr);
    auto *formUnions = qobject_cast<QFormLayout *>(paneUnions->layout());
    QComboBox *lieuUnions = paneUnions->findChild<QComboBox *>(QStringLiteral("popGroupementLieu"));
    QComboBox *dateUnions = paneUnions->findChild<QComboBox *>(QStringLiteral("popGroupementDate"));
    u->showSheetPickOptionsFiltre();
    // The unions have no grouping by person, so the indexes after the place move down by one: the
    // date is 2 here and 3 for the events.
    for (const Case &cas : { Case { 0, false, false }, Case { 1, true, false }, Case { 2, false, true },
             Case { 3, false, false } }) {
        choisir(paneUnions->findChild<QComboBox *>(QStringLiteral("popGroupageUnionType")), cas.groupement);
        EXPECT_EQ(u->mListePref()->filtreUnionGroupement(), cas.groupement);
        EXPECT_EQ(formUnions->isRowVisible(lieuUnions), cas.lieu) << cas.groupement;
        EXPECT_EQ(formUnions->isRowVisible(dateUnions), cas.date) << cas.groupement;
    }
    u->cancelSheetPickOptionsFiltre();
}

// Jean Pierre Martin, born 1 May 1820 at Versailles (Yvelines) and dead 3 May 1890
// at Lyon (Rhône); a place with every field, as the place-format menu shows
// its sample.
class KLListesFiltresLignesTest : public KLListesFiltresTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the inserts below and the person need its document.
        KLListesFiltresTest::SetUp();
        sql(QStringLiteral(
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, CodeLieu, CodeLieuUCD, Departement, DepartementUCD, "
            "Region, RegionUCD, Pays, PaysUCD) VALUES "
            "(601, 'Versailles', 'VERSAILLES', '78646', '78646', 'Yvelines', 'YVELINES', 'Île-de-France', "
            "'ILE DE FRANCE', 'France', 'FRANCE'), "
            "(602, 'Lyon', 'LYON', '69123', '69123', 'Rhône', 'RHONE', 'Auvergne-Rhône-Alpes', "
            "'AUVERGNE RHONE ALPES', 'France', 'FRANCE')"));
        // The birth is created together with the person, from the date given here. Its identifier
        // is then read back from the person's record, while evenement() returns the death's
        // directly.
        jean = personne(nom(QStringLiteral("Martin")), QStringLiteral("Jean Pierre"),
            KLIndividu::kSexeMasculin, QStringLiteral("1 MAY 1820"));
        naissance
            = hand(QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = %1").arg(jean))
                  .value(0);
        deces = evenement(jean, KLEvenement::kDeces, QStringLiteral("3 MAY 1890"));
        // The places are attached by direct updates before any window is open, so that the first
        // search of a list already finds them.
        sql(QStringLiteral("UPDATE Evenements SET CodeLieu = 601 WHERE CodeID = ?"), { naissance });
        sql(QStringLiteral("UPDATE Evenements SET CodeLieu = 602 WHERE CodeID = ?"), { deces });
    }
    QComboBox *presentation(KLListesController *c, const char *name)
    {
        // The counterpart of child() for the other sheet; a control of one sheet is not found
        // through the other's helper. The result is null for a list without a presentation sheet.
        QWidget *sheet = c->sheetPickOptionsPresentationIndividu();
        return sheet ? sheet->findChild<QComboBox *>(QString::fromLatin1(name)) : nullptr;
    }
    // A choice of the presentation sheet, confirmed.
    void presente(KLListesController *c, QComboBox *pop, int index)
    {
        // There is no wait here: confirming this sheet reloads the table without a search, so the
        // cells can be read as soon as the helper returns.
        c->showSheetPickOptionsPresentation();
        choisir(pop, index);
        c->okSheetPickOptionsPresentation();
    }
    // The rows after a confirmed choice of the filter sheet.
    QStringList apres(KLListesController *c, const std::function<void()> &choix)
    {
        // A new spy for each call, so that just the search started by this OK can end the wait.
        QSignalSpy shown(c, &KLListesController::resultatsAffiches);
        c->showSheetPickOptionsFiltre();
        // The choices of one call stay in force for the next, because OK keeps them. A later call
        // for the same window names what changes and relies on the rest, and a check box clicked a
        // second time is turned off again.
        choix();
        c->okSheetPickOptionsFiltre();
        EXPECT_TRUE(shown.wait(10000));
        // The rows come back as text: a group's caption in square brackets, a record as its
        // identifier in digits.
        return c->model()->lignes().description();
    }

    qint64 jean = 0;
    // This one and deces identify events and not persons; the rows of the event and anniversary
    // lists are found by them.
    qint64 naissance = 0;
    qint64 deces = 0;
};

TEST_F(KLListesFiltresLignesTest, ThePlaceFormatMenuOffersEachFormatOnceAsTheListsShowIt)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        // The menu's content depends on the language, so it is set before the window of this turn
        // is created.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const bool fr = QLatin1String(language) == QLatin1String("fr");
        KLListesController *c = evenements();
        QComboBox *pop = presentation(c, "popFormatLieux");
        ASSERT_NE(pop, nullptr);
        // Formats 0 to 3, a separator, formats 4 to 9; the formats 0 and 5 in French only.
        EXPECT_EQ(pop->count(), fr ? 11 : 9);
        QStringList vus;
        for (int index = 0; index < pop->count(); ++index) {
            SCOPED_TRACE(index);
            // Qt marks a pop-up's separator with this text in the accessible description. It is an
            // entry like the others for the index, but it has no format to test.
            if (pop->itemData(index, Qt::AccessibleDescriptionRole).toString()
                == QLatin1String("separator")) {
                // In French the formats 0 to 3 fill the entries 0 to 3 and the separator comes at
                // 4. Without format 0 it moves up to 3.
                EXPECT_EQ(index, fr ? 4 : 3);
                continue;
            }
            presente(c, pop, index);
            // The setting holds the entry's position in the menu, separator included, and not the
            // format's number: in English, format 1 is entry 0. The cell check below makes sure
            // the list reads that position in the same way.
            EXPECT_EQ(c->mListePref()->optionFormatLieu(), index);
            const QString texte = cellule(c, naissance, KLListeEvenement::kLieu);
            // The menu's entries are samples written with the values of the Versailles record from
            // SetUp, so the birth's cell must be equal to the entry chosen, letter for letter.
            EXPECT_EQ(texte, pop->itemText(index));
            EXPECT_FALSE(vus.contains(texte)) << texte.toStdString();
            vus << texte;
        }
        // The town with its department, and the country alone (in the case of the
        // user's settings), in both languages.
        EXPECT_TRUE(vus.contains(QStringLiteral("Versailles (Yvelines)")));
        EXPECT_TRUE(vus.contains(QStringLiteral("France"), Qt::CaseInsensitive));
        // The form with the number is one of the French formats, so it must be absent from the
        // English menu.
        EXPECT_EQ(vus.contains(QStringLiteral("Versailles (78)")), fr);
        c->close();
    }
}

TEST_F(KLListesFiltresLignesTest, TheSymbolMenuOffersTheTwoSymbolSetsThatTheListsPutBeforeADate)
{
    KLListesController *c = evenements();
    QComboBox *pop = presentation(c, "popFormatSymboles");
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->count(), 2);
    auto *avec
        = c->sheetPickOptionsPresentationIndividu()->findChild<QCheckBox *>(QStringLiteral("checkSymboles"));
    ASSERT_NE(avec, nullptr);
    // The first click below is meant to turn the symbols off. If they started off, it would turn
    // them on and the bare date would be read wrongly.
    ASSERT_TRUE(c->mListePref()->optionDateWithSymbole());

    // Without a symbol: the date alone, and no set to choose.
    c->showSheetPickOptionsPresentation();
    avec->click();
    EXPECT_FALSE(pop->isEnabled());
    c->okSheetPickOptionsPresentation();
    // This bare date is the reference for the rest of the test: with a symbol, the cell must be
    // the symbol, one space and exactly this text.
    const QString date = cellule(c, naissance, KLListeEvenement::kDate);
    ASSERT_FALSE(date.isEmpty());
    c->showSheetPickOptionsPresentation();
    avec->click();
    EXPECT_TRUE(pop->isEnabled());
    c->okSheetPickOptionsPresentation();

    // Each set: the birth's symbol that the entry shows, before the date; the death's after it.
    QStringList symboles;
    for (int index = 0; index < pop->count(); ++index) {
        SCOPED_TRACE(index);
        presente(c, pop, index);
        // An entry shows the birth's symbol and the death's symbol with " … " between them. The
        // size is asserted because at() must not go past the end of the list.
        const QStringList exemple = pop->itemText(index).split(QStringLiteral(" … "));
        ASSERT_EQ(exemple.size(), 2);
        EXPECT_EQ(cellule(c, naissance, KLListeEvenement::kDate), exemple.at(0) + QLatin1Char(' ') + date);
        EXPECT_TRUE(cellule(c, deces, KLListeEvenement::kDate).startsWith(exemple.at(1) + QLatin1Char(' ')));
        // Just the death's symbol is kept for comparing the sets; the birth's is checked against
        // the cell of its own set.
        symboles << exemple.at(1);
    }
    // The death's symbol tells the two sets apart.
    EXPECT_NE(symboles.at(0), symboles.at(1));
}

TEST_F(KLListesFiltresLignesTest, TheNameFormatsOfTheSheetAreThoseOfThePersonModel)
{
    KLListesController *c = evenements();
    QComboBox *ordre = presentation(c, "popFormatNomPrenoms");
    QComboBox *prenoms = presentation(c, "popFormatPrenoms");
    ASSERT_NE(ordre, nullptr);
    ASSERT_NE(prenoms, nullptr);
    const KLIndividu individu(jean, &doc());
    // A reference and not a copy: the prefix, suffix and nickname options are read from the
    // window's own settings on each turn.
    const KLListePreferences &prefs = *c->mListePref();
    for (int o = 0; o < ordre->count(); ++o) {
        for (int p = 0; p < prenoms->count(); ++p) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(o).arg(p).toStdString());
            // Both pop-ups are confirmed one after the other for every pair of entries. The
            // indexes o and p go unchanged into the person model's formatter, so an entry added or
            // moved in a menu must match the model's own numbering.
            presente(c, ordre, o);
            presente(c, prenoms, p);
            EXPECT_EQ(cellule(c, naissance, KLListeEvenement::kIndividu),
                individu.strNomWithFormat(
                    o, prefs.optionWithPrefixe(), prefs.optionWithSuffixe(), p, prefs.optionWithSurnom()));
        }
    }
    // Spot checks of the entries' meaning.
    presente(c, ordre, 1);
    // The loop above compares the list with the model, which does not tell what a number means;
    // fixed texts do. Order 1 puts the surname first with a comma, and first-name format 1 keeps
    // just the first of "Jean Pierre", so the cell ends in ", Jean". Spaces at its ends are left
    // out of the comparison.
    presente(c, prenoms, 1);
    EXPECT_TRUE(
        cellule(c, naissance, KLListeEvenement::kIndividu).trimmed().endsWith(QStringLiteral(", Jean")));
    presente(c, ordre, 0);
    presente(c, prenoms, 0);
    EXPECT_TRUE(
        cellule(c, naissance, KLListeEvenement::kIndividu).startsWith(QStringLiteral("Jean Pierre ")));
}

TEST_F(KLListesFiltresLignesTest, TheGroupingChoicesGiveTheGroupsThatTheModelsBuild)
{
    // Keeps the captions, recognised by their opening bracket, in the order of the rows. The
    // comparisons below therefore check the order of the groups too.
    const auto groupes = [](const QStringList &lignes) {
        QStringList captions;
        for (const QString &ligne : lignes)
            if (ligne.startsWith(QLatin1Char('[')))
                captions << ligne;
        return captions;
    };
    // Events by place at the department level, then by person.
    KLListesController *c = evenements();
    const QStringList parDepartement = apres(c, [&] {
        choisir(child<QComboBox>(c, QStringLiteral("popGroupageEventType")), 1);
        choisir(child<QComboBox>(c, QStringLiteral("popGroupementLieu")), 1);
    });
    // Rhône comes before Yvelines although the Versailles record and the birth were created first,
    // so the groups are in the order of their names.
    EXPECT_EQ(
        groupes(parDepartement), (QStringList { QStringLiteral("[Rhône]"), QStringLiteral("[Yvelines]") }));
    // Just the level changes; the grouping by place is still in force from the call before. Both
    // towns are in France, so the two groups become one.
    const QStringList parPays
        = apres(c, [&] { choisir(child<QComboBox>(c, QStringLiteral("popGroupementLieu")), 3); });
    EXPECT_EQ(groupes(parPays), QStringList { QStringLiteral("[France]") });

    // Anniversaries of 1 May within a week: the birth (day 122) and the death (day 124).
    KLListesController *a = deType(5);
    // The pop-ups count from 0: day 0 is the 1st and month 4 is May. Day 122 is 31 + 29 + 31 + 30
    // + 1, with a February of 29 days. 3 May is two days later, which precision 1, a week, lets
    // in.
    const QStringList semaine = apres(a, [&] {
        choisir(child<QComboBox>(a, QStringLiteral("popDateJour")), 0);
        choisir(child<QComboBox>(a, QStringLiteral("popDateMois")), 4);
        choisir(child<QComboBox>(a, QStringLiteral("popPrecisionDate")), 1);
    });
    EXPECT_TRUE(semaine.contains(QString::number(naissance)));
    EXPECT_TRUE(semaine.contains(QString::number(deces)));
    // Day and month remain those of 1 May; precision 0 asks for that very day, so the death two
    // days later drops out.
    const QStringList jour
        = apres(a, [&] { choisir(child<QComboBox>(a, QStringLiteral("popPrecisionDate")), 0); });
    EXPECT_TRUE(jour.contains(QString::number(naissance)));
    EXPECT_FALSE(jour.contains(QString::number(deces)));

    // The quick list by place at the region level, then by country.
    KLListesController *e = deType(7);
    // The place pop-up has the same object name as in the event list, but its levels are numbered
    // differently: 1 is the region and 2 the country here, while for the events 1 is the
    // department and 3 the country.
    const QStringList regions = apres(e, [&] {
        choisir(child<QComboBox>(e, QStringLiteral("popGroupageEclairType")), 0);
        choisir(child<QComboBox>(e, QStringLiteral("popGroupementLieu")), 1);
    });
    // Captions are compared in capitals, so that the case in which the list writes a place does
    // not matter.
    EXPECT_EQ(groupes(regions).join(QLatin1Char(' ')).toUpper(),
        QStringLiteral("[AUVERGNE-RHÔNE-ALPES] [ÎLE-DE-FRANCE]"));
    const QStringList pays
        = apres(e, [&] { choisir(child<QComboBox>(e, QStringLiteral("popGroupementLieu")), 2); });
    EXPECT_EQ(groupes(pays).join(QLatin1Char(' ')).toUpper(), QStringLiteral("[FRANCE]"));
    // By the initial of the town, of the surname.
    const QStringList villes
        = apres(e, [&] { choisir(child<QComboBox>(e, QStringLiteral("popGroupageEclairType")), 1); });
    // The town groups come from the initials of Lyon and Versailles. By surname there is a single
    // group, since both events belong to Martin.
    EXPECT_EQ(groupes(villes), (QStringList { QStringLiteral("[L]"), QStringLiteral("[V]") }));
    const QStringList noms
        = apres(e, [&] { choisir(child<QComboBox>(e, QStringLiteral("popGroupageEclairType")), 2); });
    EXPECT_EQ(groupes(noms), QStringList { QStringLiteral("[M]") });
}

TEST_F(KLListesFiltresTest, TodayButtonSetsTheAnniversaryDayAndMonthFromTheInjectedToday)
{
    // A leap year's 29 February is the last possible day of the shortest month, so a pane that
    // mixed up day and month, or forgot to count from 0, would be seen at once.
    KLListesFiltres::setDateDuJour([] { return QDate(2024, 2, 29); });
    KLListesController *c = deType(5);
    c->showSheetPickOptionsFiltre();
    auto *bouton = child<QPushButton>(c, QStringLiteral("btnDateDuJour"));
    ASSERT_NE(bouton, nullptr);
    bouton->click();
    // Settings and pop-ups count from 0: the 29th is stored as 28 and February as 1, while the
    // text shown stays "29". In the same way, 15 June gives 14 and 5 further down.
    EXPECT_EQ(c->mListePref()->filtreDateJour(), 28);
    EXPECT_EQ(c->mListePref()->filtreDateMois(), 1);
    EXPECT_EQ(child<QComboBox>(c, QStringLiteral("popDateJour"))->currentText(), QStringLiteral("29"));
    EXPECT_EQ(child<QComboBox>(c, QStringLiteral("popDateMois"))->currentIndex(), 1);
    c->okSheetPickOptionsFiltre();
    EXPECT_TRUE(c->isModifSinceLastSave());

    // Without a today of its own, the pane takes the application's (15 June 2024 here).
    KLListesFiltres::setDateDuJour({});
    // The sheet is the same object when it is opened again, so the button found earlier can still
    // be used.
    c->showSheetPickOptionsFiltre();
    bouton->click();
    EXPECT_EQ(c->mListePref()->filtreDateJour(), 14);
    EXPECT_EQ(c->mListePref()->filtreDateMois(), 5);
    c->cancelSheetPickOptionsFiltre();
}

TEST_F(KLListesFiltresTest, PresentationSheetOkReloadsWithoutSearchCancelRestores)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    KLListesController *c = individus();
    QWidget *sheet = c->sheetPickOptionsPresentationIndividu();
    ASSERT_NE(sheet, nullptr);
    const QColor bleu = c->mListePref()->optionColorHomme();

    c->layout().menuOptionPresentation->trigger();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    sheet->findChild<QCheckBox *>(QStringLiteral("checkSurnom"))->click();
    // The colour is changed directly in the settings, without a control. Cancel must restore it
    // all the same, because the backup covers all the settings and not just what the controls
    // show.
    c->mListePref()->setOptionColorHomme(Qt::darkYellow);
    c->cancelSheetPickOptionsPresentation();
    EXPECT_EQ(c->mListePref()->optionColorHomme(), bleu);
    EXPECT_FALSE(c->mListePref()->optionWithSurnom());
    EXPECT_FALSE(c->isModifSinceLastSave());

    c->showSheetPickOptionsPresentation();
    choisir(sheet->findChild<QComboBox *>(QStringLiteral("popFormatDates")), 6);
    c->mListePref()->setOptionColorHomme(Qt::darkYellow);
    c->okSheetPickOptionsPresentation();
    EXPECT_EQ(c->mListePref()->optionFormatDate(), 6);
    // Jean's name in the new colour, on the same rows.
    const int jean = int(c->model()->lignes().indexOfRecord(c->model()->lignes().recordIds().first()));
    // The colour is read right after OK without waiting for a signal, so the table must already
    // use the new settings when okSheetPickOptionsPresentation() returns.
    EXPECT_EQ(
        c->model()->index(jean, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::darkYellow));
    EXPECT_TRUE(c->isModifSinceLastSave());
    // With no search running and no progress panel, the new look can be told from the result of a
    // search, which is what the filter sheet's OK would have started.
    EXPECT_FALSE(c->liste()->isRechercheEnCours());
    EXPECT_EQ(c->panelSpinningHUD(), nullptr);
    EXPECT_FALSE(c->inSheetWindow());
}

TEST_F(KLListesFiltresTest, SurnamePickerModesEscapedWildcardsAndTheRememberedRow)
{
    // Each surname has a part to play: "Le Marec" matches on its second word, "Dumartin" holds the
    // text in the middle of a word, "Cent%" has a real percent sign, and "A_B" and "AXB" differ
    // just where an SQL wildcard would match any character.
    const QStringList noms { QStringLiteral("Martin"), QStringLiteral("Martinez"), QStringLiteral("Le Marec"),
        QStringLiteral("Dumartin"), QStringLiteral("Cent%"), QStringLiteral("A_B"), QStringLiteral("AXB") };
    QHash<QString, qint64> ids;
    for (const QString &n : noms)
        ids.insert(n, nom(n));
    KLListesController *c = evenements();
    EXPECT_TRUE(c->searchPatronymeBeginsWith());
    EXPECT_EQ(c->ligneSelectedDansListe(), 0);
    c->showSheetPickOptionsFiltre();
    auto *limite = child<QCheckBox>(c, QStringLiteral("checkLimitationPatronyme"));
    ASSERT_NE(limite, nullptr);
    limite->click();
    child<QPushButton>(c, QStringLiteral("btnPickPatronyme"))->click();
    KLListesPickPatronyme *p = picker(c);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->window()->isVisible());
    // A fake-modal level over the sheet, no modal loop: this test goes on.
    EXPECT_TRUE(KLWindowController::fauxModalEnCours());
    // An empty text lists every surname.
    const QStringList tous = lignes(p);
    // Either form is accepted, because the case in which the list writes surnames is not what this
    // test is about.
    for (const QString &n : noms)
        EXPECT_TRUE(tous.contains(n.toUpper()) || tous.contains(n)) << n.toStdString();

    // The picker filters as soon as the text is set, so the result can be read at once. Other
    // surnames of the document are left out, and the identifiers are sorted so that the order of
    // the rows plays no part.
    const auto trouve = [&](const QString &texte) {
        p->searchFieldPatronyme()->setText(texte);
        QList<qint64> found;
        for (const qint64 id : p->arrayPickPatronyme())
            if (std::find(ids.cbegin(), ids.cend(), id) != ids.cend())
                found << id;
        std::sort(found.begin(), found.end());
        return found;
    };
    // Turns the expected names into identifiers sorted in the same way as those from the search. A
    // name that is not in the table gives 0 and so cannot match by accident.
    const auto les = [&](std::initializer_list<const char *> which) {
        QList<qint64> out;
        for (const char *n : which)
            out << ids.value(QString::fromUtf8(n));
        std::sort(out.begin(), out.end());
        return out;
    };
    // Begins with: a word of the surname begins with the text, accents and case aside.
    EXPECT_EQ(trouve(QStringLiteral("mar")), les({ "Martin", "Martinez", "Le Marec" }));
    // "Cent%" has the sign at its end and no word begins with it, so nothing is found; as a
    // wildcard it would have matched every surname.
    EXPECT_EQ(trouve(QStringLiteral("%")), les({}));
    // Contains.
    p->searchFieldMenuPatronyme(1);
    // Mode 1 replaces mode 0, and the menu must follow with exactly one of the two entries ticked.
    EXPECT_FALSE(p->searchPatronymeBeginsWith());
    EXPECT_TRUE(p->searchFieldMenu()->actions().at(1)->isChecked());
    EXPECT_FALSE(p->searchFieldMenu()->actions().at(0)->isChecked());
    EXPECT_EQ(trouve(QStringLiteral("artin")), les({ "Martin", "Martinez", "Dumartin" }));
    // "%" and "_" are no wildcards: "A_B" is not "AXB", "%" does not find every surname.
    EXPECT_EQ(trouve(QStringLiteral("A_B")), les({ "A_B" }));
    EXPECT_FALSE(trouve(QStringLiteral("%")).contains(ids.value(QStringLiteral("Martin"))));
    EXPECT_TRUE(trouve(QStringLiteral("%")).contains(ids.value(QStringLiteral("Cent%"))));

    // OK with a row: the settings take the surname, the row is remembered.
    p->searchFieldPatronyme()->clear();
    // The identifiers and the table's rows run in parallel, so an index in one is the row in the
    // other. The search text has just been cleared, which makes this a row of the full list.
    const int row = int(p->arrayPickPatronyme().indexOf(ids.value(QStringLiteral("Martinez"))));
    // Row 0 is what the window remembers at the start; a choice on that row could not show that
    // anything was remembered.
    ASSERT_GT(row, 0);
    p->tableViewListePatronyme()->setCurrentRow(row);
    const QString texte = p->tableViewListePatronyme()->item(row)->text();
    p->endSheetPickPatronyme();
    // The picker goes away once the pending events have run, so p must not be used after this
    // until it has been fetched again.
    QCoreApplication::processEvents();
    EXPECT_EQ(picker(c), nullptr);
    EXPECT_EQ(c->mListePref()->filtreLimitationPatronymeCodeID(), ids.value(QStringLiteral("Martinez")));
    EXPECT_EQ(c->mListePref()->filtreLimitationPatronymeStr(), texte);
    EXPECT_EQ(child<QLabel>(c, QStringLiteral("txtLimitationPatronyme"))->text(), texte);
    EXPECT_EQ(c->ligneSelectedDansListe(), row);
    // The mode chosen in the picker goes back to the window with OK, which is how the next picker
    // can open with it.
    EXPECT_FALSE(c->searchPatronymeBeginsWith());

    // Opened again: every surname, the row chosen last selected, the mode kept; Cancel changes nothing.
    c->showSheetPickPatronyme();
    p = picker(c);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->searchFieldPatronyme()->text().isEmpty());
    // The search text is not kept between openings, so the full list is back and the remembered
    // row points at the same surname.
    EXPECT_EQ(lignes(p), tous);
    EXPECT_EQ(p->tableViewListePatronyme()->currentRow(), row);
    EXPECT_FALSE(p->searchPatronymeBeginsWith());
    // The selection is moved before cancelling, so that a picker which saved its current row on
    // Cancel would be found out below.
    p->tableViewListePatronyme()->setCurrentRow(0);
    p->cancelSheetPickPatronyme();
    QCoreApplication::processEvents();
    EXPECT_EQ(c->mListePref()->filtreLimitationPatronymeCodeID(), ids.value(QStringLiteral("Martinez")));
    EXPECT_EQ(c->ligneSelectedDansListe(), row);

    // A double click chooses the row.
    c->showSheetPickPatronyme();
    p = picker(c);
    ASSERT_NE(p, nullptr);
    const int autre = int(p->arrayPickPatronyme().indexOf(ids.value(QStringLiteral("Dumartin"))));
    p->tableViewListePatronyme()->setCurrentRow(autre);
    // The signal is emitted by hand in place of a real double click, with the item of the row just
    // made current.
    emit p->tableViewListePatronyme()->itemDoubleClicked(p->tableViewListePatronyme()->item(autre));
    QCoreApplication::processEvents();
    EXPECT_EQ(c->mListePref()->filtreLimitationPatronymeCodeID(), ids.value(QStringLiteral("Dumartin")));
    EXPECT_EQ(c->ligneSelectedDansListe(), autre);

    // The close box cancels and ends the picker's level.
    c->showSheetPickPatronyme();
    p = picker(c);
    ASSERT_NE(p, nullptr);
    p->window()->close();
    // Closing through the window may take longer than one round of events, hence the wait of up to
    // two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker(c) == nullptr; }, 2000));
    // The level opened over the filter sheet must end with the close box as well, and not just
    // with the picker's own OK and Cancel.
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_EQ(c->ligneSelectedDansListe(), autre);

    // The whole choice goes with a cancelled sheet.
    c->cancelSheetPickOptionsFiltre();
    // The picker's OK wrote into the settings that the filter sheet is still editing, so they fall
    // under that sheet's backup: Cancel takes the surname back to 0 and unticks the limit clicked
    // at the start.
    EXPECT_EQ(c->mListePref()->filtreLimitationPatronymeCodeID(), 0);
    EXPECT_FALSE(c->mListePref()->isLimitationPatronyme());
}

TEST_F(KLListesFiltresLignesTest, TheLimitChoicesOfThePanesLimitTheRowsAsTheModelsRead)
{
    const QString ne = QString::number(naissance);
    const QString mort = QString::number(deces);
    KLListesController *c = evenements();
    // Both events must be listed before any limit is set, or their absence later would prove
    // nothing.
    ASSERT_TRUE(c->model()->lignes().description().contains(ne));
    ASSERT_TRUE(c->model()->lignes().description().contains(mort));
    // Clicks, and so reverses the box: the same call sets a limit and, in a later step, lifts it
    // again.
    const auto check = [&](KLListesController *w, const char *name) {
        auto *box = child<QCheckBox>(w, QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        box->click();
    };
    // The years 1800 to 1850: the birth of 1820, not the death of 1890.
    QStringList lignes = apres(c, [&] {
        check(c, "checkLimitationPeriode");
        child<QSpinBox>(c, QStringLiteral("fieldDateDebut"))->setValue(1800);
        child<QSpinBox>(c, QStringLiteral("fieldDateFin"))->setValue(1850);
    });
    EXPECT_TRUE(lignes.contains(ne));
    EXPECT_FALSE(lignes.contains(mort));
    // Births unticked: the death only, once the period is off.
    lignes = apres(c, [&] {
        // This second click lifts the period confirmed in the step before. The births start
        // ticked, so the single click on their box turns them off, and they stay off for the rest
        // of the test.
        check(c, "checkLimitationPeriode");
        check(c, "checkNaissances");
    });
    EXPECT_FALSE(lignes.contains(ne));
    EXPECT_TRUE(lignes.contains(mort));
    // Places whose department begins with "Rh": the death at Lyon; with "Yv", nothing left.
    lignes = apres(c, [&] {
        check(c, "checkLimitationLieu");
        // Index 2 compares the text with the department, so "Rh" finds Rhône.
        choisir(child<QComboBox>(c, QStringLiteral("popTypeLimitationLieu")), 2);
        QTest::keyClicks(child<QLineEdit>(c, QStringLiteral("fieldLimitationLieu")), QStringLiteral("Rh"));
    });
    // Rows made of digits alone are records; the filter leaves out the captions of groups.
    EXPECT_EQ(lignes.filter(QRegularExpression(QStringLiteral("^\\d+$"))), QStringList { mort });
    lignes = apres(c, [&] {
        auto *texte = child<QLineEdit>(c, QStringLiteral("fieldLimitationLieu"));
        // The confirmed "Rh" is still in the field, and typing without clearing it would give
        // "RhYv".
        texte->clear();
        QTest::keyClicks(texte, QStringLiteral("Yv"));
    });
    // "Yv" matches the department of Versailles, but the birth there is still left out by its type
    // and the death is at Lyon, so no record remains.
    EXPECT_TRUE(lignes.filter(QRegularExpression(QStringLiteral("^\\d+$"))).isEmpty());

    // Anniversaries of 3 May: the death; none of a person presumed living.
    KLListesController *a = deType(5);
    // Day index 2 is the 3rd, month index 4 is May, and precision 0 asks for that day alone.
    lignes = apres(a, [&] {
        choisir(child<QComboBox>(a, QStringLiteral("popDateJour")), 2);
        choisir(child<QComboBox>(a, QStringLiteral("popDateMois")), 4);
        choisir(child<QComboBox>(a, QStringLiteral("popPrecisionDate")), 0);
    });
    EXPECT_TRUE(lignes.contains(mort));
    // The date stays at 3 May. Jean has a recorded death, so he is not presumed living and his row
    // goes.
    lignes = apres(a, [&] { check(a, "checkVivants"); });
    EXPECT_FALSE(lignes.contains(mort));
}

} // namespace
