// The first-name dictionary window on the fixture's family file: what it
// does otherwise than the surname window (hyphens kept by the search, the
// rules of a single first name when renaming, a respelling written into the
// bearers' first names, the default-sex column) and its replacement.
#include "Dictionnaires/Fenetres/KLDicoPrenomsWindowController.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Dictionnaires/Fenetres/KLDicoNamesWindowFixture.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/Fenetres/KLSaisiePrenomWinController.h"
#include "Dictionnaires/KLDicoNamesBrowsers.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLMediaViewerController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// The same base fixture as for surnames, instantiated on the first-name window. One helper is
// added, for the text that a person's record holds.
class KLDicoPrenomsWindowControllerTest : public KLDicoNamesWindowFixture<KLDicoPrenomsWindowController>
{
protected:
    // The true goes with a window that starts in begins-with mode, unlike the surname window: the
    // first search test counts on it.
    KLDicoPrenomsWindowControllerTest()
        : KLDicoNamesWindowFixture("KLPrefsRechercheBeginDicoPrenoms", true)
    {
    }
    // Reads the first names as written in the person's record. A respelling or a replacement has
    // to change this text as well as the dictionary's own entry.
    QString prenomsOf(qint64 individu)
    {
        return text(QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = %1").arg(individu));
    }
};

TEST_F(KLDicoPrenomsWindowControllerTest, SearchesKeepHyphensAndMatchTheWholeFirstNamesStart)
{
    EXPECT_EQ(f().counter->text(), QStringLiteral("10/10"));
    // If the hyphen were dropped from the search, "jean" would be left and Jean would be found
    // too. One result proves that it is kept.
    f().searchField->setText(QStringLiteral("jean-"));
    EXPECT_EQ(browser().identifiers(), (QList<qint64> { JeanPierre }));
    f().searchField->setText(QStringLiteral("pierre"));
    // The searches here are not followed by a wait, because the list is up to date as soon as the
    // text changes; just the detail comes later.
    EXPECT_EQ(browser().identifiers(), (QList<qint64> { Pierre })) << "a later part only in contains mode";
    window->searchMenu()->actions().at(1)->trigger();
    EXPECT_EQ(browser().identifiers(), (QList<qint64> { JeanPierre, Pierre }));
    EXPECT_FALSE(KLUserDefaults::standardUserDefaults().boolForKey(
        QStringLiteral("KLPrefsRechercheBeginDicoPrenoms")));
    EXPECT_TRUE(
        KLUserDefaults::standardUserDefaults().boolForKey(QStringLiteral("KLPrefsRechercheBeginDicoNoms"))
        == false)
        << "the surname window's mode is its own";
}

TEST_F(KLDicoPrenomsWindowControllerTest, TheListShowsTheDefaultSexAndTheMediaStripIsForFirstNames)
{
    // 102 is the character code of 'f', the value that the expected text is built from below.
    seed(QStringLiteral("UPDATE Prenoms SET SexeDefaut = 102 WHERE CodeID = %1;").arg(Marie));
    window->recherche();
    const QList<KLDictionaryColumn> columns = window->prenoms()->columns();
    // The column is looked up by its identifier, so the test holds if the columns are reordered.
    // If there is none, -1 stops the test at the assertion before it is used as an index.
    int sexe = -1;
    for (int c = 0; c < columns.size(); ++c)
        if (columns.at(c).identifier == QStringLiteral("sexe"))
            sexe = c;
    ASSERT_GE(sexe, 0);
    // Rows may have been kept from before the change of sex; with the cache dropped, the cell has
    // to be read again.
    window->model()->dropCache();
    const QModelIndex marie = window->model()->index(browser().rowOf(Marie), sexe);
    EXPECT_EQ(marie.data().toString(), KLIndividu::stringBySexe('f'));
    ASSERT_TRUE(window->mediasController());
}

TEST_F(KLDicoPrenomsWindowControllerTest, RenamingInPlaceFollowsTheRulesOfASingleFirstName)
{
    select(Pierre);
    struct Case {
        const char *text;
        // Each text breaks one rule: empty, parentheses, two names separated by a space, a word
        // refused as a first name, and another entry's name in other capitals. The first two share
        // their alert's title.
        QString titre;
    } refused[] = {
        { "", klLoc("KLLOC_DICO_PRENOMS") },
        { "Pierre (dit Pierrot)", klLoc("KLLOC_DICO_PRENOMS") },
        { "Pierre Paul", klLoc("KLLOC_PRENOM_MULTIPLE") },
        { "de", klLoc("KLLOC_PRENOM_EXCEPTION").arg(QStringLiteral("de")) },
        { "JEAN", klLoc("KLLOC_PRENOM_EXISTE") },
    };
    for (const Case &c : refused) {
        f().nameField->setText(QString::fromUtf8(c.text));
        EXPECT_FALSE(window->nameEditingFinished()) << c.text;
        EXPECT_EQ(lastAlert().messageText, c.titre) << c.text;
        // Each refusal has to hold back the leaving, not just the first, since the field still
        // shows a text that was not stored.
        EXPECT_TRUE(window->cancelLeave()) << c.text;
    }
    EXPECT_EQ(text(QStringLiteral("SELECT Prenom FROM Prenoms WHERE CodeID = %1").arg(Pierre)),
        QStringLiteral("Pierre"));
    // A hyphen makes one compound first name, where the space in "Pierre Paul" made two, so this
    // one is accepted and the leaving is free again.
    f().nameField->setText(QStringLiteral("Pierre-Marie"));
    EXPECT_TRUE(window->nameEditingFinished());
    EXPECT_FALSE(window->cancelLeave());
}

TEST_F(KLDicoPrenomsWindowControllerTest, ARespellingIsWrittenIntoTheBearersFirstNames)
{
    // Jehan has two bearers, 3006 and 3014. Both records must follow the new spelling, or their
    // text would no longer agree with the dictionary.
    select(Jehan);
    f().nameField->setText(QStringLiteral("Jehann"));
    ASSERT_TRUE(window->nameEditingFinished());
    EXPECT_EQ(prenomsOf(3006), QStringLiteral("Jehann"));
    EXPECT_EQ(prenomsOf(3014), QStringLiteral("Jehann"));
}

TEST_F(KLDicoPrenomsWindowControllerTest, ReplacingAFirstNameRewritesItsBearersAndRefusesAPrincipal)
{
    // Jean is the principal of Jehan's group, so the command ends with an alert and no sheet.
    // Replacing Jehan below leaves Jean alone in that group, and his attachment goes back to 0.
    select(Jean);
    QTest::mouseClick(f().btnReplace, Qt::LeftButton);
    EXPECT_FALSE(window->sheet());
    EXPECT_EQ(lastAlert().informativeText,
        klLoc("KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_MASCULIN").arg(klLoc("KLLOC_PRENOM")));
    select(Jehan);
    QTest::mouseClick(f().btnReplace, Qt::LeftButton);
    KLDictionaryPickSheet *sheet = window->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->caption()->text(),
        klLoc("KLLOC_PRENOMS_REMPLACEMENT_PAR_PRENOM").arg(QStringLiteral("Jehan")));
    sheet->searchField()->setText(QStringLiteral("mar"));
    sheet->recherche();
    ASSERT_EQ(sheet->model()->rowCount(), 2) << "Marie and Marie-Anne";
    // Row 0 is Marie, ahead of Marie-Anne: the rewritten text and the final selection below both
    // depend on it.
    sheet->table()->selectRow(0);
    alerts.answer(KLAlertButton::Default);
    QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    EXPECT_TRUE(lastAlert().informativeText.contains(QStringLiteral("(2)"))) << "Jehan's two bearers";
    EXPECT_EQ(prenomsOf(3006), QStringLiteral("Marie"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT() FROM Prenoms WHERE CodeID = %1").arg(Jehan)), 0);
    EXPECT_EQ(rattachementPrenom(Jean), 0);
    EXPECT_EQ(window->currentEntry().codeID, Marie);
    // The six uses are counted after the replacement and include the bearers taken over from
    // Jehan.
    EXPECT_EQ(f().usesCaption->text(),
        klLoc("KLLOC_PRENOM_NOMBRE_UTILISATIONS_PLURIEL").arg(QStringLiteral("Marie")).arg(6));
}

TEST_F(KLDicoPrenomsWindowControllerTest, HistogramAndRemovalOfABorneFirstName)
{
    select(Jean);
    // The markers are filled in the order count, name, first year, last year: 4 dated events for
    // Jean, from 1700 to 1850.
    EXPECT_EQ(window->statsTitle().toStdString(),
        klLoc("KLLOC_PRENOM_EVTS_LIES").arg(4).arg(QStringLiteral("Jean")).arg(1700).arg(1850).toStdString());
    // Even with the confirming answer queued, a first name that is borne stays: the alert gives
    // the reason and the ten rows remain. Pierre, treated the same way below, does go.
    alerts.answer(KLAlertButton::Default);
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    EXPECT_EQ(lastAlert().informativeText, klLoc("KLLOC_PRENOM_PORTE_MSG").arg(QStringLiteral("Jean")));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT() FROM Prenoms")), 10);
    select(Pierre);
    EXPECT_EQ(window->statsTitle(), klLoc("KLLOC_PRENOM_NO_EVT_LIE").arg(QStringLiteral("Pierre")));
    alerts.answer(KLAlertButton::Default);
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT() FROM Prenoms")), 9);
}

TEST_F(KLDicoPrenomsWindowControllerTest, ANewFirstNameIsEditedUnderItsTemporaryOwner)
{
    QTest::mouseClick(f().btnNew, Qt::LeftButton);
    auto *dialog = qobject_cast<KLSaisiePrenomWinController *>(window->editDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->recordCodeID(), KLSaisiePrenomWindowMaker::kNouveau);
    EXPECT_EQ(dialog->originOwner(), window.get());
    // An answer of 0 cancels the creation. Whatever was prepared for the dialog must leave no row
    // behind, hence the count of 10 at the end.
    window->retourSaisiePrenom(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->editDialog());
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT() FROM Prenoms")), 10);
}

} // namespace
