/*
 * Builds the two-tab window in code, hands what is typed to KLRechercheNumero and acts on its
 * answer. The constructor creates the widgets, restores the last tab and only then listens to tab
 * changes. Success, Cancel and the window's close button all meet in fermeture(), where m_closing
 * lets the closing happen once. A search that fails shows its alert and leaves the window open.
 */
#include "MainDocument/RechercheNumero/Fenetres/KLRechercheNumeroController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// One tab: its label and field.
QWidget *makeTab(QWidget *parent, const char *labelKey, const QString &fieldName, QLineEdit *&field)
{
    auto *tab = new QWidget(parent);
    auto *form = new QFormLayout(tab);
    form->setContentsMargins(12, 12, 12, 12);
    // The field goes back to the caller through the reference, while the tab owns it as its
    // parent.
    field = new QLineEdit(tab);
    field->setObjectName(fieldName);
    field->setMinimumWidth(160);
    form->addRow(loc(labelKey), field);
    return tab;
}

} // namespace

std::unique_ptr<KLRechercheNumeroWindow> KLRechercheNumeroController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLControllerWindowHandle<KLRechercheNumeroWindow>>(
        new KLRechercheNumeroController(&document));
}

KLRechercheNumeroController::KLRechercheNumeroController(MyDocument *document)
    : m_recherche(document)
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("rechercheNum"));
    setWindow(win);
    // Creates the tabs and fields, so it has to run before anything below that uses m_tabs,
    // m_numero or m_sosa.
    windowDidLoad();
    awakeFromNib();
    // The tab used last.
    m_tabs->setCurrentIndex(KLRechercheNumero::ongletSelectionne());
    // Connected after the tab is restored, so that opening the window does not write the
    // preference again.
    connect(m_tabs, &QTabWidget::currentChanged, this, &KLRechercheNumeroController::tabDidChange);
    (m_tabs->currentIndex() == KLRechercheNumero::OngletSosa ? m_sosa : m_numero)->setFocus();
}

// Cuts the window and all its descendants off from this object first, so that a late signal or
// close event cannot reach a controller that is being destroyed.
KLRechercheNumeroController::~KLRechercheNumeroController()
{
    if (KLWindow *win = window()) {
        win->removeEventFilter(this);
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
    }
}

void KLRechercheNumeroController::windowDidLoad()
{
    KLWindow *win = window();
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);

    m_tabs = new QTabWidget(content);
    m_tabs->setObjectName(QStringLiteral("TVNumR"));
    m_tabNumero = makeTab(m_tabs, "KLLOC_RECHERCHENUM_LABEL_NUMERO", QStringLiteral("TFNumRech"), m_numero);
    m_tabNumero->setObjectName(QStringLiteral("TVINumRech"));
    m_tabSosa = makeTab(m_tabs, "KLLOC_RECHERCHENUM_LABEL_SOSA", QStringLiteral("TFNumSosa"), m_sosa);
    m_tabSosa->setObjectName(QStringLiteral("TVINumSosa"));
    // The tabs sit at the indexes of the Onglet values; valider() casts the current index straight
    // to that enum and relies on it.
    m_tabs->insertTab(KLRechercheNumero::OngletNumero, m_tabNumero, loc("KLLOC_RECHERCHENUM_ONGLET_NUMERO"));
    m_tabs->insertTab(KLRechercheNumero::OngletSosa, m_tabSosa, loc("KLLOC_RECHERCHENUM_ONGLET_SOSA"));
    column->addWidget(m_tabs);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(loc("KLLOC_ANNULER"), content);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_ok = new QPushButton(KLAlertService::defaultButtonTitle(), content);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);
    win->setCentralWidget(content);
    // Only the width has a floor: a hint of 300 by 140 gives 360 by 140.
    win->resize(win->sizeHint().expandedTo(QSize(360, 0)));

    connect(m_ok, &QPushButton::clicked, this, &KLRechercheNumeroController::valider);
    connect(m_cancel, &QPushButton::clicked, this, &KLRechercheNumeroController::annuler);
    connect(m_numero, &QLineEdit::returnPressed, this, &KLRechercheNumeroController::valider);
    connect(m_sosa, &QLineEdit::returnPressed, this, &KLRechercheNumeroController::valider);
    // The window's close button cancels, as the Cancel button does.
    win->installEventFilter(this);
}

void KLRechercheNumeroController::tabDidChange(int index)
{
    KLRechercheNumero::setOngletSelectionne(index);
    (index == KLRechercheNumero::OngletSosa ? m_sosa : m_numero)->setFocus();
}

void KLRechercheNumeroController::valider()
{
    if (m_closing)
        return;
    const int index = m_tabs->currentIndex();
    // QTabWidget gives -1 when it has no current tab, so the index is checked before the cast.
    if (index != KLRechercheNumero::OngletNumero && index != KLRechercheNumero::OngletSosa)
        return;
    const auto onglet = static_cast<KLRechercheNumero::Onglet>(index);
    const QString text = (onglet == KLRechercheNumero::OngletSosa ? m_sosa : m_numero)->text();
    KLAlertRequest alert;
    if (m_recherche.valider(text, onglet, &alert)) {
        fermeture();
        return;
    }
    // The window stays open for another try.
    KLAlertService::open(alert);
}

void KLRechercheNumeroController::annuler()
{
    fermeture();
}

void KLRechercheNumeroController::fermeture()
{
    if (m_closing)
        return;
    // Set before the steps below, because ending the edit or closing may come back here, and
    // eventFilter() lets a close event through only once this is true.
    m_closing = true;
    if (KLWindow *win = window())
        win->endEditingAndFocus();
    // The document closes the window it opened; the controller closes itself only when that
    // document is gone.
    if (MyDocument *document = mainDocument())
        document->closeRechercheParNumero();
    else
        close();
}

bool KLRechercheNumeroController::eventFilter(QObject *watched, QEvent *event)
{
    // A close asked by the user is refused and turned into annuler(). The close that fermeture()
    // then causes finds m_closing set and goes on to the base class.
    if (watched == window() && event->type() == QEvent::Close && !m_closing && !isClosed()) {
        event->ignore();
        annuler();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}
