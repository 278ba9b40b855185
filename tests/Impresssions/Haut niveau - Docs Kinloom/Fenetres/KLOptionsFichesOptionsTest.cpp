// The card and book dialogs' options as a user reads and changes them, in
// English and in French: a control for every option of the model (private
// data, header and footer, colours, name and date forms), lengths in the
// unit the profile gives and numbers in the language's form, margins that
// leave the text no room refused, the application's date and first-name
// pop-ups, and labels and accessible names that follow what is shown.
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsFichesController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsLivresController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/OpenWithApplications.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>

namespace
{

// Upper limit given to klWaitFor for a model to arrive. The waits are asserted, so running out
// ends the test instead of letting it read a model that has not arrived.
constexpr int kWaitMs = 60000;

// Gives each test the same start: a family document with one person, a unit of centimetres, and an
// empty folder whose path is in a bookmark file. The tests change process-wide settings (user
// defaults, default locale), so whatever SetUp or a test sets there has to be undone in TearDown.
class KLOptionsFichesOptionsTest : public KLShippedFamilyFileFixture
{
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, but TearDown still runs, so
    // TearDown must cope with a half-finished start.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A default-constructed QLocale is the current default one. It is kept before any test
        // calls setDefault, so that TearDown can put it back.
        m_locale = QLocale();
        // User defaults outlive a dialog, so a card type or model remembered from an earlier one
        // could change which model is loaded first.
        for (const char *key : { "docFiche_selType", "docFiche_modelIndex", "docFiche_selModel",
                 "prefAppliDOCX", "docLivre_selType", "docLivre_modelIndex" })
            KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(key));
        // The expected texts and the margin sums of the tests are in centimetres. The test of the
        // locale's unit removes this value again.
        unite("Centimeters");
        prints = root.filePath(QStringLiteral("Impressions"));
        ASSERT_TRUE(QDir().mkpath(prints));
        // The file holds the plain path of the folder, in UTF-8. It is the folder that written()
        // lists.
        bookmark = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
        writeFile(bookmark, prints.toUtf8());
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    }
    // Runs in the reverse sense of SetUp: files, settings and locale first, the base fixture last.
    // The unit is removed rather than restored, which leaves no unit chosen.
    void TearDown() override
    {
        QFile::remove(bookmark);
        QDir(KLVTL_URL::urlDirUserAppSupportDocuments().toLocalFile()).removeRecursively();
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
        QLocale::setDefault(m_locale);
        KLShippedFamilyFileFixture::TearDown();
    }
    static void unite(const char *value)
    {
        KLUserDefaults::standardUserDefaults().setObject(
            QString::fromLatin1(value), QLatin1String(kKLMeasurementUnitsKey));
    }
    // Both conditions are needed. After another card is selected, the previous model still has a
    // name, and only the type tells the two apart. A type alone would not show that a named model
    // is there. The tests wait for types 0 and 3 in the card dialog and 4 in the book dialog.
    static bool loaded(const KLOptionsFichesController &dialog, qint32 type)
    {
        return !dialog.currentModel().nomModele().isEmpty() && dialog.currentModel().typeFiche() == type;
    }
    // Finds a control by its object name, so renaming a control breaks the tests at run time, not
    // at compile time. The check is an EXPECT because ASSERT can't be used in a function that
    // returns a value; the name is added to the failure message. Book dialogs are passed here too,
    // so their controller must stay usable as a card controller.
    template <typename T> static T *child(const KLOptionsFichesController &dialog, const char *name)
    {
        T *found = dialog.window()->template findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Reads the folder anew at each call and leaves out subfolders. An empty list means that no
    // file was put there.
    QStringList written() const { return QDir(prints).entryList(QDir::Files); }

    KLScriptedDesktopServices desktop;
    KLScriptedOpenWithApplications applications;
    QString prints;
    QString bookmark;
    qint64 jean = 0;

private:
    QLocale m_locale;
};

