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
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Listes/ListeUnions/KLListeUnions.h"
#include "Listes/Modele/KLListeFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLScriptedServices.h"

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
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The individuals list with the filter panes and the presentation options
// of another kind, to show the panes of the kinds whose lists are not here.
class KLListePanesTest : public KLListeIndividus
{
public:
    KLListePanesTest(MyDocument *document, qint64 racine)
        : KLListeIndividus(document, racine)
    {
    }
    // Of the kind given; its settings then keep their defaults, as a preset
    // of another kind does not read.
    static std::unique_ptr<KLListePanesTest> make(
        MyDocument *document, QList<qint64> gauche, QList<qint64> droite, int typeOptions, int typeListe = 1)
    {
        auto liste = KLListe::create<KLListePanesTest>(document, 0);
        liste->setMArrayFiltresGauche(gauche);
        liste->setMArrayFiltresDroite(droite);
        liste->m_typeOptions = typeOptions;
        liste->m_typeListe = typeListe;
        return liste;
    }
    int typeOptions() const override { return m_typeOptions; }
    int typeListe() const override { return m_typeListe; }

private:
    int m_typeOptions = 1;
    int m_typeListe = 1;
};

struct Panes {
    const char *kind;
    QList<qint64> gauche;
    QList<qint64> droite;
    int typeOptions;
};
// The panes of the event, anniversary and quick lists.
const Panes kPanesEvenements[] = {
    { "events", { 100, 101, 103, 5, 106 }, { 1, 3, 102, 104 }, 1 },
    { "anniversaries", { 100, 105 }, { 102, 5, 107 }, 1 },
    { "quick", { 110, 101, 103, 5 }, { 1, 108, 109 }, 0 },
};

class KLListesFiltresTest : public KLListeFixture
{
protected:
    void TearDown() override
    {
        KLListesFiltres::setDateDuJour({});
        for (KLListesController *controller : controllers) {
            if (controller && !controller->isClosed())
                controller->close();
            delete controller;
        }
        controllers.clear();
        KLListeFixture::TearDown();
    }

    KLListesController *ouverte(std::unique_ptr<KLListe> liste, int typePreset = 1)
    {
        KLListesController *c = KLListesController::create(
            &doc(), std::move(liste), KLListePresets::urlPremierPresetIntegre(typePreset));
        controllers.append(c);
        QSignalSpy shown(c, &KLListesController::resultatsAffiches);
        c->showWindow();
        EXPECT_TRUE(shown.wait(10000));
        return c;
    }
    KLListesController *individus() { return ouverte(KLListe::create<KLListeIndividus>(&doc(), 0)); }
    template <typename T> static T *child(KLListesController *c, const QString &name)
    {
        QWidget *sheet = c->sheetPickOptionsFiltre();
        return sheet ? sheet->findChild<T *>(name) : nullptr;
    }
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
    KLListesPickPatronyme *picker(KLListesController *c)
    {
        return qobject_cast<KLListesPickPatronyme *>(c->sheetPickOptionsPatronyme());
    }

    KLScriptedAlertService alerts;
    QList<QPointer<KLListesController>> controllers;
};

TEST_F(KLListesFiltresTest, ThePanesAreInTheWindowModalFilterSheetNotInTheWindow)
{
    KLListesController *c = individus();
    QWidget *sheet = c->sheetPickOptionsFiltre();
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->findChild<QGroupBox *>(QStringLiteral("paneFiltre2")), nullptr);
    EXPECT_EQ(c->window()->centralWidget()->findChild<QGroupBox *>(QStringLiteral("paneFiltre2")), nullptr);
    EXPECT_TRUE(c->layout().tbOptions->isEnabled());
    EXPECT_FALSE(sheet->isVisible());

    c->layout().tbOptions->trigger();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(c->inSheetWindow());
    EXPECT_FALSE(c->layout().tableViewResultats->viewport()->updatesEnabled());
    c->cancelSheetPickOptionsFiltre();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(c->inSheetWindow());
    EXPECT_TRUE(c->layout().tableViewResultats->viewport()->updatesEnabled());
}

