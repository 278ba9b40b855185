// The address window on a family file whose addresses are linked to persons
// through LiensAdresses: what it shows, what OK writes and announces, the
// alert for another address with the same fields, and Cancel.
#include "Dictionnaires/Fenetres/KLSaisieAdressesWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "Dictionnaires/KLAdresseEntry.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace
{

// Opens the address window directly on a seeded family file, without the menu or the main window.
// A test changes the widgets, ends with OK, Cancel, undo or a close, then compares the stored row,
// the notices gathered in changes, the alerts and the document's edited mark with what they were.
// SetUp seeds first, then registers the observer and clears the edited mark, so that whatever is
// seen later comes from the test itself. The last test needs no file and checks the text that
// names an address.
class KLSaisieAdressesTest : public KLShippedFamilyFileFixture
{
protected:
    // These codes must stay equal to the ones written as literals in the SQL of SetUp and of the
    // tests.
    static constexpr qint64 kMaison = 10;
    static constexpr qint64 kAtelier = 11;
    static constexpr qint64 kJean = 100;
    static constexpr qint64 kMarie = 101;
    static constexpr qint64 kPaul = 102;

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure in SetUp skips the test body, but TearDown still runs, possibly with no
        // observer registered yet.
        ASSERT_TRUE(createFamilyDocument());
        // Jean and Marie live at the house (Marie linked first), Paul works
        // at the workshop; the house's second block is in use.
        seed(QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (20, 'Martin', 'MARTIN', 'MARTIN');"
            "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe) VALUES "
            "(100, 20, 'MARTIN', 'Jean', 'JEAN', 109), (101, 20, 'MARTIN', 'Marie', 'MARIE', 102), "
            "(102, 20, 'MARTIN', 'Paul', 'PAUL', 109);"
            "INSERT INTO Adresses (CodeID, NomsIndividus, Adresse1, Adresse2, CodePostal, Ville, "
            "Departement, Pays, Adresse1bis, Villebis, Paysbis, Adresse2Activee, Tel, TelPro, TelPortable, "
            "Fax, Email, Email2, PageWeb, Private) VALUES "
            "(10, 'Famille Martin', '3 rue des Lilas', 'Bâtiment B', '35000', 'Rennes', "
            "'Ille-et-Vilaine', 'France', '12 quai Nord', 'Brest', 'France', 1, '0299000000', "
            "'0299111111', '0611223344', '0299222222', 'martin@example.org', 'jean@example.org', "
            "'https://martin.example.org', 0), "
            "(11, 'Atelier Martin', '8 rue du Port', '', '29200', 'Brest', 'Finistère', 'France', "
            "'', '', '', 0, '', '', '', '', '', '', '', 1);"
            "INSERT INTO LiensAdresses (IndiPtr, AdressePtr) VALUES (101, 10), (100, 10), (102, 11);"));
        // The callback captures this and writes to changes, so it must be removed before the
        // fixture goes away; TearDown does that first.
        KLNotificationCenter::defaultCenter().addObserver(
            &observer, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                // The URL is compared instead of merely counting notices, so that one sent for the
                // wrong document shows up as "another file" and fails the comparison.
                changes << (n.documentURL() == familyDocument().fileURL() ? QStringLiteral("this file")
                                                                          : QStringLiteral("another file"));
            });
        // Cleared after the seeding, so that an edited mark found later was set by the window.
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Cleared);
        ASSERT_FALSE(familyDocument().isDocumentEdited());
    }
    void TearDown() override
    {
        KLNotificationCenter::defaultCenter().removeObserver(&observer);
        // Objects released with deleteLater are deleted now, while the family document still
        // exists, and not after the base class has taken it down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLShippedFamilyFileFixture::TearDown();
    }

    // The stored row of an address, every column but the dates.
    QString row(qint64 codeID)
    {
        // In SQL, joining with a NULL gives NULL, so a single NULL column would empty the whole
        // text and fail a comparison with a full row. As the dates are left out, a test that
        // compares rows says nothing about them.
        return scalar(familyConnection(),
            QStringLiteral(
                "SELECT NomsIndividus || '|' || Adresse1 || '|' || Adresse2 || '|' || CodePostal "
                "|| '|' || Ville || '|' || Departement || '|' || Pays || '|' || Adresse1bis || '|' "
                "|| Adresse2bis || '|' || CodePostalbis || '|' || Villebis || '|' || "
                "Departementbis || '|' || Paysbis || '|' || Adresse2Activee || '|' || Tel || '|' "
                "|| TelPro || '|' || TelPortable || '|' || Fax || '|' || Email || '|' || Email2 "
                "|| '|' || PageWeb || '|' || Private FROM Adresses WHERE CodeID = %1")
                .arg(codeID));
    }
    qint64 count(const QString &sql) { return scalar(familyConnection(), sql).toLongLong(); }

    // A text typed into a field, its editing ended as by Tab.
    static void type(QLineEdit *field, const QString &text)
    {
        // setText does not emit editingFinished, which QLineEdit sends on Return or when it loses
        // the focus, so the signal is emitted by hand to end the edit.
        field->setFocus();
        field->setText(text);
        emit field->editingFinished();
    }
    static QString loc(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }

    // Serves just as the identity under which the callback is registered and removed.
    QObject observer;
    // One entry for each notice, so the length of the list also shows how often a change was
    // announced.
    QStringList changes;
};

