#include "Dictionnaires/Fenetres/KLDicoNamesWindow.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "MainDocument/KLDocumentWindowMakers.h"
#include "MainDocument/MyDocument.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

KLDicoNamesWindow::KLDicoNamesWindow(
    MyDocument *document, std::unique_ptr<KLDictionaryBrowser> browser, Texts texts)
    : KLDictionaryWindow(document, std::move(browser), std::move(texts))
{
}

void KLDicoNamesWindow::assembleSplits(QWidget *content, const QString &prefix, QWidget *liste,
    QWidget *detail, QWidget *utilisations, QWidget *variantes, QWidget *stats)
{
    // The list beside the palette; in the palette the details over the uses
    // and variants (side by side), and all of them over the histogram.
    m_splitMain = content->findChild<KLSplitView *>(prefix + QStringLiteral("Main"));
    // The variants list shows two rows at least.
    if (auto *list = variantes->findChild<QTableView *>()) {
        const int row = list->verticalHeader()->defaultSectionSize();
        list->setMinimumHeight(2 * row + 2 * list->frameWidth());
    }
    m_splitUtilisations = new KLSplitView(Qt::Horizontal, content);
    m_splitUtilisations->setObjectName(prefix + QStringLiteral("tabviewUtilisations"));
    m_splitUtilisations->addSubview(utilisations);
    m_splitUtilisations->addSubview(variantes);
    // The variant commands' buttons keep their texts whole.
    m_splitUtilisations->setMinimumSizes({ { 0, 150 }, { 1, qMax(150, variantes->sizeHint().width()) } });
    m_splitPalette02 = new KLSplitView(Qt::Vertical, content);
    m_splitPalette02->setObjectName(prefix + QStringLiteral("Palette02"));
    m_splitPalette02->addSubview(detail);
    m_splitPalette02->addSubview(m_splitUtilisations);
    // The uses and variants keep their label, a few variant rows and both
    // rows of buttons whole.
    m_splitPalette02->setMinimumSizes({ { 0, 85 }, { 1, qMax(120, variantes->minimumSizeHint().height()) } });
    m_splitPalette01 = new KLSplitView(Qt::Vertical, content);
    m_splitPalette01->setObjectName(prefix + QStringLiteral("Palette01"));
    m_splitPalette01->addSubview(m_splitPalette02);
    m_splitPalette01->addSubview(stats);
    m_splitPalette01->setMinimumSizes({ { 0, 220 }, { 1, 80 } });
    if (m_splitMain) {
        // The list takes its minimum at first, the palette the rest.
        liste->resize(400, liste->height());
        m_splitPalette01->resize(content->width() - 400, m_splitPalette01->height());
        m_splitMain->setOrientation(Qt::Horizontal);
        m_splitMain->addSubview(liste);
        m_splitMain->addSubview(m_splitPalette01);
        m_splitMain->setMinimumSizes({ { 0, 400 }, { 1, 200 } });
    }
}

void KLDicoNamesWindow::finishForm(QTableView *list, QLineEdit *nameField)
{
    m_pending.list = list;
    m_pending.nameField = nameField;
    setupFrame(m_pending);
}

void KLDicoNamesWindow::openDialog(KLWindowController *dialog)
{
    m_editDialogController = dialog;
    dialog->openModalFirstLevelWithOwner(window());
    showEditDialog(std::make_unique<KLControllerWindowHandle<KLDocumentWindowHandle>>(dialog));
}

bool KLDicoNamesWindow::accepted(
    const std::optional<KLNameDictionaryRules::Refusal> &refusal, QString *title, QString *message)
{
    if (refusal && title && message) {
        *title = refusal->titre;
        *message = refusal->message;
    }
    return !refusal;
}
