#include "Dictionnaires/Fenetres/KLSaisieSourceWinController.h"

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLSource.h"
#include "Dictionnaires/Fenetres/KLEntryDialogFixture.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceMediaPanel.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <optional>

namespace
{

// Hears the dialog's answers as "none", "CodeID=12" or "CodeID=12 Citation=p. 4"
// and closes its first level as an opener does.
class KLRecordingSourceOwner : public KLSaisieSourceOwner
{
public:
    void retourSaisieSource(const std::optional<QVariantMap> &retour) override
    {
        if (!retour) {
            log << QStringLiteral("none");
        } else {
            QStringList parts;
            for (auto it = retour->cbegin(); it != retour->cend(); ++it)
                parts << it.key() + QLatin1Char('=') + it.value().toString();
            log << parts.join(QLatin1Char(' '));
            codeIDIs64Bits = retour->value(QStringLiteral("CodeID")).typeId() == QMetaType::LongLong;
        }
        if (dialog)
            dialog->closeModalFirstLevel();
    }
    QStringList log;
    bool codeIDIs64Bits = false;
    KLWindowController *dialog = nullptr;
};

class KLSaisieSourceTest : public KLEntryDialogFixture
{
protected:
    void SetUp() override
    {
        KLEntryDialogFixture::SetUp();
        KLSource registre(&familyDocument());
        registre.setTitre(QStringLiteral("Registre paroissial"));
        registre.setRepository(QStringLiteral("AD 29"));
        registre.setCertitude(2);
        ASSERT_TRUE(registre.saveSource().ok());
        registreID = registre.codeID();
        KLSource recensement(&familyDocument());
        recensement.setTitre(QStringLiteral("Recensement 1906"));
        ASSERT_TRUE(recensement.saveSource().ok());
        recensementID = recensement.codeID();
    }

