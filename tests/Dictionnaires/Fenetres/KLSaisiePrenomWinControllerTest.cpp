#include "Dictionnaires/Fenetres/KLSaisiePrenomWinController.h"

#include "Dictionnaires/Fenetres/KLEntryDialogFixture.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QTextEdit>

namespace
{

class KLSaisiePrenomTest : public KLEntryDialogFixture
{
protected:
    // Types the text and ends the editing as Return does.
    static void type(KLSaisiePrenomWinController &dialog, const QString &text)
    {
        dialog.textFieldPrenom()->setText(text);
        QTest::keyClick(dialog.textFieldPrenom(), Qt::Key_Return);
    }
    qint64 prenom(const QString &text) { return idOf("Prenoms", "Prenom", text); }
};

// A new first name: media attached meanwhile end on its identifier, links a
// crash left under -4 go at opening, the text is trimmed, the default sex
// and the note are saved, the owner hears before the change notice.
TEST_F(KLSaisiePrenomTest, NewFirstNameTakesItsMediaOnValidation)
{
    attach(700, 52, -4);
    KLSaisiePrenomWinController dialog(familyDocument(), -4);
    EXPECT_EQ(liens(-4), QString()) << "a crash's leftovers are no one's";
    EXPECT_EQ(dialog.lePrenom().codeID(), -4);
    dialog.setOriginOwner(&owner);
    closeOnAnswer(dialog);
    dialog.openModalFirstLevel();
    EXPECT_TRUE(KLWindowController::fauxModalEnCours());
    attach(701, 50, -4);
    attach(702, 51, -4);

    type(dialog, QStringLiteral("  Aliénor "));
    EXPECT_EQ(dialog.textFieldPrenom()->text(), QStringLiteral("Aliénor"));
    dialog.popUpSexe()->setCurrentIndex(1);
    emit dialog.popUpSexe()->activated(1);
    dialog.textViewComment()->setPlainText(QStringLiteral("Reine"));
    const qint64 edited = familyDocument().checkEdited();
    dialog.validateModalWindow();

    const qint64 id = prenom(QStringLiteral("Aliénor"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(owner.log, (QStringList { QStringLiteral("prenom %1").arg(id), QStringLiteral("changed 1") }));
    EXPECT_EQ(liens(id), QStringLiteral("701:50:0,702:51:0"));
    EXPECT_EQ(liens(-4), QString());
    EXPECT_EQ(KLPrenom(id, &familyDocument()).sexeDefaut(), KLPrenom::kSexeFeminin);
    EXPECT_EQ(
        value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = 5").arg(id)),
        QStringLiteral("Reine"));
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_EQ(familyDocument().checkEdited(), edited + 1) << "the dialog marks the change itself";
}

// Respelling to a free text rewrites every bearer; changing only the case of
// A to Z saves the entry and rewrites no one.
TEST_F(KLSaisiePrenomTest, RespellingRewritesTheBearers)
{
    const qint64 jehan = prenom(QStringLiteral("Jehan"));
    ASSERT_GT(jehan, 0);
    {
        KLSaisiePrenomWinController dialog(familyDocument(), jehan);
        dialog.setOriginOwner(&owner);
        EXPECT_EQ(dialog.textFieldPrenom()->text(), QStringLiteral("Jehan"));
        type(dialog, QStringLiteral("Jean"));
        dialog.validateModalWindow();
    }
    EXPECT_EQ(owner.log.first(), QStringLiteral("prenom %1").arg(jehan));
    EXPECT_EQ(KLIndividu(martin, &familyDocument()).prenoms(), QStringLiteral("Jean Pierre"));
    EXPECT_EQ(KLIndividu(durand, &familyDocument()).prenoms(), QStringLiteral("Paul Jean"));
    EXPECT_EQ(prenom(QStringLiteral("Jean")), jehan);

    KLSaisiePrenomWinController dialog(familyDocument(), jehan);
    type(dialog, QStringLiteral("JEAN"));
    dialog.validateModalWindow();
    EXPECT_EQ(prenom(QStringLiteral("JEAN")), jehan);
    EXPECT_EQ(KLIndividu(martin, &familyDocument()).prenoms(), QStringLiteral("Jean Pierre"));
}

// Refusals keep the dialog open with the edits and write nothing; the
// reserved word is named; a hyphenated name holding it is accepted.
TEST_F(KLSaisiePrenomTest, RefusalsKeepTheDialogOpen)
{
    const qint64 jehan = prenom(QStringLiteral("Jehan"));
    KLSaisiePrenomWinController dialog(familyDocument(), jehan);
    dialog.setOriginOwner(&owner);
    const QString multiple = loc("KLLOC_PRENOM_MULTIPLE_MSG");
    const struct {
        const char *text;
        QString alert;
    } cases[] = {
        { "Pierre", loc("KLLOC_PRENOM_EXISTE") + QStringLiteral(" | ") + loc("KLLOC_DUPLICATE_PRENOM_MSG") },
        { "pierre", loc("KLLOC_PRENOM_EXISTE") + QStringLiteral(" | ") + loc("KLLOC_DUPLICATE_PRENOM_MSG") },
        // The word as the field shows it, in the file's letter case (reserved
        // words keep their own).
        { "de", loc("KLLOC_PRENOM_EXCEPTION").arg(QStringLiteral("De")) + QStringLiteral(" | ") + multiple },
        { "XII",
            loc("KLLOC_PRENOM_EXCEPTION").arg(QStringLiteral("XII")) + QStringLiteral(" | ") + multiple },
        { "Jean Paul", loc("KLLOC_PRENOM_MULTIPLE") + QStringLiteral(" | ") + multiple },
        { "Jean,Paul", loc("KLLOC_PRENOM_MULTIPLE") + QStringLiteral(" | ") + multiple },
        { "Jean (dit Paul)", loc("KLLOC_PRENOM_ERREUR_PARENTHESE") + QStringLiteral(" | ") + multiple },
        { "", loc("KLLOC_PRENOM_VIDE") + QStringLiteral(" | ") + multiple },
    };
    for (const auto &c : cases) {
        type(dialog, QString::fromUtf8(c.text));
        dialog.validateModalWindow();
        EXPECT_EQ(lastAlert(), c.alert) << c.text;
        EXPECT_EQ(alerts.requests.last().style, KLAlertRequest::Style::Critical);
        EXPECT_FALSE(dialog.isClosed());
        EXPECT_EQ(dialog.textFieldPrenom()->text().toLower(), QString::fromUtf8(c.text).toLower());
    }
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_EQ(KLPrenom(jehan, &familyDocument()).prenom(), QStringLiteral("Jehan"));

    type(dialog, QStringLiteral("Jehan-de-Dieu"));
    dialog.validateModalWindow();
    EXPECT_EQ(owner.log.first(), QStringLiteral("prenom %1").arg(jehan));
    EXPECT_EQ(KLIndividu(martin, &familyDocument()).prenoms(), QStringLiteral("Jehan-de-Dieu Pierre"));
}

} // namespace
