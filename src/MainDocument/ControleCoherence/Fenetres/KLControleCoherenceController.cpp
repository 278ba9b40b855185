/*
 * Builds the consistency window from its form, fills it from the state object m_etat and sends the
 * approval back to it. The widgets hold no state of their own: show() copies m_etat into them at
 * the start and after each click on the approval. The button, Escape and the title bar all lead to
 * fermer(), which ends editing, closes the state and then has the document close the window.
 * m_closing lets that sequence run only once.
 */
#include "MainDocument/ControleCoherence/Fenetres/KLControleCoherenceController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "ui_ControleCoherence.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace
{

// The window as the document reaches it: opened over the document's main window.
class Handle : public KLControllerWindowHandle<KLControleCoherenceWindow>
{
public:
    using KLControllerWindowHandle::KLControllerWindowHandle;
    void openModalFirstLevel() override
    {
        // The cast gives null when there is no controller of this type, and the call then does
        // nothing.
        if (auto *window = qobject_cast<KLControleCoherenceController *>(controller()))
            window->openModalFirstLevel();
    }
};

} // namespace

std::unique_ptr<KLControleCoherenceWindow> KLControleCoherenceController::Maker::make(
    MyDocument &document, const KLIndividu &indiReference)
{
    // Identifiers start at 1, so a person without a record gets no window.
    if (indiReference.codeID() <= 0)
        return nullptr;
    return std::make_unique<Handle>(new KLControleCoherenceController(document, indiReference));
}

KLControleCoherenceController::KLControleCoherenceController(
    MyDocument &document, const KLIndividu &indiReference)
    : m_etat(&document, indiReference)
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("ControleCoherence"));
    setWindow(win);
    auto *content = new QWidget(win);
    Ui::ControleCoherence form;
    form.setupUi(content);
    win->setCentralWidget(content);
    KLFormLocalizer::localizeForm(content);
    win->setWindowTitle(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_FENETRE_TITRE")));

    m_descIndi = form.descIndi;
    QFont bold = m_descIndi->font();
    bold.setBold(true);
    m_descIndi->setFont(bold);
    m_imgIncoherence = form.imgIncoherence;
    m_txtIncoherence = form.txtIncoherence;
    m_checkIndiNoteCoherent = form.checkIndiNoteCoherent;
    m_btnFermer = form.btnFermer;
    // The state decides whether the text may be edited.
    m_txtIncoherence->setReadOnly(!m_etat.editableNO());
    // Read by a screen reader under the label above it.
    form.labelIncoherences->setBuddy(m_txtIncoherence);

    // clicked is emitted for the user's clicks but not for setChecked, so show() can set the box
    // without saving again.
    connect(
        m_checkIndiNoteCoherent, &QCheckBox::clicked, this, &KLControleCoherenceController::approvalClicked);
    connect(m_btnFermer, &QPushButton::clicked, this, &KLControleCoherenceController::fermer);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), win);
    connect(escape, &QShortcut::activated, this, &KLControleCoherenceController::fermer);
    // The title bar's close ends the window as Close does.
    win->installEventFilter(this);

    // The size is adjusted after show() has filled in the texts, so that it takes them into
    // account.
    awakeFromNib();
    show();
    win->adjustSize();
    m_btnFermer->setFocus();
}

KLControleCoherenceController::~KLControleCoherenceController()
{
    // The filter comes off first; otherwise the close below would reach eventFilter and start
    // fermer() during destruction.
    if (KLWindow *win = window())
        win->removeEventFilter(this);
    if (!isClosed())
        close();
}

void KLControleCoherenceController::openModalFirstLevel()
{
    MyDocument *document = m_etat.mainDocument();
    // The document's window is known through another interface, hence the cast across to the
    // controller. Without a main window the owner is null.
    auto *main = document ? dynamic_cast<KLWindowController *>(document->documentWindow()) : nullptr;
    openModalFirstLevelWithOwner(main ? main->window() : nullptr);
}

// Refreshes the widgets from m_etat; it does not put the window on screen.
void KLControleCoherenceController::show()
{
    m_descIndi->setText(m_etat.descIndi());
    m_imgIncoherence->setPixmap(QPixmap(QStringLiteral(":/data/Images/%1.png").arg(m_etat.imgIncoherence())));
    m_imgIncoherence->setProperty("klImage", m_etat.imgIncoherence());
    m_txtIncoherence->setPlainText(m_etat.txtIncoherence());
    m_checkIndiNoteCoherent->setChecked(m_etat.isIndiNoteCoherent());
}

void KLControleCoherenceController::approvalClicked(bool checked)
{
    const KLResult<void> saved = m_etat.setIsIndiNoteCoherent(checked);
    if (!saved)
        KLFamilyFileAlerts::show(saved.error());
    // Runs after a failed save too, so the check box returns to what the state holds rather than
    // to what was clicked.
    show();
}

void KLControleCoherenceController::fermer()
{
    // Closing can come back here through a Close event. The flag is never reset, so a second call
    // does nothing.
    if (m_closing)
        return;
    m_closing = true;
    // Ends a pending edit while the state is still open to receive it.
    if (KLWindow *win = window())
        win->endEditingAndFocus();
    m_etat.fermer(this);
    // The document ends the window it opened; without a document the controller closes itself. No
    // member is used after this step.
    if (MyDocument *document = m_etat.mainDocument())
        document->closeControlerLaCoherence();
    else
        close();
}

bool KLControleCoherenceController::eventFilter(QObject *watched, QEvent *event)
{
    // Only a close that did not come from fermer() is caught. It is ignored, and fermer() then
    // causes a second Close event, which passes because m_closing is set.
    if (watched == window() && event->type() == QEvent::Close && !m_closing && !isClosed()) {
        event->ignore();
        fermer();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}