TEST_F(KLListesFiltresTest, FilterSheetCancelRestoresTheBackupWithoutSearchOkSearchesAndMarksModified)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 anne = personne(martin, QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    KLListesController *c = individus();
    ASSERT_EQ(c->model()->lignes().recordIds().size(), 2);
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);

    // Cancel: the settings and the controls as they were, no search.
    c->showSheetPickOptionsFiltre();
    choisir(child<QComboBox>(c, QStringLiteral("popFiltreSexe")), 2);
    auto *sosa = child<QCheckBox>(c, QStringLiteral("checkUniquementSosa"));
    ASSERT_NE(sosa, nullptr);
    sosa->click();
    EXPECT_EQ(c->mListePref()->filtreSexe(), 2);
    EXPECT_TRUE(c->mListePref()->filtreUniquementSosa());
    EXPECT_FALSE(c->isModifSinceLastSave());
    c->cancelSheetPickOptionsFiltre();
    EXPECT_EQ(c->mListePref()->filtreSexe(), 0);
    EXPECT_FALSE(c->mListePref()->filtreUniquementSosa());
    EXPECT_EQ(child<QComboBox>(c, QStringLiteral("popFiltreSexe"))->currentIndex(), 0);
    EXPECT_FALSE(sosa->isChecked());
    EXPECT_FALSE(c->isModifSinceLastSave());
    EXPECT_FALSE(shown.wait(600));

    // OK: a search with the filters taken again, the settings modified.
    c->showSheetPickOptionsFiltre();
    choisir(child<QComboBox>(c, QStringLiteral("popFiltreSexe")), 2);
    c->okSheetPickOptionsFiltre();
    EXPECT_FALSE(c->sheetPickOptionsFiltre()->isVisible());
    EXPECT_TRUE(c->isModifSinceLastSave());
    ASSERT_TRUE(shown.wait(10000));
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
    QList<QCheckBox *> checks = controles->findChildren<QCheckBox *>();
    ASSERT_FALSE(checks.isEmpty());
    QCheckBox *premier = checks.first();
    const bool avant = premier->isChecked();
    premier->click();
    EXPECT_FALSE(c->mListePref()->isEqual(*c->preferencesTemp()));
    c->cancelSheetPickOptionsFiltre();
    EXPECT_TRUE(c->mListePref()->isEqual(*c->preferencesTemp()));
    EXPECT_EQ(premier->isChecked(), avant);
}

TEST_F(KLListesFiltresTest, EveryPaneOfTheListKindsIsLaidOutInItsColumn)
{
    for (const Panes &panes : kPanesEvenements) {
        SCOPED_TRACE(panes.kind);
        KLListesController *c
            = ouverte(KLListePanesTest::make(&doc(), panes.gauche, panes.droite, panes.typeOptions));
        QWidget *sheet = c->sheetPickOptionsFiltre();
        ASSERT_NE(sheet, nullptr);
        const QList<std::pair<QWidget *, QList<qint64>>> colonnes
            = { { c->layout().vueGaucheFiltres, panes.gauche },
                  { c->layout().vueDroiteFiltres, panes.droite } };
        for (const auto &[vue, codes] : colonnes) {
            QList<qint64> vus;
            for (QGroupBox *box : vue->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly)) {
                vus << box->objectName().mid(QStringLiteral("paneFiltre").size()).toLongLong();
                // Each pane has its title and at least one control.
                EXPECT_FALSE(box->title().startsWith(QLatin1String("xxx")));
                EXPECT_FALSE(box->findChildren<QWidget *>().isEmpty()) << box->objectName().toStdString();
            }
            EXPECT_EQ(vus, codes);
        }
        c->close();
    }
}