TEST_F(KLSaisieAdressesTest, ShowsTheAddressAndExactlyItsLinkedPersons)
{
    // The window is not opened in this test: the constructor alone has to fill the fields and the
    // list.
    KLSaisieAdressesWinController dialog(familyDocument(), kMaison);
    const std::pair<KLAdresse::Texte, const char *> shown[]
        = { { KLAdresse::NomsIndividus, "Famille Martin" }, { KLAdresse::Adresse1, "3 rue des Lilas" },
              { KLAdresse::Adresse2, "Bâtiment B" }, { KLAdresse::CodePostal, "35000" },
              { KLAdresse::Ville, "Rennes" }, { KLAdresse::Departement, "Ille-et-Vilaine" },
              { KLAdresse::Pays, "France" }, { KLAdresse::Tel, "0299000000" },
              { KLAdresse::TelPro, "0299111111" }, { KLAdresse::TelPortable, "0611223344" },
              { KLAdresse::Fax, "0299222222" }, { KLAdresse::Email, "martin@example.org" },
              { KLAdresse::Email2, "jean@example.org" },
              { KLAdresse::PageWeb, "https://martin.example.org" } };
    for (const auto &[texte, text] : shown) {
        // A missing field stops the test here, before the next line would dereference null; the
        // message gives its column.
        ASSERT_TRUE(dialog.textField(texte)) << KLAdresse::column(texte).toStdString();
        EXPECT_EQ(dialog.textField(texte)->text(), QString::fromUtf8(text));
    }
    // The second block has no field.
    EXPECT_EQ(dialog.textField(KLAdresse::Adresse1bis), nullptr);
    EXPECT_TRUE(dialog.checkBoxAdresse2Activee()->isChecked());
    EXPECT_FALSE(dialog.checkBoxPrive()->isChecked());

    // The two persons of the house in their stored order, not the workshop's.
    EXPECT_EQ(dialog.arrayIndividus(), (QList<qint64> { kMarie, kJean }));
    EXPECT_EQ(dialog.numberOfRowsInTableView(), 2);
    QAbstractItemModel *model = dialog.tableViewListeIndividus()->model();
    // In Warning mode the tester logs a broken model rule without failing the test; the checks
    // that can fail are the ones below.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model->rowCount(), 2);
    // Only the first name is looked for, so the test does not depend on how the rest of the line
    // is laid out.
    EXPECT_TRUE(model->index(0, 0).data().toString().contains(QStringLiteral("Marie")));
    EXPECT_TRUE(model->index(1, 0).data().toString().contains(QStringLiteral("Jean")));

    // Built while the first window still exists, so the two must not share their address or their
    // list of persons.
    KLSaisieAdressesWinController workshop(familyDocument(), kAtelier);
    EXPECT_EQ(workshop.arrayIndividus(), QList<qint64> { kPaul });
    EXPECT_TRUE(workshop.checkBoxPrive()->isChecked());
}