// Every option of a card model has its control; each shows the model and
// changes it, and its label reads in the dialog's language.
TEST_F(KLOptionsFichesOptionsTest, EveryOptionOfTheModelHasItsControl)
{
    // Filled by position below. The texts are all QString, so two of them swapped would still
    // compile and only show up as failed comparisons.
    struct Texts {
        const char *language;
        QString privees, titre, date, numPage, auteur, bordures, taille, onglet, ordre1, prefixe, gregorien;
    };
    // Compared character for character: the French texts use the typographic apostrophe and a
    // no-break space before the colon, the English ones a plain colon.
    const Texts texts[] = {
        { "en", QStringLiteral("Print private data"), QStringLiteral("Title in the header"),
            QStringLiteral("Date in the footer"), QStringLiteral("Page numbers"),
            QStringLiteral("Author in the footer:"), QStringLiteral("Full cell borders"), QStringLiteral("Size:"),
            QStringLiteral("Presentation"), QStringLiteral("SURNAME, First names"), QStringLiteral("Prefix"),
            QStringLiteral("Convert to the Gregorian calendar") },
        { "fr", QStringLiteral("Imprimer les données privées"), QStringLiteral("Titre dans l’en-tête"),
            QStringLiteral("Date dans le pied de page"), QStringLiteral("Numéros de page"),
            QStringLiteral("Auteur dans le pied de page\u00a0:"), QStringLiteral("Bordures complètes des cases"),
            QStringLiteral("Taille\u00a0:"), QStringLiteral("Présentation"), QStringLiteral("NOM, Prénoms"),
            QStringLiteral("Préfixe"), QStringLiteral("Convertir en calendrier grégorien") },
    };
    using Get = bool (KLModeleFiche::*)() const;
    // Pairs a box's object name with the getter of the flag it edits, so one loop can test them
    // all. A new yes-or-no option needs a row here. The suffix, nickname and subdivision boxes
    // have no text compared above; they are tested only through this table.
    const std::pair<const char *, Get> flags[] = {
        { "chkDonneesPrivees", &KLModeleFiche::donneesPrivees },
        { "chkAfficheTitre", &KLModeleFiche::afficheTitre },
        { "chkAfficheDate", &KLModeleFiche::afficheDate },
        { "chkAfficheNumPage", &KLModeleFiche::afficheNumPage },
        { "chkAfficheAuteur", &KLModeleFiche::afficheAuteur },
        { "chkBordureComplete", &KLModeleFiche::bordureComplete },
        { "chkQualite", &KLModeleFiche::withQualite },
        { "chkSuffixe", &KLModeleFiche::withSuffixe },
        { "chkSurnom", &KLModeleFiche::withSurnom },
        { "chkDatesGregorien", &KLModeleFiche::datesGregorien },
        { "chkSubdivision", &KLModeleFiche::withSubdivision },
    };
    for (const Texts &t : texts) {
        SCOPED_TRACE(t.language);
        // Declared before the dialog, so the language is in force while the dialog is built and
        // until after it is destroyed.
        const KLScopedLanguage language(QLatin1String(t.language));
        KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 0 });
        // The window has to be shown for its controls to be laid out; the clicks and the width
        // checks below depend on that.
        dialog.window()->show();
        ASSERT_TRUE(klWaitFor([&] { return loaded(dialog, 0); }, kWaitMs));
        // The reference is used until the end of the loop, which works because no other card or
        // model is selected meanwhile.
        KLModeleFiche &m = dialog.currentModel();

        EXPECT_EQ(child<QCheckBox>(dialog, "chkDonneesPrivees")->text(), t.privees);
        EXPECT_EQ(child<QCheckBox>(dialog, "chkAfficheTitre")->text(), t.titre);
        EXPECT_EQ(child<QCheckBox>(dialog, "chkAfficheDate")->text(), t.date);
        EXPECT_EQ(child<QCheckBox>(dialog, "chkAfficheNumPage")->text(), t.numPage);
        EXPECT_EQ(child<QCheckBox>(dialog, "chkAfficheAuteur")->text(), t.auteur);
        EXPECT_EQ(child<QCheckBox>(dialog, "chkBordureComplete")->text(), t.bordures);
        EXPECT_EQ(child<QCheckBox>(dialog, "chkQualite")->text(), t.prefixe);
        EXPECT_EQ(child<QCheckBox>(dialog, "chkDatesGregorien")->text(), t.gregorien);
        EXPECT_EQ(child<QComboBox>(dialog, "cmbFormatNomPrenom")->itemText(1), t.ordre1);
        QTabWidget *onglets = dialog.onglets();
        QStringList titres;
        // The titles are gathered first, so the test doesn't depend on the order of the tabs and a
        // failure prints the whole list.
        for (int i = 0; i < onglets->count(); ++i)
            titres << onglets->tabText(i);
        EXPECT_TRUE(titres.contains(t.onglet)) << titres.join(u'|').toStdString();

        // A box shows its flag and, clicked, changes it.
        for (const auto &[name, get] : flags) {
            SCOPED_TRACE(name);
            QCheckBox *box = child<QCheckBox>(dialog, name);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isChecked(), (m.*get)());
            // Brings the page holding the box to the front, since a control on a hidden page is
            // not visible to a click. A box outside the pages leaves the first one shown.
            onglets->setCurrentWidget(onglets->widget(0));
            for (int i = 0; i < onglets->count(); ++i)
                if (onglets->widget(i)->isAncestorOf(box))
                    onglets->setCurrentIndex(i);
            // Read just before the click, so the check holds for either starting value: true must
            // become false, and false true.
            const bool avant = (m.*get)();
            // On the box itself, at the start of the row.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            EXPECT_EQ((m.*get)(), !avant);
            // In French too, the label has the room it asks for.
            EXPECT_GE(box->width(), box->sizeHint().width());
        }
        auto *taille = child<QSpinBox>(dialog, "txtFontSize");
        EXPECT_EQ(taille->value(), m.fontSize());
        // The model is read on the next line without a wait, so the change must reach it directly
        // from the control's signal.
        taille->setValue(14);
        EXPECT_EQ(m.fontSize(), 14);
        auto *ordre = child<QComboBox>(dialog, "cmbFormatNomPrenom");
        // The position in the list is itself the format number: item 1, whose text was compared
        // above, must give format 1.
        ordre->setCurrentIndex(1);
        EXPECT_EQ(m.formatNomPrenom(), 1);
        auto *auteur = child<QLineEdit>(dialog, "txtAuteur");
        EXPECT_EQ(auteur->text(), m.auteur());
        // With the old text selected, the typed name replaces it instead of being added to it.
        auteur->selectAll();
        QTest::keyClicks(auteur, QStringLiteral("Élise Durand"));
        EXPECT_EQ(m.auteur(), QStringLiteral("Élise Durand"));

        // A colour button opens the colour chooser; the chosen colour is the model's.
        auto *homme = child<QPushButton>(dialog, "clrHomme");
        // The click must return while the chooser is still open, or the lines below could not find
        // it and choose a colour. The chooser must therefore open without blocking.
        QTest::mouseClick(homme, Qt::LeftButton);
        auto *chooser = dialog.window()->findChild<QColorDialog *>(QStringLiteral("choixCouleur"));
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentColor(QColor(200, 10, 20));
        chooser->accept();
        EXPECT_EQ(m.clrHomme(), QColor(200, 10, 20));
        dialog.close();
    }
}