TEST_F(KLListesFiltresTest, EachCheckBoxOfThePanesSetsItsOwnSetting)
{
    KLListesController *c = ouverte(
        KLListePanesTest::make(&doc(), { 100, 101, 103, 5, 106 }, { 3, 102, 104, 107, 108, 109 }, 1));
    using P = KLListePreferences;
    const std::pair<const char *, bool (P::*)() const> cases[] = {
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
        { "checkVivants", &P::isOnlyIndiSupposesVivants },
        { "checkVariantesNoms", &P::filtreGrouperVarianteNoms },
        { "checkVariantesLieux", &P::filtreGrouperVarianteLieux },
    };
    c->showSheetPickOptionsFiltre();
    for (const auto &[name, get] : cases) {
        SCOPED_TRACE(name);
        auto *check = child<QCheckBox>(c, QString::fromLatin1(name));
        ASSERT_NE(check, nullptr);
        const bool avant = (c->mListePref()->*get)();
        EXPECT_EQ(check->isChecked(), avant);
        check->click();
        EXPECT_EQ((c->mListePref()->*get)(), !avant);
        EXPECT_EQ(check->isChecked(), !avant);
    }
    // The place limit's field and text, enabled with their check box.
    auto *texte = child<QLineEdit>(c, QStringLiteral("fieldLimitationLieu"));
    ASSERT_NE(texte, nullptr);
    EXPECT_TRUE(texte->isEnabled());
    QTest::keyClicks(texte, QStringLiteral("Vers"));
    choisir(child<QComboBox>(c, QStringLiteral("popTypeLimitationLieu")), 2);
    EXPECT_EQ(c->mListePref()->filtreLimitationLieuCommencePar(), QStringLiteral("Vers"));
    EXPECT_EQ(c->mListePref()->filtreTypeLimitationLieu(), 2);
    child<QSpinBox>(c, QStringLiteral("fieldDateDebut"))->setValue(1850);
    EXPECT_EQ(c->mListePref()->filtreLimitationDateDebut(), 1850);
    c->cancelSheetPickOptionsFiltre();
    EXPECT_TRUE(texte->text().isEmpty());
    EXPECT_FALSE(texte->isEnabled());
    EXPECT_EQ(child<QSpinBox>(c, QStringLiteral("fieldDateDebut"))->value(), 1900);
    EXPECT_TRUE(c->mListePref()->isEqual(*c->preferencesTemp()));
}

TEST_F(KLListesFiltresTest, TheQuickListHasNoPresentationSheetNorItsConfidentialAndAgeParameters)
{
    KLListesController *c = ouverte(KLListePanesTest::make(&doc(), { 110, 101, 103, 5 }, { 1, 108, 109 }, 0));
    EXPECT_EQ(c->sheetPickOptionsPresentationIndividu(), nullptr);
    EXPECT_FALSE(c->layout().toolbar->actions().contains(c->layout().tbMiseEnForme));
    EXPECT_FALSE(c->layout().menuOptionPresentation->isVisible());
    c->layout().tbMiseEnForme->trigger();
    EXPECT_FALSE(c->inSheetWindow());

    KLListesController *individus = this->individus();
    ASSERT_NE(individus->sheetPickOptionsPresentationIndividu(), nullptr);
    EXPECT_TRUE(individus->layout().toolbar->actions().contains(individus->layout().tbMiseEnForme));
    EXPECT_TRUE(individus->layout().menuOptionPresentation->isVisible());
}

TEST_F(KLListesFiltresTest, TheQuickListGroupingShowsItsPlaceLevelAndHidesThePeopleFilterParameters)
{
    KLListesController *c
        = ouverte(KLListePanesTest::make(&doc(), { 110, 101, 103, 5 }, { 1, 108, 109 }, 0, 7));
    auto *pane = child<QGroupBox>(c, QStringLiteral("paneFiltre110"));
    ASSERT_NE(pane, nullptr);
    auto *form = qobject_cast<QFormLayout *>(pane->layout());
    QComboBox *lieu = pane->findChild<QComboBox *>(QStringLiteral("popGroupementLieu"));
    ASSERT_NE(lieu, nullptr);
    c->showSheetPickOptionsFiltre();
    // By place (with its level), by town, by surname, none.
    for (const int groupement : { 0, 1, 2, 3, 0 }) {
        choisir(pane->findChild<QComboBox *>(QStringLiteral("popGroupageEclairType")), groupement);
        EXPECT_EQ(c->mListePref()->filtreEclairGroupement(), std::optional<qint64>(groupement));
        EXPECT_EQ(form->isRowVisible(lieu), groupement == 0) << groupement;
    }
    EXPECT_EQ(lieu->count(), 3);
    auto *people = child<QGroupBox>(c, QStringLiteral("paneFiltre1"));
    ASSERT_NE(people, nullptr);
    for (QWidget *w : people->findChildren<QComboBox *>())
        EXPECT_TRUE(w->isHidden());
    for (QWidget *w : people->findChildren<QSpinBox *>())
        EXPECT_TRUE(w->isHidden());
    c->cancelSheetPickOptionsFiltre();
    EXPECT_EQ(c->mListePref()->filtreEclairGroupement(), std::optional<qint64>(0));
}

