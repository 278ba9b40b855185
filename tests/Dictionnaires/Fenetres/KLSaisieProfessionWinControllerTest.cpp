#include "Dictionnaires/Fenetres/KLSaisieProfessionWinController.h"

#include "Dictionnaires/Fenetres/KLEntryDialogFixture.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>

namespace
{

class KLSaisieProfessionTest : public KLEntryDialogFixture
{
protected:
    void SetUp() override
    {
        KLEntryDialogFixture::SetUp();
        laboureur = idOf("Professions", "NomProfession", QStringLiteral("laboureur"));
        ASSERT_GT(laboureur, 0);
    }
    static void type(KLSaisieProfessionWinController &dialog, const QString &text)
    {
        dialog.textFieldProfession()->setText(text);
        QTest::keyClick(dialog.textFieldProfession(), Qt::Key_Return);
    }
    // Validates a dialog on the profession after the edit; what the owner heard.
    QString validated(qint64 codeID, const std::function<void(KLSaisieProfessionWinController &)> &edit)
    {
        owner.log.clear();
        KLSaisieProfessionWinController dialog(familyDocument(), codeID);
        dialog.setOriginOwner(&owner);
        edit(dialog);
        dialog.validateModalWindow();
        return owner.log.join(QLatin1Char(';'));
    }
    qint64 laboureur = 0;
};

// The flag tells the owner whether the other windows must hear of the edit;
// the dialog posts no notice itself.
TEST_F(KLSaisieProfessionTest, FlagFollowsWhatChanged)
{
    const qint64 edited = familyDocument().checkEdited();
    const QString unchanged = QStringLiteral("profession %1 false").arg(laboureur);
    const QString changed = QStringLiteral("profession %1 true").arg(laboureur);
    EXPECT_EQ(validated(laboureur, [](auto &) {}), unchanged);
    EXPECT_EQ(validated(laboureur,
                  [](auto &d) { d.textViewComment()->setPlainText(QStringLiteral("Aux champs")); }),
        changed);
    EXPECT_EQ(value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = 10")
                        .arg(laboureur)),
        QStringLiteral("Aux champs"));
    EXPECT_EQ(validated(laboureur, [](auto &d) { QTest::mouseClick(d.notePrivButton(), Qt::LeftButton); }),
        changed);
    EXPECT_EQ(
        value(QStringLiteral("SELECT NotePrivee FROM Notes WHERE CodeProprietaire = %1").arg(laboureur)),
        QStringLiteral("1"));
    EXPECT_EQ(validated(laboureur, [](auto &) {}), unchanged);
    // Every validation marks the file changed, whoever opened the dialog,
    // and none announces: the owner does when told.
    EXPECT_EQ(familyDocument().checkEdited(), edited + 4);
    EXPECT_FALSE(owner.log.join(QLatin1Char(';')).contains(QStringLiteral("changed")));
}

// A respelling rewrites the persons' texts with the busy indicator shown,
// hidden again at its end; a change of case or accents only is the same
// profession and rewrites no one.
TEST_F(KLSaisieProfessionTest, RespellingRewritesThePersonsTexts)
{
    QList<bool> shownDuringRewriting;
    KLSaisieProfessionWinController *current = nullptr;
    {
        KLSaisieProfessionWinController dialog(familyDocument(), laboureur);
        current = &dialog;
        // Heard after the dialog, which observes from its creation.
        KLNotificationCenter::defaultCenter().addObserver(&observer,
            QStringLiteral("progressIndicatorCalculProfessionNotification"), nullptr,
            [&](const KLNotification &) {
                shownDuringRewriting << !current->progressIndicator()->isHidden();
            });
        dialog.setOriginOwner(&owner);
        EXPECT_TRUE(dialog.progressIndicator()->isHidden());
        type(dialog, QStringLiteral("cultivateur"));
        dialog.validateModalWindow();
        EXPECT_TRUE(dialog.progressIndicator()->isHidden());
    }
    EXPECT_EQ(shownDuringRewriting, QList<bool> { true });
    EXPECT_EQ(owner.log.first(), QStringLiteral("profession %1 true").arg(laboureur));
    EXPECT_EQ(KLIndividu(martin, &familyDocument()).profession(), QStringLiteral("cultivateur"));
    EXPECT_EQ(KLIndividu(durand, &familyDocument()).profession(), QStringLiteral("Cultivateur et meunier"));

    KLSaisieProfessionWinController dialog(familyDocument(), laboureur);
    current = &dialog;
    dialog.setOriginOwner(&owner);
    type(dialog, QStringLiteral("Cultivâteur"));
    dialog.validateModalWindow();
    EXPECT_EQ(shownDuringRewriting.size(), 1) << "no rewriting";
    EXPECT_EQ(owner.log.last(), QStringLiteral("profession %1 true").arg(laboureur));
    EXPECT_EQ(KLIndividu(martin, &familyDocument()).profession(), QStringLiteral("cultivateur"));
}

// New professions: empty and existing wordings (in another case or with
// accents) are refused; a new one relinks the persons whose texts hold it;
// a cancel answers (0, false) and leaves no link under -7.
TEST_F(KLSaisieProfessionTest, NewProfessionRefusalsCreationAndCancel)
{
    EXPECT_EQ(validated(-7, [](auto &) {}), QString());
    EXPECT_EQ(
        lastAlert(), loc("KLLOC_PROFESSION_VIDE") + QStringLiteral(" | ") + loc("KLLOC_PROFESSION_VIDE_MSG"));
    for (const char *text : { "LABOUREUR", "Labouréur" }) {
        EXPECT_EQ(validated(-7, [&](auto &d) { type(d, QString::fromUtf8(text)); }), QString());
        EXPECT_EQ(lastAlert(),
            loc("KLLOC_PROFESSION_EXISTE") + QStringLiteral(" | ") + loc("KLLOC_DUPLICATE_PROFESSION_MSG"));
    }

    const QString answer = validated(-7, [this](auto &d) {
        type(d, QStringLiteral("meunier"));
        attach(900, 50, -7);
    });
    const qint64 meunier = idOf("Professions", "NomProfession", QStringLiteral("meunier"));
    ASSERT_GT(meunier, 0);
    EXPECT_EQ(answer, QStringLiteral("profession %1 true").arg(meunier));
    EXPECT_EQ(liens(meunier), QStringLiteral("900:50:0"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensProfessionsIndi WHERE ProfessionPtr = %1 AND "
                                   "IndiPtr = %2")
                        .arg(meunier)
                        .arg(durand)),
        1);

    owner.log.clear();
    KLSaisieProfessionWinController dialog(familyDocument(), -7);
    dialog.setOriginOwner(&owner);
    attach(901, 51, -7);
    dialog.cancelModalWindow();
    EXPECT_EQ(owner.log, QStringList { QStringLiteral("profession 0 false") });
    EXPECT_EQ(liens(-7), QString());
}

} // namespace