// Without a unit chosen, the unit is the locale's, on every tab of both
// dialogs.
TEST_F(KLOptionsFichesOptionsTest, WithoutAChosenUnitEveryDialogSaysTheLocalesUnit)
{
    // Takes away the centimetres set by SetUp, so that the dialogs have to fall back on the
    // locale.
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
    const KLScopedLanguage language(QStringLiteral("en"));
    struct Case {
        QLocale locale;
        QString marges, colSpace;
    };
    // Both locales are English and differ only in country, so a change of unit can't come from the
    // language: Australia measures in centimetres, the United States in inches. The title shortens
    // the unit to "in" where the spacing label spells out "inches".
    const Case cases[] = {
        { QLocale(QLocale::English, QLocale::Australia), QStringLiteral("Margins (cm)"),
            QStringLiteral("Column spacing in cm") },
        { QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("Margins (in)"),
            QStringLiteral("Column spacing in inches") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.marges.toStdString());
        // Set before either dialog is built. It lasts for the whole process until TearDown
        // restores the saved locale.
        QLocale::setDefault(c.locale);
        KLOptionsFichesController fiche(&familyDocument(), jean, 0, { 0 });
        // Read without waiting for a model, so the title must already be right when the
        // constructor returns.
        EXPECT_EQ(child<QGroupBox>(fiche, "boxMarges")->title(), c.marges);
        fiche.close();
        KLOptionsLivresController livre(&familyDocument(), jean, 0, { { 0 } });
        ASSERT_TRUE(klWaitFor([&] { return loaded(livre, 4); }, kWaitMs));
        EXPECT_EQ(child<QGroupBox>(livre, "boxMarges")->title(), c.marges);
        EXPECT_EQ(child<QLabel>(livre, "lblColSpace")->text(), c.colSpace);
        livre.close();
    }
}

