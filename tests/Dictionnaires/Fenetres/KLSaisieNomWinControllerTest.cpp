#include "Dictionnaires/Fenetres/KLSaisieNomWinController.h"

#include "Dictionnaires/Fenetres/KLEntryDialogFixture.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QCheckBox>
#include <QTest>
#include <QTextEdit>

namespace
{

class KLSaisieNomTest : public KLEntryDialogFixture
{
protected:
    static void type(KLSaisieNomWinController &dialog, const QString &text)
    {
        dialog.textFieldNom()->setText(text);
        QTest::keyClick(dialog.textFieldNom(), Qt::Key_Return);
    }
    qint64 nom(const QString &text) { return idOf("Noms", "Nom", text); }
};

// A cancelled new surname with two media leaves no row, no note and no
// temporary link; the owner hears 0 and no change is announced.
TEST_F(KLSaisieNomTest, CancelledNewSurnameLeavesNothing)
{
    const qint64 noms = count(QStringLiteral("SELECT COUNT(*) FROM Noms"));
    const qint64 notes = count(QStringLiteral("SELECT COUNT(*) FROM Notes"));
    KLSaisieNomWinController dialog(familyDocument(), KLSaisieNomWindowMaker::kNouveau);
    dialog.setOriginOwner(&owner);
    closeOnAnswer(dialog);
    dialog.openModalFirstLevel();
    type(dialog, QStringLiteral("Kervella"));
    dialog.textViewComment()->setPlainText(QStringLiteral("De Bretagne"));
    attach(701, 50, -3);
    attach(702, 51, -3);
    dialog.cancelModalWindow();

    EXPECT_EQ(owner.log, QStringList { QStringLiteral("nom 0") });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Noms")), noms);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Notes")), notes);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), 0);
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
}

// A text with another surname's sort form is refused and nothing written;
// a new text keeps the entry's identifier and saves the flag and note.
TEST_F(KLSaisieNomTest, DuplicateSortFormRefusedRenameKeepsTheEntry)
{
    const qint64 martinNom = nom(QStringLiteral("Martin"));
    ASSERT_GT(martinNom, 0);
    KLSaisieNomWinController dialog(familyDocument(), martinNom);
    dialog.setOriginOwner(&owner);
    const QString duplicate
        = loc("KLLOC_NOM_EXISTE") + QStringLiteral(" | ") + loc("KLLOC_DUPLICATE_NOM_MSG");
    for (const char *text : { "Durand", "DURAND", "Durand  " }) {
        type(dialog, QString::fromUtf8(text));
        dialog.validateModalWindow();
        EXPECT_EQ(lastAlert(), duplicate) << text;
        EXPECT_FALSE(dialog.isClosed());
    }
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_EQ(KLNom(martinNom, &familyDocument()).nom(), QStringLiteral("Martin"));

    // The case is kept as typed once the box is ticked.
    QTest::mouseClick(dialog.checkBoxUppercaseByUser(), Qt::LeftButton);
    type(dialog, QStringLiteral("MacMartin"));
    dialog.textViewComment()->setPlainText(QStringLiteral("Écossais"));
    dialog.validateModalWindow();
    EXPECT_EQ(
        owner.log, (QStringList { QStringLiteral("nom %1").arg(martinNom), QStringLiteral("changed 1") }));
    const KLNom saved(martinNom, &familyDocument());
    EXPECT_EQ(saved.nom(), QStringLiteral("MacMartin"));
    EXPECT_TRUE(saved.uppercaseByUser());
    EXPECT_EQ(value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = 4")
                        .arg(martinNom)),
        QStringLiteral("Écossais"));
    EXPECT_EQ(KLIndividu(martin, &familyDocument()).codeNom(), martinNom);
}

} // namespace