// OK on an unchanged address saves it as it is, announces nothing, leaves
// the document unchanged and closes the window.
TEST_F(KLSaisieAdressesTest, UnchangedAddressIsSavedWithoutNotice)
{
    // Read before the window exists, so a write made on opening would be noticed as well as one
    // made by OK.
    const QString before = row(kMaison);
    KLSaisieAdressesWinController dialog(familyDocument(), kMaison);
    // The call returns while the window is up instead of waiting for its end, which lets the test
    // click on from here.
    dialog.openModalFirstLevel();
    EXPECT_TRUE(KLWindowController::fauxModalEnCours());
    QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);

    EXPECT_EQ(row(kMaison), before);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(familyDocument().isDocumentEdited());
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
}

// Each change is written into its own column, the second block as it was
// loaded; the change is announced once for this file and marks it changed.
TEST_F(KLSaisieAdressesTest, ChangedAddressIsWrittenAndAnnounced)
{
    // stored holds the four values that the cases vary, separated by spaces in the order town,
    // second-address flag, fax, private flag; they fill %1 to %4 of the template below.
    struct Case {
        const char *name;
        std::function<void(KLSaisieAdressesWinController &)> edit;
        // The stored row afterwards.
        const char *stored;
    };
    // The second block reads "12 quai Nord", two empty parts, "Brest", an empty part and "France".
    // It has no field in the window, so a save that dropped or reset it would fail here in each
    // case.
    const QString lilas
        = QStringLiteral("Famille Martin|3 rue des Lilas|Bâtiment B|35000|%1|Ille-et-Vilaine|France|12 quai "
                         "Nord|||Brest||France|"
                         "%2|0299000000|0299111111|0611223344|%3|martin@example.org|jean@example.org|"
                         "https://martin.example.org|%4");
    const Case cases[] = {
        { "a town", [](auto &d) { type(d.textField(KLAdresse::Ville), QStringLiteral("Saint-Malo")); },
            "Saint-Malo 1 0299222222 0" },
        { "the private flag", [](auto &d) { QTest::mouseClick(d.checkBoxPrive(), Qt::LeftButton); },
            "Rennes 1 0299222222 1" },
        { "the second-address flag",
            [](auto &d) { QTest::mouseClick(d.checkBoxAdresse2Activee(), Qt::LeftButton); },
            "Rennes 0 0299222222 0" },
        // A cleared field is stored empty, not left as it was.
        { "a cleared fax", [](auto &d) { type(d.textField(KLAdresse::Fax), QString()); }, "Rennes 1  0" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one file, so the notices, the row and the edited mark are put back each
        // time; without this the town case would leave "Saint-Malo" for the private flag case,
        // which expects "Rennes".
        changes.clear();
        seed(QStringLiteral("UPDATE Adresses SET Ville = 'Rennes', Adresse2Activee = 1, Fax = '0299222222', "
                            "Private = 0 WHERE CodeID = 10;"));
        // Has to follow the seeding and come before the window opens, as the previous case left
        // the document marked as edited.
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Cleared);

        KLSaisieAdressesWinController dialog(familyDocument(), kMaison);
        dialog.openModalFirstLevel();
        c.edit(dialog);
        QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);

        // Empty parts are kept by split: "Rennes 1  0" gives "Rennes", "1", "" and "0", where the
        // empty third part is the cleared fax. A value with a space in it would break this form.
        const QStringList stored = QString::fromUtf8(c.stored).split(QLatin1Char(' '));
        // The four values are passed in one call, so a percent sign inside one of them would not
        // be taken for a placeholder.
        EXPECT_EQ(row(kMaison), lilas.arg(stored[0], stored[1], stored[2], stored[3]));
        // Comparing with a list of one entry checks at once that a single notice came and that it
        // was for this document.
        EXPECT_EQ(changes, QStringList { QStringLiteral("this file") });
        EXPECT_TRUE(familyDocument().isDocumentEdited());
        EXPECT_TRUE(dialog.isClosed());
        // Still two rows: the save updated the address and did not insert another.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Adresses")), 2);
    }
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// Fields equal to another address's (whose second block differs) are
// refused with an alert that names it: nothing is written and the window
// stays open with the edits; Cancel then closes it without writing.
TEST_F(KLSaisieAdressesTest, AnotherAddressWithTheSameFieldsIsNamedAndNothingWritten)
{
    const QString maison = row(kMaison);
    const QString atelier = row(kAtelier);
    KLSaisieAdressesWinController dialog(familyDocument(), kMaison);
    dialog.openModalFirstLevel();
    // Together with the two flags below, these fourteen texts make the house equal to the workshop
    // in everything the window can edit.
    const std::pair<KLAdresse::Texte, const char *> workshop[]
        = { { KLAdresse::NomsIndividus, "Atelier Martin" }, { KLAdresse::Adresse1, "8 rue du Port" },
              { KLAdresse::Adresse2, "" }, { KLAdresse::CodePostal, "29200" }, { KLAdresse::Ville, "Brest" },
              { KLAdresse::Departement, "Finistère" }, { KLAdresse::Pays, "France" }, { KLAdresse::Tel, "" },
              { KLAdresse::TelPro, "" }, { KLAdresse::TelPortable, "" }, { KLAdresse::Fax, "" },
              { KLAdresse::Email, "" }, { KLAdresse::Email2, "" }, { KLAdresse::PageWeb, "" } };
    for (const auto &[texte, text] : workshop)
        type(dialog.textField(texte), QString::fromUtf8(text));
    // One click turns each flag to the workshop's value: private from 0 to 1, and the
    // second-address flag on the next line from 1 to 0.
    QTest::mouseClick(dialog.checkBoxPrive(), Qt::LeftButton);
    QTest::mouseClick(dialog.checkBoxAdresse2Activee(), Qt::LeftButton);
    QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);

    // Must be an ASSERT_, since first() on an empty list is undefined.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, loc("KLLOC_SAISIEADRESSE_EXISTE"));
    // The alert names the workshop as it is stored, with the postal code and the town joined by a
    // space and the other parts by commas.
    EXPECT_EQ(alerts.requests.first().informativeText,
        loc("KLLOC_SAISIEADRESSE_EXISTE_MSG")
            .arg(QStringLiteral("Atelier Martin, 8 rue du Port, 29200 Brest")));
    EXPECT_EQ(row(kMaison), maison);
    EXPECT_EQ(row(kAtelier), atelier);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(familyDocument().isDocumentEdited());
    EXPECT_FALSE(dialog.isClosed());
    // The typed town is still there, so the user can correct the entry instead of starting again.
    EXPECT_EQ(dialog.textField(KLAdresse::Ville)->text(), QStringLiteral("Brest"));

    QTest::mouseClick(dialog.btnCancel(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_EQ(row(kMaison), maison);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
}

// Closing the window from its title bar cancels; an undone edit leaves the
// address as loaded, so that OK then saves it unchanged.
TEST_F(KLSaisieAdressesTest, TitleBarCloseCancelsAndAnUndoneEditIsNotWritten)
{
    const QString maison = row(kMaison);
    {
        // The block destroys this window before the row is read and before the second one opens,
        // so a write made on destruction would be caught too.
        KLSaisieAdressesWinController dialog(familyDocument(), kMaison);
        dialog.openModalFirstLevel();
        type(dialog.textField(KLAdresse::Ville), QStringLiteral("Vannes"));
        // QWidget::close sends the same close event as the title bar's button.
        dialog.window()->close();
        EXPECT_TRUE(dialog.isClosed());
        EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    }
    EXPECT_EQ(row(kMaison), maison);

    KLSaisieAdressesWinController dialog(familyDocument(), kMaison);
    dialog.openModalFirstLevel();
    type(dialog.textField(KLAdresse::Ville), QStringLiteral("Vannes"));
    // The event loop gets a turn after each of the two edits, so that they count as two undo
    // steps, as the loop below expects.
    klEndTurn();
    QTest::mouseClick(dialog.checkBoxPrive(), Qt::LeftButton);
    klEndTurn();
    // Undo goes backwards: the first step takes back the private flag, the second the town.
    // canUndo is asserted each time, so a merged or missing step is reported here.
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(dialog.undoer()->canUndo());
        dialog.undoer()->undo();
    }
    // The widgets are checked as well as the row, since undo must bring the loaded values back on
    // screen before OK reads them.
    EXPECT_EQ(dialog.textField(KLAdresse::Ville)->text(), QStringLiteral("Rennes"));
    EXPECT_FALSE(dialog.checkBoxPrive()->isChecked());
    QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
    EXPECT_EQ(row(kMaison), maison);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(dialog.isClosed());
}

