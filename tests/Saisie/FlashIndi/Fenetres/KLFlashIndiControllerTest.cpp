// The person panel of the quick entry driven through its widgets: typed
// fields read back as values, the sex lock and the sex from the first names,
// the usual first name, the layouts by display options, the drops on the
// event zones and a citation's source dialog over the quick entry.
#include "Saisie/FlashIndi/Fenetres/KLFlashIndiController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Dates/CV5DateTestSupport.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/CreationRapide/KLFlashIndiValues.h"
#include "Saisie/FlashIndi/KLFlashIndiFixture.h"
#include "Saisie/Sources/Fenetres/KLCitationDialogChecks.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace
{

// Role, options and union date are set by the test, and the callbacks are counted or listed. The
// completion and window controllers are null, so the panel has to work without them.
class FakeOwner : public KLFlashIndiOwner
{
public:
    int typeIndi() const override { return role; }
    QVariantMap dicOptionsAffichage() const override { return options; }
    KLListeCompletionController *completionsController() const override { return nullptr; }
    KLWindowController *windowController() const override { return nullptr; }
    QWidget *unionTextFieldDate() const override { return unionDate; }
    void didChangeDate() override { ++datesChanged; }
    void enableControls() override { ++enables; }
    void miseAJourSources(qint64 sourceID) override { refreshed << sourceID; }

    int role = 0;
    QVariantMap options;
    QWidget *unionDate = nullptr;
    int datesChanged = 0;
    int enables = 0;
    QList<qint64> refreshed;
};

// Options are keyed by their number in decimal text: { 20, 21 } gives "20" and "21", both true. An
// option that is off is simply absent from the map.
QVariantMap optionsOn(std::initializer_list<int> on)
{
    QVariantMap map;
    for (int option : on)
        map.insert(QString::number(option), true);
    return map;
}

QVariantMap allOptions()
{
    QVariantMap map;
    for (int option = 0; option <= 26; ++option)
        map.insert(QString::number(option), true);
    return map;
}

class KLFlashIndiControllerTest : public KLFlashIndiFixture
{
protected:
    // The panel is invalidated while its widgets still exist. The window then goes and takes the
    // view with it, and the controller comes last. The pointer may be null, as some tests drop
    // their panel themselves.
    void TearDown() override
    {
        if (panel)
            panel->invalidate();
        host.reset();
        panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLFlashIndiFixture::TearDown();
    }
    // Can be called again within a test, but the old panel must be invalidated first: the new
    // window replaces the old one, along with the old view, before the old controller is
    // destroyed.
    KLFlashIndiController &make(int role = 0, const QVariantMap &options = {})
    {
        // Set before the controller is built, because it gets both through the owner and not as
        // arguments.
        owner.role = role;
        owner.options = options;
        host = std::make_unique<KLWindow>();
        host->resize(560, 700);
        auto *central = new QWidget(host.get());
        host->setCentralWidget(central);
        auto *layout = new QVBoxLayout(central);
        unionDate = new QLineEdit(central);
        unionDate->setObjectName(QStringLiteral("unionDate"));
        // Only roles 10 and 12 have a union date. With it the tab order runs on to that field;
        // with null it returns to the surname.
        owner.unionDate = role == 10 || role == 12 ? unionDate : nullptr;
        panel = std::make_unique<KLFlashIndiController>(&owner, &doc());
        layout->addWidget(panel->view());
        layout->addWidget(unionDate);
        // isVisible() is false for anything inside a hidden window, so the row checks mean nothing
        // until the host is shown.
        host->show();
        panel->positionneVues();
        return *panel;
    }
    // Types key by key as a user does, then emits the end of editing by hand, which a line edit
    // otherwise does on Return or on losing the focus. Keys add to the text already there, so a
    // test that retypes clears the field first.
    static void type(KLTextField *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
        emit field->editingFinished();
    }
    // The object names of the key-view chain from the field, as many as given.
    QStringList chainFrom(KLTextField *first, qsizetype count)
    {
        QStringList names;
        QWidget *w = first;
        for (qsizetype i = 0; i < count && w; ++i) {
            names << w->objectName();
            // The union date is a plain QLineEdit, so the cast fails there and the walk ends. In
            // an order that loops, the walk goes on until the count is reached.
            auto *field = qobject_cast<KLTextField *>(w);
            w = field ? panel->nextKeyView(field) : nullptr;
        }
        return names;
    }
    // Positions are taken in the window's coordinates, so that widgets with different parents can
    // be compared.
    QRect geometryIn(QWidget *w) { return QRect(w->mapTo(host.get(), QPoint(0, 0)), w->size()); }
    // Returns whether the panel would take the drop, and carries it out only when asked to and
    // when it was accepted. The position is in the main view's coordinates because that view
    // receives the event.
    bool dropAt(QWidget *row, const char *type, qint64 codeID, bool perform = false)
    {
        // Under the block's band, inside the block.
        const QPoint at = row->mapTo(panel->vuePrincipale(), QPoint(row->width() / 2, row->height() - 4));
        // The event only points to the data and does not own it, so it has to stay alive through
        // both calls.
        auto data = drag(type, codeID);
        QDropEvent event(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        const bool taken = panel->validateDropOnView(panel->vuePrincipale(), &event) == Qt::CopyAction;
        if (taken && perform)
            panel->didDropOnView(panel->vuePrincipale(), &event);
        return taken;
    }

    FakeOwner owner;
    std::unique_ptr<KLWindow> host;
    // Belongs to the window's central widget, so it is valid only as long as that window; make()
    // renews it.
    QLineEdit *unionDate = nullptr;
    std::unique_ptr<KLFlashIndiController> panel;
};

// Fills the panel as a user would, then checks the three places where the entries come out: the
// signals for the filters, the widgets, and values().
TEST_F(KLFlashIndiControllerTest, TypedFieldsAreReadBackAsValues)
{
    // Stays in scope for the whole test, so that the typed dates are read in English.
    CV5DateContexte english(1, QStringLiteral("en"));
    KLFlashIndiController &p = make(0, allOptions());
    // The second argument tells a keystroke (false) from the end of editing (true).
    QSignalSpy noms(&p, &KLFlashIndiController::changeFiltreNom);
    QSignalSpy sexes(&p, &KLFlashIndiController::changeFiltreSexe);
    // A snapshot of the stored first names, compared after typing to show that the entry alone
    // writes none.
    const QString prenomsBefore = prenomsRows();
    type(p.textFieldNom(), QStringLiteral("Durand"));
    type(p.textFieldPrefixe(), QStringLiteral("de"));
    // The extra spaces are deliberate: the ends are trimmed and inner runs become one space, in
    // the field as in the values.
    type(p.textFieldPrenoms(), QStringLiteral("  Marie   Zephyrine "));
    type(p.textFieldSurnom(), QStringLiteral("Mimi"));
    type(p.textFieldProfession(), QStringLiteral("  tisserande   de lin "));
    type(p.textFieldTitre(), QStringLiteral("Dame"));
    type(p.textFieldNumeroUtilisateur(), QStringLiteral("A12"));
    type(p.textFieldNaisDate(), QStringLiteral("14/7/1789"));
    type(p.textFieldNaisHeure(), QStringLiteral("10:30"));
    type(p.textFieldDecesDate(), QStringLiteral("1850"));
    type(p.textFieldDecesAge(), QStringLiteral("60"));
    type(p.textFieldDecesCause(), QStringLiteral("fievre"));
    p.btnSecondaire()->click();
    // setCurrentIndex does not emit activated, as a choice by the user would. The filiation and
    // the death type still come out right in values().
    p.popFiliation()->setCurrentIndex(2);
    p.popTypeDeces()->setCurrentIndex(1);

    // The surname filter follows each keystroke, then the end of editing.
    ASSERT_FALSE(noms.isEmpty());
    EXPECT_EQ(noms.last().at(0).toString(), QStringLiteral("Durand"));
    EXPECT_TRUE(noms.last().at(1).toBool());
    // The first name gives the sex; no first name is added before creation.
    EXPECT_EQ(p.textFieldSexe()->text(), KLIndividu::stringBySexe(KLIndividu::kSexeFeminin));
    EXPECT_EQ(sexes.last().at(0).toLongLong(), KLIndividu::kSexeFeminin);
    EXPECT_EQ(prenomsRows(), prenomsBefore);
    EXPECT_EQ(p.textFieldPrenoms()->text(), QStringLiteral("Marie Zephyrine"));
    EXPECT_TRUE(p.textFieldNaisHeure()->isEnabled());
    EXPECT_FALSE(p.labelNaisDayOfWeek()->text().isEmpty());
    // One call for each of the two typed dates at least. The bound is a minimum because a field
    // may report its end of editing again when it loses the focus.
    EXPECT_GE(owner.datesChanged, 2);

    const KLFlashIndiValues v = p.values();
    EXPECT_EQ(v.personne.nom, QStringLiteral("Durand"));
    EXPECT_EQ(v.personne.prenoms, QStringLiteral("Marie Zephyrine"));
    EXPECT_EQ(v.personne.sexe, KLIndividu::kSexeFeminin);
    EXPECT_EQ(v.personne.profession, QStringLiteral("tisserande de lin"));
    EXPECT_TRUE(v.personne.secondaire);
    EXPECT_FALSE(v.personne.marque);
    EXPECT_EQ(v.prefixe, QStringLiteral("de"));
    EXPECT_EQ(v.surnom, QStringLiteral("Mimi"));
    EXPECT_EQ(v.titre, QStringLiteral("Dame"));
    EXPECT_EQ(v.numeroUtilisateur, QStringLiteral("A12"));
    EXPECT_EQ(v.filiation, 2);
    EXPECT_EQ(v.naissance.date, QStringLiteral("14/7/1789"));
    EXPECT_EQ(v.naissance.heure, QStringLiteral("10:30"));
    EXPECT_EQ(v.naissance.typeEvent, KLEvenement::kNaissance);
    EXPECT_EQ(v.deces.typeEvent, KLEvenement::kInhumation);
    EXPECT_EQ(v.deces.ageSurActe, QStringLiteral("60"));
    EXPECT_EQ(v.deces.cause, QStringLiteral("fievre"));
    EXPECT_EQ(v.mediaOwner, -1);
    // "Durand Marie " is 13 characters with its last space; what follows in the text is not
    // checked.
    EXPECT_EQ(p.strInfosOwner().left(13), QStringLiteral("Durand Marie "));
}

TEST_F(KLFlashIndiControllerTest, TheWeekdayOfADateTypedInFrenchIsTheDaysOwn)
{
    CV5DateContexte francais(1, QStringLiteral("fr"));
    KLFlashIndiController &p = make();
    // 14 July 1789 was a Tuesday, and the label puts the day in brackets.
    type(p.textFieldDecesDate(), QStringLiteral("14 juillet 1789"));
    EXPECT_EQ(p.labelDecesDayOfWeek()->text(), QStringLiteral("(mardi)"));
    // A date enables the time field, but with no options set that field is hidden, and then its
    // state does not matter.
    EXPECT_TRUE(p.textFieldDecesHeure()->isEnabled() || !p.textFieldDecesHeure()->isVisible());
    p.textFieldDecesDate()->clear();
    // clear() does not end the editing, so the signal is sent by hand for the panel to see the
    // empty date. The weekday then goes and the time is disabled again.
    emit p.textFieldDecesDate()->editingFinished();
    EXPECT_TRUE(p.labelDecesDayOfWeek()->text().isEmpty());
    EXPECT_FALSE(p.textFieldDecesHeure()->isEnabled());
}

// Runs the same steps for four roles: lock, type a first name that argues for another sex, unlock,
// type again. The lock sets the role's own sex, whatever the field had before.
TEST_F(KLFlashIndiControllerTest, TheLockRestoresTheRolesSexAndKeepsTheFirstNamesFromChangingIt)
{
    struct Case {
        int role;
        qint64 expected;
    };
    const Case cases[] = { { 2, KLIndividu::kSexeMasculin }, { 5, KLIndividu::kSexeFeminin },
        // The centre person is unknown here: a spouse is a man.
        { 10, KLIndividu::kSexeMasculin }, { 12, KLIndividu::kSexeIndetermine } };
    for (const Case &c : cases) {
        KLFlashIndiController &p = make(c.role);
        p.btnLockSexe()->show();
        p.btnLockSexe()->click();
        ASSERT_TRUE(p.btnLockSexe()->isChecked());
        EXPECT_FALSE(p.textFieldSexe()->isEnabled()) << c.role;
        EXPECT_EQ(p.sexe(), c.expected) << c.role;
        // The name always contradicts the expected sex, so a lock that let it through would show.
        // "Marie" is typed where a man is expected, "Jean" for the woman and for the undetermined
        // sex.
        type(p.textFieldPrenoms(),
            c.expected == KLIndividu::kSexeMasculin ? QStringLiteral("Marie") : QStringLiteral("Jean"));
        EXPECT_EQ(p.sexe(), c.expected) << "locked, role " << c.role;
        // Unlocked, the sex field takes the focus and the names decide again.
        p.btnLockSexe()->click();
        EXPECT_TRUE(p.textFieldSexe()->isEnabled());
        p.textFieldPrenoms()->clear();
        type(p.textFieldPrenoms(), QStringLiteral("Marie Anne"));
        EXPECT_EQ(p.sexe(), KLIndividu::kSexeFeminin) << "unlocked, role " << c.role;
        // The next round builds a new window, so this panel has to let go of the current one
        // first.
        panel->invalidate();
        panel.reset();
    }
}

TEST_F(KLFlashIndiControllerTest, TheUsualFirstNameIsMarkedInTheTextWithoutAddingNames)
{
    KLFlashIndiController &p = make();
    const QString before = prenomsRows();
    type(p.textFieldPrenoms(), QStringLiteral("Jean Aglae Pierre"));
    // -1 stands for no choice and leaves the text as it is.
    p.didSelectPrenomUsuel(-1);
    EXPECT_EQ(p.textFieldPrenoms()->text(), QStringLiteral("Jean Aglae Pierre"));
    // The index counts from zero, so 1 marks "Aglae". The quotes are part of the text itself and
    // come back in values().
    p.didSelectPrenomUsuel(1);
    EXPECT_EQ(p.textFieldPrenoms()->text(), QStringLiteral("Jean \"Aglae\" Pierre"));
    EXPECT_EQ(p.values().personne.prenoms, QStringLiteral("Jean \"Aglae\" Pierre"));
    EXPECT_EQ(prenomsRows(), before);
}

// Compares the shortest layout, with no options, to the longest, with all of them and a union date
// after the panel's own fields.
TEST_F(KLFlashIndiControllerTest, TheTabOrderFollowsTheShownRows)
{
    {
        KLFlashIndiController &p = make(0);
        // Seven fields are shown, so the eighth name is the first one again and proves the loop.
        EXPECT_EQ(chainFrom(p.textFieldNom(), 8),
            QStringList({ "textFieldNom", "textFieldPrenoms", "textFieldSexe", "textFieldNaisDate",
                "textFieldNaisLieu", "textFieldDecesDate", "textFieldDecesLieu", "textFieldNom" }));
        EXPECT_FALSE(p.rowView(QStringLiteral("vuePrefixe"))->isVisible());
        EXPECT_FALSE(p.rowView(QStringLiteral("vueNaissanceTemoins"))->isVisible());
        EXPECT_TRUE(p.rowView(QStringLiteral("vueMedias"))->isVisible());
        // Needed before the second make(), which destroys the window holding this panel's view.
        panel->invalidate();
    }
    KLFlashIndiController &p = make(10, allOptions());
    EXPECT_EQ(chainFrom(p.textFieldNom(), 20),
        QStringList({ "textFieldNom", "textFieldPrefixe", "textFieldSuffixe", "textFieldPrenoms",
            "textFieldSurnom", "textFieldSexe", "textFieldProfession", "textFieldTitre",
            "textFieldNumeroUtilisateur", "textFieldNaisDate", "textFieldNaisHeure", "textFieldNaisLieu",
            "textFieldNaisSubdivision", "textFieldDecesDate", "textFieldDecesHeure", "textFieldDecesAge",
            "textFieldDecesLieu", "textFieldDecesSubdivision", "textFieldDecesCause", "unionDate" }));
    // Nineteen and not twenty: the union date follows the last field in the chain but is not one
    // of the panel's own tab stops.
    EXPECT_EQ(p.arrayTabulations().size(), 19);
    // Tab and Backtab follow the chain.
    QTest::keyClick(p.textFieldDecesCause(), Qt::Key_Tab);
    // focusWidget() is used rather than hasFocus(), as it also answers when the window is not
    // active.
    EXPECT_EQ(host->focusWidget(), unionDate);
    // Going back from the surname leads to the panel's last field and not to the union date,
    // although Tab reaches the union date from there.
    QTest::keyClick(p.textFieldNom(), Qt::Key_Backtab);
    EXPECT_EQ(host->focusWidget(), p.textFieldDecesCause());
    EXPECT_TRUE(p.rowView(QStringLiteral("vueNaissanceTemoins"))->isVisible());
}

// The row is hidden with its option off, yet a witness in the list brings it up. Removing the last
// witness hides it again and gives the height back exactly.
TEST_F(KLFlashIndiControllerTest, AWitnessShowsItsListWithTheOptionOffAndAnEmptyListGoes)
{
    KLFlashIndiController &p = make();
    QWidget *row = p.rowView(QStringLiteral("vueDecesTemoins"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->isVisible());
    const double before = p.hauteurNecessaire();
    KLLienIndividu lien(&doc());
    lien.setXrefDestination(marie);
    lien.setTypeLienIndividu(KLLienIndividu::kTemoin);
    // The list is filled before the callback, and emptied before the one for removal, so the panel
    // finds it in its new state when it decides whether to show the row.
    p.decesTemoinsController()->setArrTemoins({ lien });
    p.didChooseNewTemoin(lien);
    EXPECT_TRUE(row->isVisible());
    EXPECT_GT(p.hauteurNecessaire(), before);
    EXPECT_GE(owner.enables, 1);
    p.decesTemoinsController()->setArrTemoins({});
    p.removeTemoin(lien);
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(p.hauteurNecessaire(), before);
}

// Option 20 shows the times of both events and option 21 the age at death. The date field takes
// over whatever room the hidden ones leave.
TEST_F(KLFlashIndiControllerTest, TheTimeAndAgeLeaveTheirRoomToTheDeathDate)
{
    struct Case {
        QVariantMap options;
        bool heure;
        bool age;
    };
    // The case with both shown must stay first and the one with neither last, since the width
    // measured in the first is what the last is compared with.
    const Case cases[] = { { optionsOn({ 20, 21 }), true, true }, { optionsOn({ 21 }), false, true },
        { optionsOn({ 20 }), true, false }, { optionsOn({}), false, false } };
    int widthBoth = 0;
    for (const Case &c : cases) {
        KLFlashIndiController &p = make(0, c.options);
        // Lets the layout settle before any geometry is read.
        QCoreApplication::processEvents();
        QWidget *date = p.textFieldDecesDate();
        // The parent is taken because it is the whole cell that appears, goes and takes up room,
        // not just the field.
        QWidget *heure = p.textFieldDecesHeure()->parentWidget();
        QWidget *age = p.textFieldDecesAge()->parentWidget();
        EXPECT_EQ(heure->isVisible(), c.heure);
        EXPECT_EQ(age->isVisible(), c.age);
        EXPECT_EQ(p.textFieldNaisHeure()->isVisible(), c.heure);
        const QRect d = geometryIn(date);
        if (c.heure) {
            EXPECT_LT(d.right(), geometryIn(heure).left());
        }
        if (c.age) {
            EXPECT_LT(d.right(), geometryIn(age).left());
        }
        if (c.heure && c.age) {
            EXPECT_LT(geometryIn(heure).right(), geometryIn(age).left());
            widthBoth = d.width();
        } else if (!c.heure && !c.age) {
            // The date reaches over the room of both.
            EXPECT_GT(d.width(), widthBoth);
        }
        panel->invalidate();
        panel.reset();
    }
}

TEST_F(KLFlashIndiControllerTest, DropsOnTheZonesNeedASurnameAndTakeRecordsOfThisFile)
{
    KLFlashIndiController &p = make();
    QWidget *naissance = p.rowView(QStringLiteral("vueNaissance"));
    QWidget *deces = p.rowView(QStringLiteral("vueDeces"));
    // Refused only because the surname is empty: the same drop is accepted two lines further on,
    // once a name is typed.
    EXPECT_FALSE(dropAt(deces, "KLDragFavori", marie));
    type(p.textFieldNom(), QStringLiteral("Durand"));
    EXPECT_TRUE(dropAt(deces, "KLDragFavori", marie));
    // The surname does not open the zone to everything; this kind of drag is still refused.
    EXPECT_FALSE(dropAt(deces, "KLDragCaseNoyau", marie));
    // The identity rows are outside both zones.
    EXPECT_FALSE(dropAt(p.rowView(QStringLiteral("vueSexe")), "KLDragPaletteLieux", lieu));

    // The place goes to the zone under the pointer only: the birth gets its code, town and full
    // text, while the death stays at 0.
    ASSERT_TRUE(dropAt(naissance, "KLDragPaletteLieux", lieu, true));
    EXPECT_EQ(p.idLieuNaissance(), lieu);
    EXPECT_EQ(p.idLieuDeces(), 0);
    EXPECT_EQ(p.textFieldNaisLieu()->text(), QStringLiteral("Brest"));
    EXPECT_FALSE(p.textFieldNaisLieuComplet()->text().isEmpty());
    EXPECT_EQ(p.values().naissance.idLieu, lieu);
    // Typing over the town drops the chosen place.
    p.textFieldNaisLieu()->setFocus();
    // A real key press, since it is the user's typing that separates the text from the chosen
    // record. The code returns to 0 although most of the town's name is still there.
    QTest::keyClick(p.textFieldNaisLieu(), Qt::Key_X);
    EXPECT_EQ(p.idLieuNaissance(), 0);

    // The source joins the death's list alone, and its row appears without any option set.
    ASSERT_TRUE(dropAt(deces, "KLDragPaletteSources", source, true));
    EXPECT_EQ(p.decesSourcesController()->arrSources().size(), 1);
    EXPECT_TRUE(p.naissanceSourcesController()->arrSources().isEmpty());
    EXPECT_TRUE(p.rowView(QStringLiteral("vueDecesSource"))->isVisible());
}

TEST_F(KLFlashIndiControllerTest, TheTypePopUpsGiveTheWitnessListsTheirEvent)
{
    KLFlashIndiController &p = make();
    // A user's choice both changes the index and emits activated. Setting the index from code does
    // only the first, so the signal is added by hand.
    const auto choose = [](QComboBox *popUp, int index) {
        popUp->setCurrentIndex(index);
        emit popUp->activated(index);
    };
    EXPECT_EQ(p.naissanceTemoinsController()->currentEvent()->eventType(), KLEvenement::kNaissance);
    choose(p.popTypeNaissance(), 1);
    EXPECT_EQ(p.naissanceTemoinsController()->currentEvent()->eventType(), KLEvenement::kBapteme);
    EXPECT_EQ(p.values().naissance.typeEvent, KLEvenement::kBapteme);
    // Goes back to the first item to show that the event follows every change, not only the first
    // one.
    choose(p.popTypeNaissance(), 0);
    EXPECT_EQ(p.naissanceTemoinsController()->currentEvent()->eventType(), KLEvenement::kNaissance);
    // Each pop-up remembers its own item: the death's first choice counts.
    choose(p.popSignature(), 1);
    choose(p.popTypeDeces(), 1);
    EXPECT_EQ(p.decesTemoinsController()->currentEvent()->eventType(), KLEvenement::kInhumation);
    // The choice made for the death must not reach the birth's witnesses.
    EXPECT_EQ(p.naissanceTemoinsController()->currentEvent()->eventType(), KLEvenement::kNaissance);
}

// Fills the panel from a map, as it is done when the quick entry opens with known values, and
// checks that they end as typed ones would: cleaned names, a filter signal, a sex and a place.
TEST_F(KLFlashIndiControllerTest, InitialValuesFillTheFields)
{
    KLFlashIndiController &p = make();
    QSignalSpy prenoms(&p, &KLFlashIndiController::changeFiltrePrenom);
    // The value types differ by key: the sex is its letter, the place the code of its record, the
    // date a text and the secondary mark a boolean.
    p.changeFieldsFromSaisieZOZ({ { QStringLiteral("nom"), QStringLiteral("Martin") },
        { QStringLiteral("prenoms"), QStringLiteral(" Paul  Louis ") },
        { QStringLiteral("sexe"), KLIndividu::stringBySexe(KLIndividu::kSexeMasculin) },
        { QStringLiteral("dateNaissance"), QStringLiteral("1 JAN 1900") },
        { QStringLiteral("lieuDeces"), lieu }, { QStringLiteral("secondaire"), true } });
    EXPECT_EQ(p.textFieldNom()->text(), QStringLiteral("Martin"));
    EXPECT_EQ(p.textFieldPrenoms()->text(), QStringLiteral("Paul Louis"));
    EXPECT_EQ(prenoms.last().at(0).toString(), QStringLiteral("Paul Louis"));
    EXPECT_EQ(p.sexe(), KLIndividu::kSexeMasculin);
    // Only checked for being there, as the way the date is shown depends on the language and none
    // is fixed in this test.
    EXPECT_FALSE(p.textFieldNaisDate()->text().isEmpty());
    EXPECT_EQ(p.idLieuDeces(), lieu);
    EXPECT_EQ(p.textFieldDecesLieu()->text(), QStringLiteral("Brest"));
    EXPECT_TRUE(p.btnSecondaire()->isChecked());
    EXPECT_TRUE(p.naissanceTemoinsController()->allowAddTemoin());
}

// The sex is worked out from the first names only when their text has changed, so a correction by
// the user is not undone by passing through the field.
TEST_F(KLFlashIndiControllerTest, FirstNamesLeftAsTheyWereKeepTheSexTheUserChose)
{
    KLFlashIndiController &p = make();
    type(p.textFieldPrenoms(), QStringLiteral("Marie"));
    ASSERT_EQ(p.sexe(), KLIndividu::kSexeFeminin);
    // The user corrects the sex; leaving the first names untouched keeps it.
    p.textFieldSexe()->setText(KLIndividu::stringBySexe(KLIndividu::kSexeMasculin));
    p.textFieldPrenoms()->setFocus();
    // The field still reads "Marie", as it did when the sex was last derived, so nothing is
    // derived again.
    emit p.textFieldPrenoms()->editingFinished();
    EXPECT_EQ(p.sexe(), KLIndividu::kSexeMasculin);
    // A changed text asks the first name again.
    p.textFieldPrenoms()->clear();
    // The text now differs from "Marie", so the name decides again and replaces the man chosen by
    // hand.
    type(p.textFieldPrenoms(), QStringLiteral("Marie  Louise "));
    EXPECT_EQ(p.sexe(), KLIndividu::kSexeFeminin);
    EXPECT_EQ(p.textFieldPrenoms()->text(), QStringLiteral("Marie Louise"));
}

// Option 3 shows the occupation row. First names and occupation may take several words, so a
// completion there leaves the user in the field; other fields pass the focus on.
TEST_F(KLFlashIndiControllerTest, AChosenCompletionMovesOnExceptInTheFirstNamesAndOccupation)
{
    KLFlashIndiController &p = make(0, optionsOn({ 3 }));
    p.textFieldNom()->setText(QStringLiteral("Durand"));
    // The second argument is the code of the chosen record for a place and 0 for a plain text.
    p.completionDidChangeField(p.textFieldNom(), 0);
    EXPECT_EQ(host->focusWidget(), p.textFieldPrenoms());

    // The first names keep the focus, the insertion point after the text.
    p.textFieldPrenoms()->setText(QStringLiteral("Jean"));
    p.textFieldPrenoms()->setCursorPosition(0);
    p.completionDidChangeField(p.textFieldPrenoms(), 0);
    EXPECT_EQ(host->focusWidget(), p.textFieldPrenoms());
    // Put at 0 before the call, the cursor ends at 4, the length of "Jean", so that typing goes on
    // after the name.
    EXPECT_EQ(p.textFieldPrenoms()->cursorPosition(), 4);

    p.textFieldProfession()->setFocus();
    p.completionDidChangeField(p.textFieldProfession(), 0);
    EXPECT_EQ(host->focusWidget(), p.textFieldProfession());

    // A chosen place is the event's until its town is typed over; the last
    // field of the order leads back to the first.
    p.textFieldDecesLieu()->setText(QStringLiteral("Brest"));
    p.completionDidChangeField(p.textFieldDecesLieu(), lieu);
    EXPECT_EQ(p.idLieuDeces(), lieu);
    EXPECT_FALSE(p.textFieldDecesLieuComplet()->text().isEmpty());
    // With only option 3 on, the place of death is the last field shown, so the next one is the
    // surname.
    EXPECT_EQ(host->focusWidget(), p.textFieldNom());
    p.textFieldDecesLieu()->setFocus();
    QTest::keyClick(p.textFieldDecesLieu(), Qt::Key_X);
    EXPECT_EQ(p.idLieuDeces(), 0);
    // The full text describes the chosen record, so it goes together with the code.
    EXPECT_TRUE(p.textFieldDecesLieuComplet()->text().isEmpty());
    EXPECT_EQ(p.values().deces.idLieu, 0);
}

TEST_F(KLFlashIndiControllerTest, AClickInItsMediaStripOrOnItsPopUpEndsTheEditing)
{
    KLFlashIndiController &p = make();
    host->activateWindow();
    // Real focus is needed here, and the platform grants it only to an active window, some time
    // after asking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    QSignalSpy noms(&p, &KLFlashIndiController::changeFiltreNom);
    // Looks through all the calls and not just the last, since a keystroke reported afterwards
    // would hide the end of editing.
    const auto ended = [&noms] {
        for (const QList<QVariant> &call : std::as_const(noms)) {
            if (call.at(1).toBool())
                return true;
        }
        return false;
    };
    p.textFieldNom()->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return p.textFieldNom()->hasFocus(); }));
    QTest::keyClicks(p.textFieldNom(), QStringLiteral("Durand"));

    // Another strip's click leaves the panel's editing alone.
    QWidget elsewhere;
    // The same notification name with another sender: the panel must compare the sender with its
    // own media row.
    KLNotificationCenter::defaultCenter().post(
        QStringLiteral("KLMediaViewerControllerMouseDown"), &elsewhere);
    EXPECT_FALSE(ended());
    KLNotificationCenter::defaultCenter().post(
        QStringLiteral("KLMediaViewerControllerMouseDown"), p.rowView(QStringLiteral("vueMedias")));
    EXPECT_TRUE(ended());
    EXPECT_EQ(noms.last().at(0).toString(), QStringLiteral("Durand"));
    // The editing is ended without moving the focus, so the user can go on typing in the same
    // field.
    EXPECT_EQ(host->focusWidget(), p.textFieldNom());

    // Earlier calls are dropped so that ended() answers for this step alone.
    noms.clear();
    QTest::keyClicks(p.textFieldNom(), QStringLiteral("x"));
    QTest::mousePress(p.popSignature(), Qt::LeftButton);
    EXPECT_TRUE(ended());
    // The press opened the list, which would otherwise stay up over the window for the steps
    // below.
    p.popSignature()->hidePopup();

    // Once the panel is invalidated the strip is no longer observed.
    noms.clear();
    // TearDown invalidates this panel again, so the call has to bear being made twice.
    p.invalidate();
    KLNotificationCenter::defaultCenter().post(
        QStringLiteral("KLMediaViewerControllerMouseDown"), p.rowView(QStringLiteral("vueMedias")));
    EXPECT_FALSE(ended());
}