// French numbers in French, shown and read back.
TEST_F(KLOptionsFichesOptionsTest, LengthsAreShownAndReadInTheLanguagesForm)
{
    // The C locale writes a decimal point, so the comma expected in French can't come from the
    // locale of the machine running the test.
    QLocale::setDefault(QLocale::c());
    struct Case {
        const char *language;
        QString marge, papier, tape;
    };
    // Margins are shown with two decimals and paper sizes with one. The last text is typed into
    // the margin box in the language's own form: "2.5" or "2,5".
    const Case cases[] = {
        { "en", QStringLiteral("1.50"), QStringLiteral("A4 21.0 × 29.7 cm Portrait"), QStringLiteral("2.5") },
        { "fr", QStringLiteral("1,50"), QStringLiteral("A4 21,0 × 29,7 cm Portrait"), QStringLiteral("2,5") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        const KLScopedLanguage language(QLatin1String(c.language));
        KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 0 });
        dialog.window()->show();
        ASSERT_TRUE(klWaitFor([&] { return loaded(dialog, 0); }, kWaitMs));
        auto *gauche = child<QDoubleSpinBox>(dialog, "txtMargeLeft");
        EXPECT_EQ(gauche->text(), c.marge);
        EXPECT_EQ(dialog.lblInfosPapier()->text(), c.papier);
        gauche->selectAll();
        QTest::keyClicks(gauche, c.tape);
        // Makes the box parse what was typed at once, without waiting for Enter or for the focus
        // to leave it.
        gauche->interpretText();
        // Both forms must give the same number. A comma that was dropped would give 25 instead of
        // 2.5.
        EXPECT_DOUBLE_EQ(dialog.currentModel().margeLeft(), 2.5);
        dialog.close();
    }
}

// Margins that leave the text no room are refused with their alert, and
// nothing is written; the book counts its binding margin.
TEST_F(KLOptionsFichesOptionsTest, MarginsThatLeaveNoRoomForTheTextAreRefused)
{
    struct Case {
        const char *language;
        QString message;
    };
    const Case cases[] = {
        { "en", QStringLiteral("The margins leave no room for the text.") },
        { "fr", QStringLiteral("Les marges ne laissent pas de place au texte.") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        const KLScopedLanguage language(QLatin1String(c.language));
        KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 0 });
        ASSERT_TRUE(klWaitFor([&] { return loaded(dialog, 0); }, kWaitMs));
        // On A4, 21 cm wide, 10 + 10 cm leave 1 cm. Printing is thus refused before the margins
        // meet, not only when they overlap.
        child<QDoubleSpinBox>(dialog, "txtMargeLeft")->setValue(10);
        child<QDoubleSpinBox>(dialog, "txtMargeRight")->setValue(10);
        // Drops earlier alerts, so that the count below is of this click alone.
        alerts.requests.clear();
        QTest::mouseClick(dialog.printBtn(), Qt::LeftButton);
        // Asserted, not just expected, because first() may not be called on an empty list.
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText, c.message);
        // The dialog must stay open after the refusal, so that the user can correct the margins.
        EXPECT_FALSE(dialog.isClosed());
        EXPECT_TRUE(written().isEmpty());
        dialog.close();

        KLOptionsLivresController livre(&familyDocument(), jean, 0, { { 0 } });
        ASSERT_TRUE(klWaitFor([&] { return loaded(livre, 4); }, kWaitMs));
        // 2 + 2 cm of margins and 16 cm of binding leave 1 cm of A4.
        child<QDoubleSpinBox>(livre, "txtReliure")->setValue(16);
        // The card dialog's refusal is still in the list and would make the count 2.
        alerts.requests.clear();
        QTest::mouseClick(livre.printBtn(), Qt::LeftButton);
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText, c.message);
        EXPECT_FALSE(livre.isClosed());
        EXPECT_TRUE(written().isEmpty());
        livre.close();
    }
}