// A missing text is written as the empty text, not left out of the update
// (which would keep the stored one).
TEST_F(KLSaisieAdressesTest, AMissingTextIsStoredEmpty)
{
    // Works on the entry without a window, because the texts must be null here: QString() is null,
    // which Qt tells apart from an empty text.
    KLAdresseEntry entry(&familyDocument(), kMaison);
    entry.adresse().setFax(QString());
    entry.adresse().setEmail2(QString());
    // The seeded fax and second e-mail are not empty, so the lone "|" read below proves that both
    // were overwritten. A NULL in either column would make the whole result NULL instead.
    EXPECT_EQ(entry.validate().outcome, KLAdresseEntry::Outcome::Saved);
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT Fax || '|' || Email2 FROM Adresses WHERE CodeID = 10")),
        QStringLiteral("|"));
    // After the save the entry's own address holds the empty text too, so it agrees with the
    // stored row.
    EXPECT_TRUE(entry.adresse().fax().isEmpty() && !entry.adresse().fax().isNull());
}

// The name of an address in the duplicate alert leaves its empty parts out.
TEST(KLAdresseEntryTest, DesignationLeavesEmptyPartsOut)
{
    struct Case {
        const char *noms, *adresse1, *codePostal, *ville, *expected;
    };
    // In the second case the name and the postal code are missing, and neither leaves a comma or a
    // space behind. In the third a name made of one space counts as empty, and the postal code
    // stands alone without a trailing space. With nothing filled in, the result is empty.
    const Case cases[] = {
        { "Famille Martin", "3 rue des Lilas", "35000", "Rennes",
            "Famille Martin, 3 rue des Lilas, 35000 Rennes" },
        { "", "3 rue des Lilas", "", "Rennes", "3 rue des Lilas, Rennes" },
        { " ", "", "35000", "", "35000" },
        { "", "", "", "", "" },
    };
    for (const Case &c : cases) {
        // The address belongs to no document, as the designation is made from its texts alone.
        KLAdresse adresse;
        adresse.setNomsIndividus(QString::fromUtf8(c.noms));
        adresse.setAdresse1(QString::fromUtf8(c.adresse1));
        adresse.setCodePostal(QString::fromUtf8(c.codePostal));
        adresse.setVille(QString::fromUtf8(c.ville));
        // The expected text is added to the message to tell which case failed; it is blank for the
        // last one.
        EXPECT_EQ(KLAdresseEntry::designation(adresse), QString::fromUtf8(c.expected)) << c.expected;
    }
}

} // namespace
