#include "Dictionnaires/Fenetres/KLSaisieProfessionWinController.h"

#include "Database/Requetes/KLRequeteNoms.h"
#include "Dictionnaires/KLEntryChecks.h"
#include "Dictionnaires/KLEntryWrites.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "ui_SaisieProfession.h"

#include <QCheckBox>
#include <QLayout>
#include <QProgressBar>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

constexpr int kTypeViewerProfession = 6;
constexpr int kCompletionProfessions = 6;

} // namespace

KLSaisieProfessionWinController::KLSaisieProfessionWinController(
    MyDocument &document, qint64 codeID, QWidget *parent)
    : KLEntryDialogOf(document, KLSaisieProfessionWindowMaker::kNouveau, parent)
    , m_profession(codeID < 1 ? KLSaisieProfessionWindowMaker::kNouveau : codeID, &document)
{
    // A new profession's note is new and empty (none is looked up under -7).
    if (m_profession.codeID() < 1)
        m_profession.setNote(KLNote(&document, KLNote::kTypeNoteProfession));

    auto *fields = new QWidget(fieldsHost());
    Ui::SaisieProfession form;
    form.setupUi(fields);
    fieldsHost()->layout()->addWidget(fields);
    m_textFieldProfession = form.textFieldProfession;
    m_notePrivButton = form.notePrivButton;
    m_progressIndicator = form.progressIndicator;
    m_textFieldProfession->setText(m_profession.nomsProfession());
    m_notePrivButton->setChecked(m_profession.note().notePrivee());
    m_progressIndicator->hide();

    // The professions of the file are offered while the user types.
    connect(m_textFieldProfession, &QLineEdit::textEdited, this, [this] {
        auto *list = dynamic_cast<KLListeCompletionController *>(completionsController());
        if (list && mainDocument())
            list->loadCompletionsForField(
                m_textFieldProfession, kCompletionProfessions, mainDocument(), this, window());
    });
    // The rewriting of people's professions shows the busy indicator while it runs.
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(this, QStringLiteral("progressIndicatorCalculProfessionNotification"), nullptr,
        [this](const KLNotification &) { m_progressIndicator->show(); });
    center.addObserver(this, QStringLiteral("progressIndicatorStopProfessionNotification"), nullptr,
        [this](const KLNotification &) { m_progressIndicator->hide(); });

    setUpFrame(m_textFieldProfession, kTypeViewerProfession, loc("KLLOC_DICOEDIT_TITRE_PROFESSION"));
    m_textComment = notePlainText();
    m_oldProfessionStr = m_textFieldProfession->text();
    m_notePriv = m_notePrivButton->isChecked();
}

KLSaisieProfessionWinController::~KLSaisieProfessionWinController()
{
    // Closed here, while the entry is still there: a close left to the
    // frame's destructor would cancel through this class's calls, gone by then.
    if (!isClosed())
        close();
}

void KLSaisieProfessionWinController::setLaProfession(const KLProfession &profession)
{
    m_profession = profession;
    if (m_textFieldProfession)
        m_textFieldProfession->setText(m_profession.nomsProfession());
}

void KLSaisieProfessionWinController::controlDidChange(QWidget *control)
{
    if (control == m_textFieldProfession)
        m_profession.setNomsProfession(m_textFieldProfession->text());
    else if (control == m_notePrivButton)
        m_profession.note().setNotePrivee(m_notePrivButton->isChecked());
}

void KLSaisieProfessionWinController::validateRecord()
{
    if (KLEntryChecks::checkProfession(m_textFieldProfession->text())
        != KLEntryChecks::ProfessionRefus::Aucun) {
        refuse(loc("KLLOC_PROFESSION_VIDE"), loc("KLLOC_PROFESSION_VIDE_MSG"));
        return;
    }
    m_profession.setNomsProfession(m_textFieldProfession->text());
    m_profession.setNomsProfessionUCD(KLStringCat::upperCaseNoDiacritic(m_profession.nomsProfession()));
    m_profession.note().setNotePrivee(m_notePrivButton->isChecked());

    MyDocument *document = mainDocument();
    const qint64 found = KLRequeteNoms(document).codeIDProfessionWithoutCreation(m_profession);
    if (found != 0 && found != m_profession.codeID()) {
        refuse(loc("KLLOC_PROFESSION_EXISTE"), loc("KLLOC_DUPLICATE_PROFESSION_MSG"));
        return;
    }
    // Found itself: the wording is the same up to letter case and accents,
    // and nobody's text is rewritten; found nothing: a creation or a
    // respelling, carried into the persons' texts.
    const bool rewrite = found == 0;
    if (auto saved = KLEntryWrites::saveProfession(m_profession, m_oldProfessionStr, rewrite, temporaryID());
        !saved) {
        writeFailed(saved.error());
        return;
    }
    // The other windows hear of a wording written differently (even in its
    // letter case only), of a new note text and of a new private state.
    const bool changed = rewrite || m_profession.nomsProfession() != m_oldProfessionStr
        || notePlainText() != m_textComment || m_notePrivButton->isChecked() != m_notePriv;
    // Whoever opened the dialog, the file has changed.
    markChanged();
    if (KLSaisieProfessionOwner *owner = originOwner())
        owner->retourSaisieProfession(m_profession.codeID(), changed);
}

void KLSaisieProfessionWinController::answerCancel()
{
    if (KLSaisieProfessionOwner *owner = originOwner())
        owner->retourSaisieProfession(0, false);
}

QString KLSaisieProfessionWinController::formatFailureReason() const
{
    return loc(m_textFieldProfession && !m_textFieldProfession->text().isEmpty() ? "KLLOC_NOM_EXISTE"
                                                                                 : "KLLOC_NOM_NON_VIDE");
}

QString KLSaisieProfessionWinController::storedText() const
{
    return m_profession.codeID() > 0 ? KLProfession(m_profession.codeID(), mainDocument()).nomsProfession()
                                     : QString();
}

void KLSaisieProfessionWinController::invalidate()
{
    KLEntryDialogOf::invalidate();
}