// The date pop-up is the application's menu of date formats, so that the
// shipped models' format 7 is shown; a first-name format beyond the menu
// shows its first item.
TEST_F(KLOptionsFichesOptionsTest, TheDateAndFirstNamePopUpsShowEveryModelsFormat)
{
    {
        // The inner block destroys this dialog before the model's file is rewritten below.
        KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 0 });
        ASSERT_TRUE(klWaitFor([&] { return loaded(dialog, 0); }, kWaitMs));
        // A precondition of the checks that follow: with another format in the model, the index
        // compared below would prove nothing.
        ASSERT_EQ(dialog.currentModel().formatDates(), 7);
        auto *dates = child<QComboBox>(dialog, "cmbDate");
        // Nine items are numbered 0 to 8, and the index is the format number. Format 7 is the last
        // but one, and 8, chosen below, is the last.
        EXPECT_EQ(dates->count(), 9);
        EXPECT_EQ(dates->currentIndex(), 7);
        EXPECT_FALSE(dates->currentText().isEmpty());
        dates->setCurrentIndex(8);
        EXPECT_EQ(dialog.currentModel().formatDates(), 8);
        dialog.close();
    }
    // The test doesn't create this file. It must already exist at this point, or the read fails
    // and the test stops.
    const QString path = KLModeleFiche::pathModeleUtilisateur(QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE"), 0);
    KLResult<KLKeyedArchive> archive = KLKeyedArchive::readFile(path);
    ASSERT_TRUE(archive.ok());
    // Only this key is replaced. The archive is read and written back whole, so the model keeps
    // its other values.
    archive.value().encodeInt64(QStringLiteral("formatPrenoms"), 5);
    ASSERT_TRUE(archive.value().writeFile(path).ok());
    for (const auto &[lang, tous] : { std::pair { "en", QStringLiteral("All first names") },
             std::pair { "fr", QStringLiteral("Tous les prénoms") } }) {
        SCOPED_TRACE(lang);
        const KLScopedLanguage language { QLatin1String(lang) };
        KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 0 });
        ASSERT_TRUE(klWaitFor([&] { return loaded(dialog, 0); }, kWaitMs));
        auto *prenoms = child<QComboBox>(dialog, "cmbPrenoms");
        // QComboBox turns an index past its end into -1, with no text shown. The dialog must
        // therefore bring 5 back to 0 itself.
        EXPECT_EQ(prenoms->currentIndex(), 0);
        EXPECT_EQ(prenoms->currentText(), tous);
        dialog.close();
    }
}

// The cover's text fields are named by their own labels, and the user
// fields' label follows the card shown.
TEST_F(KLOptionsFichesOptionsTest, LabelsAndAccessibleNamesFollowWhatIsShown)
{
    struct Case {
        const char *language;
        QString titre, sousTitre, auteur, rubriques, rubriquesRecit;
    };
    const Case cases[] = {
        { "en", QStringLiteral("Title"), QStringLiteral("Subtitle"), QStringLiteral("Author"),
            QStringLiteral("Custom fields"), QStringLiteral("Custom headings in the story") },
        { "fr", QStringLiteral("Titre"), QStringLiteral("Sous-titre"), QStringLiteral("Auteur"),
            QStringLiteral("Rubriques personnalisées"), QStringLiteral("Rubriques personnalisées dans le récit") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        const KLScopedLanguage language(QLatin1String(c.language));
        {
            KLOptionsLivresController livre(&familyDocument(), jean, 0, { { 0 } });
            livre.window()->show();
            // Asks Qt's accessibility layer, as a screen reader would, instead of the widget's own
            // property, so a name taken from an associated label counts too. With no interface,
            // the result is an empty string and the comparison fails readably.
            const auto nom = [&livre](const char *name) {
                QAccessibleInterface *a
                    = QAccessible::queryAccessibleInterface(livre.window()->findChild<QLineEdit *>(QLatin1String(name)));
                return a ? a->text(QAccessible::Name) : QString();
            };
            EXPECT_EQ(nom("txtCouvTitre"), c.titre);
            EXPECT_EQ(nom("txtCouvSsTitre"), c.sousTitre);
            EXPECT_EQ(nom("txtCouvAuteur"), c.auteur);
            livre.close();
        }
        KLOptionsFichesController dialog(&familyDocument(), jean, 0, { 0 });
        ASSERT_TRUE(klWaitFor([&] { return loaded(dialog, 0); }, kWaitMs));
        // The same pointer is read after each change of card, so the dialog must relabel this box
        // and not replace it.
        QCheckBox *rubriques = dialog.optionBox(QStringLiteral("chkRubriquesPerso"));
        EXPECT_EQ(rubriques->text(), c.rubriques);
        // Row and type are different numbers: row 7 of the list gives type 3, and row 1 below
        // gives type 0.
        dialog.tvListeFiches()->selectRow(7);
        ASSERT_TRUE(klWaitFor([&] { return loaded(dialog, 3); }, kWaitMs));
        EXPECT_EQ(rubriques->text(), c.rubriquesRecit);
        // Going back shows that the label is set for each card shown, and not changed once for
        // good.
        dialog.tvListeFiches()->selectRow(1);
        ASSERT_TRUE(klWaitFor([&] { return loaded(dialog, 0); }, kWaitMs));
        EXPECT_EQ(rubriques->text(), c.rubriques);
        dialog.close();
    }
}

} // namespace
