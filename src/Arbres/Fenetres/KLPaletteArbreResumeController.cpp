/*
 * Shows the summary of one person as styled text in a read-only view. A request from the window
 * goes to the text object, which says whether anything new has to be shown; if so its pieces are
 * fetched, written into the document, and the view is scrolled back to the top a little later. A
 * change of the list font size takes the same path for the person already shown. The observer of
 * that setting is dropped both on invalidation and on destruction.
 */
#include "Arbres/Fenetres/KLPaletteArbreResumeController.h"

#include "Application/KLAppController.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using Morceaux = KLPaletteArbreResumeTexte::Morceaux;
using Style = KLPaletteArbreResumeTexte::Style;

const QString KLPaletteArbreResumeController::kNomPalette = QStringLiteral("KLLOC_PALETTE_ARBRE_RESUME");
const QString KLPaletteArbreResumeController::kFontSizeKey = QStringLiteral("KLAppFontSizeListes");

KLPaletteArbreResumeController::KLPaletteArbreResumeController(
    KLGestionPalettes *manager, KLArbreWindowController *arbreController)
    : KLArbrePaletteController(kNomPalette, manager, arbreController)
{
    // The widgets must exist before awakeFromNib, which sets the text view's colours and registers
    // the font observer.
    m_ui = PaletteArbreResume();
    awakeFromNib();
    installeContenu(m_ui.contenuBox);
    if (KLExpandablePalette *view = palette()) {
        view->setResizable(true);
        view->setMinHeight(kMinHeight);
    }
}

KLPaletteArbreResumeController::~KLPaletteArbreResumeController()
{
    disconnect(&KLUserDefaults::standardUserDefaults(), nullptr, this, nullptr);
}

void KLPaletteArbreResumeController::awakeFromNib()
{
    btnClose()->hide();
    if (KLAppController *app = KLAppController::shared()) {
        const QColor background = app->paletteBackgroundColor();
        if (background.isValid()) {
            // The palette is copied, changed and set again, since the widget only gives read
            // access to its own. Base is the colour a text view paints behind its text; without a
            // valid application colour it stays as it was.
            QPalette colours = m_ui.tvResume->palette();
            colours.setColor(QPalette::Base, background);
            m_ui.tvResume->setPalette(colours);
        }
    }
    // A new list font size writes the person shown again at once.
    KLUserDefaults::standardUserDefaults().observeKey(kFontSizeKey, this, [this](const QVariant &) {
        if (m_resume.currentIndividu())
            afficheInfosIndividu();
    });
}

void KLPaletteArbreResumeController::invalidate()
{
    // After the base class has done its part, the observer goes before the text object is
    // invalidated, so no font change can ask that object for a person afterwards.
    KLArbrePaletteController::invalidate();
    disconnect(&KLUserDefaults::standardUserDefaults(), nullptr, this, nullptr);
    m_resume.invalidate();
}

QTextCharFormat KLPaletteArbreResumeController::attributs()
{
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    QFont font(defaults.stringForKey(QStringLiteral("KLAppFontName")));
    const double size = defaults.doubleForKey(kFontSizeKey);
    // A point size must be positive, so a missing or zero setting falls back to 11.5, while a
    // stored 14 is used as it is.
    font.setPointSizeF(size > 0 ? size : 11.5);
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

QTextCharFormat KLPaletteArbreResumeController::attributsTitre()
{
    QTextCharFormat format = attributs();
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(0x55, 0x55, 0x55));
    // The mark lets ecrit recognise a title paragraph when it reads the document back, without
    // relying on its bold or its colour.
    format.setProperty(kTitreProperty, true);
    return format;
}

void KLPaletteArbreResumeController::loadResume(qint64 codeID, KLArbreCaseView *caseView)
{
    // The tree is null once the window controller is gone, and the cast gives null both for no box
    // and for a box that is not a person's.
    KLArbre *arbre = m_arbreController ? m_arbreController->arbre() : nullptr;
    if (m_resume.loadResume(arbre, codeID, dynamic_cast<KLArbreCaseIndividuView *>(caseView)))
        afficheInfosIndividu();
}

void KLPaletteArbreResumeController::afficheInfosIndividu()
{
    if (!m_ui.tvResume)
        return;
    // The pieces are written even when there is no current person, so the former summary does not
    // stay on screen.
    ecrit(m_resume.morceaux(m_arbreController ? m_arbreController->arbre() : nullptr));
    // Scrolling waits for the next turn of the event loop; with this object as context, the call
    // is dropped if the controller is destroyed first.
    if (m_resume.currentIndividu())
        QTimer::singleShot(0, this, &KLPaletteArbreResumeController::scrollToTop);
}

void KLPaletteArbreResumeController::ecrit(const Morceaux &morceaux)
{
    // The attributes are made again at each display: they follow the list
    // font size.
    const QTextCharFormat label = attributs();
    const QTextCharFormat titre = attributsTitre();
    QTextCharFormat emphase = label;
    emphase.setFontUnderline(true);

    // The view is not tested here: afficheInfosIndividu, the caller, has already made sure that it
    // exists.
    QTextEdit *view = m_ui.tvResume;
    QTextDocument *document = view->document();
    document->clear();
    document->setDefaultFont(label.font());
    QTextCursor cursor(document);
    // Grouping the edits makes the document report one change at the end instead of one for each
    // insertion.
    cursor.beginEditBlock();
    // The first paragraph is not made by insertBlock below, so it gets its character format here.
    cursor.setBlockCharFormat(label);
    for (const auto &morceau : morceaux) {
        const QTextCharFormat &format
            = morceau.style == Style::Titre ? titre : (morceau.style == Style::Emphase ? emphase : label);
        // Only a newline opens a paragraph: a label followed by its value stays on one line,
        // "A\nB" gives two, and a piece ending in a newline leaves an empty paragraph that the
        // next piece fills.
        const QStringList lignes = morceau.texte.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            if (i > 0)
                cursor.insertBlock(QTextBlockFormat(), format);
            if (!lignes[i].isEmpty())
                cursor.insertText(lignes[i], format);
        }
    }
    // Paragraphs of labels and values indent their wrapped lines; titles
    // keep the plain paragraph.
    QTextBlockFormat indent;
    // The two values cancel out on the first line, which starts at 20 - 20 = 0, while wrapped
    // lines start at 20.
    indent.setLeftMargin(kHeadIndent);
    indent.setTextIndent(-kHeadIndent);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlock::iterator first = block.begin();
        // The first run of characters decides for the whole paragraph; an empty paragraph has none
        // and is treated as a label.
        const bool isTitre = !first.atEnd() && first.fragment().charFormat().boolProperty(kTitreProperty);
        QTextCursor paragraph(block);
        paragraph.setBlockFormat(isTitre ? QTextBlockFormat() : indent);
    }
    cursor.endEditBlock();
}

void KLPaletteArbreResumeController::scrollToTop()
{
    QTextEdit *view = m_ui.tvResume;
    // This may run from the delayed call, when the view could already be gone.
    if (!view || view->document()->isEmpty())
        return;
    view->moveCursor(QTextCursor::Start);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
}