TEST_F(KLListesFiltresTest, TheGenerationsPaneTellsWhatItCountsForAncestorsAndDescendants)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 jean = personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    struct Case {
        std::unique_ptr<KLListe> liste;
        int typePreset;
        QString tip;
    };
    Case cases[] = {
        { KLListe::create<KLListeAscendance>(&doc(), jean), 2, loc("KLLOC_TOOLTIP_GENERATION_ASC") },
        { KLListe::create<KLListeDescendance>(&doc(), jean), 3, loc("KLLOC_TOOLTIP_GENERATION_DESC") },
    };
    for (Case &cas : cases) {
        KLListesController *c = ouverte(std::move(cas.liste), cas.typePreset);
        auto *spin = child<QSpinBox>(c, QStringLiteral("fieldNombreGenerations"));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->toolTip(), cas.tip);
        EXPECT_EQ(spin->value(), c->mListePref()->filtreNombreGenerations());
        c->showSheetPickOptionsFiltre();
        spin->setValue(3);
        EXPECT_EQ(c->mListePref()->filtreNombreGenerations(), 3);
        c->cancelSheetPickOptionsFiltre();
        EXPECT_NE(c->mListePref()->filtreNombreGenerations(), 3);
        c->close();
    }
}

TEST_F(KLListesFiltresTest, GroupingSubOptionsShowOnlyForTheirGrouping)
{
    KLListesController *c = ouverte(KLListePanesTest::make(&doc(), { 100 }, { 200 }, 1));
    auto *pane = child<QGroupBox>(c, QStringLiteral("paneFiltre100"));
    ASSERT_NE(pane, nullptr);
    auto *form = qobject_cast<QFormLayout *>(pane->layout());
    ASSERT_NE(form, nullptr);
    QComboBox *lieu = pane->findChild<QComboBox *>(QStringLiteral("popGroupementLieu"));
    QComboBox *date = pane->findChild<QComboBox *>(QStringLiteral("popGroupementDate"));
    ASSERT_NE(lieu, nullptr);
    ASSERT_NE(date, nullptr);
    c->showSheetPickOptionsFiltre();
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
    choisir(lieu, 2);
    EXPECT_EQ(c->mListePref()->filtreGroupementLieu(), 2);
    c->okSheetPickOptionsFiltre();
    EXPECT_TRUE(c->isModifSinceLastSave());
}

TEST_F(KLListesFiltresTest, TodayButtonSetsTheAnniversaryDayAndMonthFromTheInjectedToday)
{
    KLListesFiltres::setDateDuJour([] { return QDate(2024, 2, 29); });
    KLListesController *c = ouverte(KLListePanesTest::make(&doc(), { 100, 105 }, { 102, 5, 107 }, 1));
    c->showSheetPickOptionsFiltre();
    auto *bouton = child<QPushButton>(c, QStringLiteral("btnDateDuJour"));
    ASSERT_NE(bouton, nullptr);
    bouton->click();
    EXPECT_EQ(c->mListePref()->filtreDateJour(), 28);
    EXPECT_EQ(c->mListePref()->filtreDateMois(), 1);
    EXPECT_EQ(child<QComboBox>(c, QStringLiteral("popDateJour"))->currentText(), QStringLiteral("29"));
    EXPECT_EQ(child<QComboBox>(c, QStringLiteral("popDateMois"))->currentIndex(), 1);
    c->okSheetPickOptionsFiltre();
    EXPECT_TRUE(c->isModifSinceLastSave());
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
    EXPECT_EQ(
        c->model()->index(jean, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::darkYellow));
    EXPECT_TRUE(c->isModifSinceLastSave());
    EXPECT_FALSE(c->liste()->isRechercheEnCours());
    EXPECT_EQ(c->panelSpinningHUD(), nullptr);
    EXPECT_FALSE(c->inSheetWindow());
}