    std::unique_ptr<KLSaisieSourceWinController> open(qint64 codeID, const QString &citation = QString())
    {
        auto dialog = std::make_unique<KLSaisieSourceWinController>(familyDocument(), codeID);
        dialog->setCitation(citation);
        dialog->setOriginOwner(&sourceOwner);
        sourceOwner.dialog = dialog.get();
        dialog->openModalFirstLevel();
        return dialog;
    }
    // Types the text into a field and ends its editing as Return does.
    static void type(KLTextField *field, const QString &text)
    {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    qint64 sources() { return count(QStringLiteral("SELECT count(*) FROM Sources")); }

    KLRecordingSourceOwner sourceOwner;
    qint64 registreID = 0;
    qint64 recensementID = 0;
};

// A new source: refused while none of its nine texts is filled, whatever
// else is set; then saved with its note (of the sources' kind), the media
// attached meanwhile under -6 move to it, and the owner gets both keys.
TEST_F(KLSaisieSourceTest, NewSourceNeedsOneTextAndTakesItsMedia)
{
    attach(700, 52, -6);
    auto dialog = open(KLSaisieSourceWindowMaker::kNouvelleSource);
    EXPECT_EQ(liens(-6), QString()) << "a crash's leftovers are no one's";
    EXPECT_EQ(dialog->laSource().codeID(), -6);
    attach(701, 50, -6);

    dialog->popUpTypeSource()->setCurrentIndex(3);
    emit dialog->popUpTypeSource()->activated(3);
    dialog->sliderCertitude()->setValue(3);
    dialog->checkBoxSourcePrivee()->click();
    dialog->textViewComment1()->setPlainText(QStringLiteral("Vue le 3 mai"));
    const qint64 before = sources();
    dialog->validateModalWindow();
    EXPECT_EQ(lastAlert(), loc("KLLOC_SOURCE_VIDE") + QStringLiteral(" | ") + loc("KLLOC_SOURCE_VIDE_MSG"));
    EXPECT_TRUE(sourceOwner.log.isEmpty());
    EXPECT_EQ(sources(), before);
    EXPECT_FALSE(dialog->isClosed());

    type(dialog->textFieldAuteur(), QStringLiteral("  Abbé Le Gall "));
    const qint64 edited = familyDocument().checkEdited();
    dialog->validateModalWindow();
    ASSERT_EQ(sources(), before + 1);
    const qint64 id = idOf("Sources", "Auteur", QStringLiteral("Abbé Le Gall"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(sourceOwner.log, QStringList { QStringLiteral("Citation= CodeID=%1").arg(id) });
    EXPECT_TRUE(sourceOwner.codeIDIs64Bits);
    EXPECT_EQ(liens(id), QStringLiteral("701:50:0"));
    EXPECT_EQ(liens(-6), QString());
    EXPECT_EQ(
        value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = 7").arg(id)),
        QStringLiteral("Vue le 3 mai"));
    const KLSource saved(id, &familyDocument());
    EXPECT_EQ(saved.typeSource(), 3);
    EXPECT_EQ(saved.certitude(), 3);
    EXPECT_TRUE(saved.sourcePrivee());
    EXPECT_EQ(familyDocument().checkEdited(), edited + 1);
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
}

// A stored source: left as it is, only its note is saved and the owner gets
// the identifier alone; a citation whose text differs, even only by the
// spaces at its ends, saves it again and comes back trimmed.
TEST_F(KLSaisieSourceTest, StoredSourceAnswersByWhatChanged)
{
    const struct {
        const char *given;
        const char *typed; // nullptr: the field is left alone
        const char *answer;
    } cases[] = {
        { "p. 12", nullptr, "CodeID=%1" },
        { " p. 12 ", nullptr, "CodeID=%1" },
        { "p. 12", "p. 13 ", "Citation=p. 13 CodeID=%1" },
        { "p. 12", " p. 12", "Citation=p. 12 CodeID=%1" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : c.given);
        sourceOwner.log.clear();
        auto dialog = open(registreID, QString::fromUtf8(c.given));
        EXPECT_EQ(dialog->textFieldTitreSource()->text(), QStringLiteral("Registre paroissial"));
        EXPECT_EQ(dialog->textFieldCitation()->text(), QString::fromUtf8(c.given));
        if (c.typed)
            dialog->textFieldCitation()->setText(QString::fromUtf8(c.typed));
        dialog->textViewComment1()->setPlainText(QStringLiteral("Baptêmes %1").arg(c.given));
        const qint64 edited = familyDocument().checkEdited();
        dialog->validateModalWindow();
        EXPECT_EQ(sourceOwner.log, QStringList { QString::fromUtf8(c.answer).arg(registreID) });
        EXPECT_EQ(value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = 7")
                            .arg(registreID)),
            QStringLiteral("Baptêmes %1").arg(c.given));
        EXPECT_EQ(familyDocument().checkEdited(), edited + 1);
        EXPECT_TRUE(lastAlert().isEmpty());
    }
}

// A source equal to another stored one is refused, whether new or edited
// into it; nothing is written and the dialog stays open.
TEST_F(KLSaisieSourceTest, DuplicateSourcesAreRefused)
{
    const QString refused
        = loc("KLLOC_SOURCE_EXISTE") + QStringLiteral(" | ") + loc("KLLOC_DUPLICATE_SOURCE_MSG");
    {
        auto dialog = open(KLSaisieSourceWindowMaker::kNouvelleSource);
        type(dialog->textFieldTitreSource(), QStringLiteral("Recensement 1906"));
        const qint64 before = sources();
        dialog->validateModalWindow();
        EXPECT_EQ(lastAlert(), refused);
        EXPECT_EQ(sources(), before);
        EXPECT_FALSE(dialog->isClosed());
        dialog->cancelModalWindow();
    }
    alerts.requests.clear();
    {
        auto dialog = open(registreID);
        type(dialog->textFieldTitreSource(), QStringLiteral("Recensement 1906"));
        type(dialog->textFieldRepository(), QString());
        dialog->sliderCertitude()->setValue(0);
        dialog->validateModalWindow();
        EXPECT_EQ(lastAlert(), refused);
        EXPECT_EQ(KLSource(registreID, &familyDocument()).titre(), QStringLiteral("Registre paroissial"));
        EXPECT_FALSE(dialog->isClosed());
    }
    EXPECT_EQ(sourceOwner.log, QStringList { QStringLiteral("none") });
}

// Cancel answers without a map, writes nothing and drops the media of -6.
TEST_F(KLSaisieSourceTest, CancelDropsTheNewSourcesMedia)
{
    auto dialog = open(KLSaisieSourceWindowMaker::kNouvelleSource);
    attach(701, 50, -6);
    type(dialog->textFieldTitreSource(), QStringLiteral("Minutes notariales"));
    const qint64 before = sources();
    dialog->cancelModalWindow();
    EXPECT_EQ(sourceOwner.log, QStringList { QStringLiteral("none") });
    EXPECT_EQ(sources(), before);
    EXPECT_EQ(liens(-6), QString());
    EXPECT_TRUE(dialog->isClosed());
}

// A stored source's cancel keeps the links as the media panel last loaded
// them: they were written at once, with their undo on the document.
TEST_F(KLSaisieSourceTest, CancelKeepsTheStoredSourcesLinksAsShown)
{
    attach(700, 50, registreID);
    auto dialog = open(registreID);
    ASSERT_TRUE(dialog->mediaPanel());
    attach(701, 51, registreID);
    dialog->mediaPanel()->loadMedias();
    dialog->cancelModalWindow();
    EXPECT_EQ(sourceOwner.log, QStringList { QStringLiteral("none") });
    EXPECT_EQ(liens(registreID), QStringLiteral("700:50:0,701:51:0"));
}

// The certainty slider's first undo puts back the opening value, in the
// slider and in the source; a date is read back in its long form.
TEST_F(KLSaisieSourceTest, CertaintyUndoAndDate)
{
    auto dialog = open(registreID);
    EXPECT_EQ(dialog->sliderCertitude()->value(), 2);
    // Each move in an event of its own, as the user makes them.
    dialog->sliderCertitude()->setValue(3);
    klEndTurn();
    dialog->sliderCertitude()->setValue(1);
    klEndTurn();
    EXPECT_EQ(dialog->laSource().certitude(), 1);
    dialog->undoer()->undo();
    EXPECT_EQ(dialog->sliderCertitude()->value(), 3);
    dialog->undoer()->undo();
    EXPECT_EQ(dialog->sliderCertitude()->value(), 2);
    EXPECT_EQ(dialog->laSource().certitude(), 2);
    dialog->undoer()->redo();
    EXPECT_EQ(dialog->laSource().certitude(), 3);

    type(dialog->textFieldDate(), QStringLiteral("3/5/1850"));
    EXPECT_FALSE(dialog->laSource().dateGED().isEmpty());
    EXPECT_EQ(dialog->textFieldDate()->text(), dialog->laSource().bDate());
}

// Switching layouts carries the transcription and its selection over, and
// validation saves the text of the layout shown.
TEST_F(KLSaisieSourceTest, SwitchingLayoutsCarriesTheTranscription)
{
    auto dialog = open(registreID);
    QTabWidget *tabs = dialog->tabViewTranscription();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->widget(0)->objectName(), QStringLiteral("horizontal"));
    EXPECT_EQ(tabs->widget(1)->objectName(), QStringLiteral("vertical"));

    dialog->textViewComment1()->setPlainText(QStringLiteral("Acte de baptême"));
    QTextCursor selection(dialog->textViewComment1()->document());
    selection.setPosition(5);
    selection.setPosition(7, QTextCursor::KeepAnchor);
    dialog->textViewComment1()->setTextCursor(selection);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(dialog->textViewComment2()->toPlainText(), QStringLiteral("Acte de baptême"));
    EXPECT_EQ(dialog->textViewComment2()->textCursor().selectedText(), QStringLiteral("de"));

    dialog->textViewComment2()->setPlainText(QStringLiteral("Acte de mariage"));
    tabs->setCurrentIndex(0);
    EXPECT_EQ(dialog->textViewComment1()->toPlainText(), QStringLiteral("Acte de mariage"));
    EXPECT_EQ(dialog->textViewComment1()->textCursor().position(), 0) << "no selection: empty at 0";
    tabs->setCurrentIndex(1);
    dialog->textViewComment2()->setPlainText(QStringLiteral("Acte de décès"));
    dialog->validateModalWindow();
    EXPECT_EQ(value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = 7")
                        .arg(registreID)),
        QStringLiteral("Acte de décès"));
}

} // namespace