// Each preference is an index into a pop-up menu. The first two rows give valid indexes; the third
// gives 7, -3, 9 and 5, outside the menus, and all four fall back to item 0, that is birth and
// death for the event types.
TEST_F(KLFlashIndiControllerTest, StoredDefaultsOutsideTheirMenusFallBackToTheFirstItem)
{
    struct Case {
        qint64 naissance, deces, recherche, signature;
        qint64 typeNaissance, typeDeces, etatRecherche;
        int expectedSignature;
    };
    const Case cases[] = {
        { 1, 1, 2, 2, KLEvenement::kBapteme, KLEvenement::kInhumation, 2, 2 },
        { 0, 0, 1, 1, KLEvenement::kNaissance, KLEvenement::kDeces, 1, 1 },
        { 7, -3, 9, 5, KLEvenement::kNaissance, KLEvenement::kDeces, 0, 0 },
    };
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (const Case &c : cases) {
        // Written before make(), because the pop-ups take their starting items from the defaults
        // as the panel is built.
        defaults.setInteger(c.naissance, QStringLiteral("KLPrefsDefaultEventNaissance"));
        defaults.setInteger(c.deces, QStringLiteral("KLPrefsDefaultEventDeces"));
        defaults.setInteger(c.recherche, QStringLiteral("KLPrefsDefaultRechercheSource"));
        defaults.setInteger(c.signature, QStringLiteral("KLPrefsDefaultSignature"));
        KLFlashIndiController &p = make();
        EXPECT_EQ(p.signature(), c.expectedSignature) << c.signature;
        EXPECT_EQ(p.typeEventNaissance(), c.typeNaissance) << c.naissance;
        EXPECT_EQ(p.typeEventDeces(), c.typeDeces) << c.deces;
        EXPECT_EQ(p.etatRechercheEventNaissance(), c.etatRecherche) << c.recherche;
        EXPECT_EQ(p.etatRechercheEventDeces(), c.etatRecherche) << c.recherche;
        // The witness lists start on the events the pop-ups show.
        EXPECT_EQ(p.naissanceTemoinsController()->currentEvent()->eventType(), c.typeNaissance);
        EXPECT_EQ(p.decesTemoinsController()->currentEvent()->eventType(), c.typeDeces);
        panel->invalidate();
        panel.reset();
    }
    // The standard defaults are shared by the whole run, so the keys are removed for the tests
    // that follow. The loop uses only EXPECT checks, so a failed value does not skip this.
    for (const char *key : { "KLPrefsDefaultEventNaissance", "KLPrefsDefaultEventDeces",
             "KLPrefsDefaultRechercheSource", "KLPrefsDefaultSignature" })
        defaults.removeObjectForKey(QLatin1String(key));
}