TEST_F(KLListesFiltresTest, SurnamePickerModesEscapedWildcardsAndTheRememberedRow)
{
    const QStringList noms { QStringLiteral("Martin"), QStringLiteral("Martinez"), QStringLiteral("Le Marec"),
        QStringLiteral("Dumartin"), QStringLiteral("Cent%"), QStringLiteral("A_B"), QStringLiteral("AXB") };
    QHash<QString, qint64> ids;
    for (const QString &n : noms)
        ids.insert(n, nom(n));
    KLListesController *c = ouverte(KLListePanesTest::make(&doc(), { 100 }, { 104 }, 1));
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
    for (const QString &n : noms)
        EXPECT_TRUE(tous.contains(n.toUpper()) || tous.contains(n)) << n.toStdString();

    const auto trouve = [&](const QString &texte) {
        p->searchFieldPatronyme()->setText(texte);
        QList<qint64> found;
        for (const qint64 id : p->arrayPickPatronyme())
            if (std::find(ids.cbegin(), ids.cend(), id) != ids.cend())
                found << id;
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto les = [&](std::initializer_list<const char *> which) {
        QList<qint64> out;
        for (const char *n : which)
            out << ids.value(QString::fromUtf8(n));
        std::sort(out.begin(), out.end());
        return out;
    };
    // Begins with: a word of the surname begins with the text, accents and case aside.
    EXPECT_EQ(trouve(QStringLiteral("mar")), les({ "Martin", "Martinez", "Le Marec" }));
    EXPECT_EQ(trouve(QStringLiteral("%")), les({}));
    // Contains.
    p->searchFieldMenuPatronyme(1);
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
    const int row = int(p->arrayPickPatronyme().indexOf(ids.value(QStringLiteral("Martinez"))));
    ASSERT_GT(row, 0);
    p->tableViewListePatronyme()->setCurrentRow(row);
    const QString texte = p->tableViewListePatronyme()->item(row)->text();
    p->endSheetPickPatronyme();
    QCoreApplication::processEvents();
    EXPECT_EQ(picker(c), nullptr);
    EXPECT_EQ(c->mListePref()->filtreLimitationPatronymeCodeID(), ids.value(QStringLiteral("Martinez")));
    EXPECT_EQ(c->mListePref()->filtreLimitationPatronymeStr(), texte);
    EXPECT_EQ(child<QLabel>(c, QStringLiteral("txtLimitationPatronyme"))->text(), texte);
    EXPECT_EQ(c->ligneSelectedDansListe(), row);
    EXPECT_FALSE(c->searchPatronymeBeginsWith());

    // Opened again: every surname, the row chosen last selected, the mode kept; Cancel changes nothing.
    c->showSheetPickPatronyme();
    p = picker(c);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->searchFieldPatronyme()->text().isEmpty());
    EXPECT_EQ(lignes(p), tous);
    EXPECT_EQ(p->tableViewListePatronyme()->currentRow(), row);
    EXPECT_FALSE(p->searchPatronymeBeginsWith());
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
    emit p->tableViewListePatronyme()->itemDoubleClicked(p->tableViewListePatronyme()->item(autre));
    QCoreApplication::processEvents();
    EXPECT_EQ(c->mListePref()->filtreLimitationPatronymeCodeID(), ids.value(QStringLiteral("Dumartin")));
    EXPECT_EQ(c->ligneSelectedDansListe(), autre);

    // The close box cancels and ends the picker's level.
    c->showSheetPickPatronyme();
    p = picker(c);
    ASSERT_NE(p, nullptr);
    p->window()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker(c) == nullptr; }, 2000));
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_EQ(c->ligneSelectedDansListe(), autre);

    // The whole choice goes with a cancelled sheet.
    c->cancelSheetPickOptionsFiltre();
    EXPECT_EQ(c->mListePref()->filtreLimitationPatronymeCodeID(), 0);
    EXPECT_FALSE(c->mListePref()->isLimitationPatronyme());
}

} // namespace