TEST_F(KLFlashIndiControllerTest, ACitationOpensItsSourceOverTheQuickEntryAndTheAnswerRefreshesIt)
{
    // Catches any alert raised on the way; the test ends by checking that there was none.
    KLScriptedAlertService alerts;
    KLFlashIndiController &p = make();
    // The quick-entry window is the first level while the test runs.
    KLFauxModal::setModalWindow(host.get());
    // A fatal assertion leaves the test early, and the modal level would then still point to a
    // window that TearDown destroys. The guard clears it on every way out.
    const auto endFirstLevel = qScopeGuard([] { KLFauxModal::setModalWindow(nullptr); });
    type(p.textFieldNom(), QStringLiteral("Durand"));
    ASSERT_TRUE(dropAt(p.rowView(QStringLiteral("vueDeces")), "KLDragPaletteSources", source, true));
    // A fatal failure inside a helper only returns from that helper; this macro makes it stop the
    // test too. The two functions let the helper ask whether the source dialog is open and how
    // often the owner was told to refresh this source.
    ASSERT_NO_FATAL_FAILURE(klEditCitationOverQuickEntry(
        *p.decesSourcesController(), host.get(), source, [&] { return p.saisieSource() != nullptr; },
        [&] { return owner.refreshed.count(source); }));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// The cleaned text must be the same in the field, in the new person and in the values. It is set
// when the field is left, not while typing, when a space at the end may still be followed by a
// word.
TEST_F(KLFlashIndiControllerTest, TheOccupationShowsInTheFilesFormOnceLeft)
{
    KLFlashIndiController &p = make(0, optionsOn({ 3 }));
    type(p.textFieldProfession(), QStringLiteral("  laboureur   de  terre "));
    EXPECT_EQ(p.textFieldProfession()->text(), QStringLiteral("laboureur de terre"));
    EXPECT_EQ(p.mNewIndi().profession(), QStringLiteral("laboureur de terre"));
    EXPECT_EQ(p.values().personne.profession, QStringLiteral("laboureur de terre"));
}

} // namespace
