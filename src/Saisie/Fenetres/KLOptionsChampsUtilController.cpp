/*
 * Builds and runs the sheet that edits a document's field definitions. The constructor builds the
 * window, then loads the definitions into m_champs and gives the collection their positions, from
 * which its factory makes the lines. That position is the shared key: line handlers, Tab chain and
 * closing all use it to reach both a line's controls and its definition. Boxes and tags are
 * written when the user changes them, labels when their editing ends or the sheet is closed by its
 * button. A sheet made by open() deletes itself after closing, so the navigation's holder keeps
 * only a guarded pointer to it.
 */
#include "Saisie/Fenetres/KLOptionsChampsUtilController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLCollectionView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/Fenetres/KLNextKeyViews.h"
#include "Saisie/KLLimitTextFormatter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace
{
// The sheet's layout "OptionsChampsUtil", in points.
constexpr int kLayoutWidth = 460;
constexpr int kLayoutHeight = 470;
// The check and tag widths serve both the headings and the controls below, which keeps the columns
// aligned.
constexpr int kCheckWidth = 56;
constexpr int kTagWidth = 120;
// The label field of a line carries this tag.
constexpr int kTagIntitule = 2;
// makeItemView() sets this property and champIntituleForView() searches by it, so both must use
// the same name and value.
const char *const kTagProperty = "tag";

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// The open sheet as the navigation holds it. Letting it go closes the sheet
// without telling its end again.
class OpenSheet : public KLOptionsChampsUtilWindow
{
public:
    OpenSheet(KLOptionsChampsUtilController *sheet, std::function<void()> ended)
        : m_sheet(sheet)
        , m_ended(std::make_shared<std::function<void()>>(std::move(ended)))
    {
        // The connection belongs to the sheet and can outlive this object, hence the callback in
        // shared storage. It is taken out before it runs, so it runs once at most.
        QObject::connect(sheet, &KLWindowController::closed, sheet, [ended = m_ended] {
            if (std::function<void()> call = std::exchange(*ended, {}))
                call();
        });
    }
    ~OpenSheet() override
    {
        *m_ended = {};
        // Comes after the callback is emptied, since closing emits the signal that would run it.
        close();
    }
    void show() override
    {
        if (m_sheet && m_sheet->window())
            m_sheet->window()->raise();
    }
    void close() override
    {
        // A closed sheet is deleted only later by the event loop, so the pointer can still be set
        // when there is nothing left to close.
        if (m_sheet && !m_sheet->isClosed())
            m_sheet->close();
    }

private:
    QPointer<KLOptionsChampsUtilController> m_sheet;
    std::shared_ptr<std::function<void()>> m_ended;
};
} // namespace

std::unique_ptr<KLOptionsChampsUtilWindow> KLOptionsChampsUtilController::Maker::make(
    MyDocument &document, std::function<void()> ended)
{
    // The document's main window is a window controller of its own.
    auto *window = dynamic_cast<KLWindowController *>(document.documentWindow());
    // Without a main window the sheet opens with no owner. When open() refuses, the result is null
    // and `ended` is never called.
    KLOptionsChampsUtilController *sheet = open(&document, window ? window->window() : nullptr);
    if (!sheet)
        return nullptr;
    return std::make_unique<OpenSheet>(sheet, std::move(ended));
}

KLOptionsChampsUtilController::KLOptionsChampsUtilController(MyDocument *document, QObject *parent)
    : KLWindowController(parent)
    , m_document(document)
    , m_keyViews(new KLNextKeyViews(this))
{
    // The order matters: the window's construction creates m_collection, which setType() and the
    // loading then use.
    buildOptionsChampsUtil();
    awakeFromNib();
    // The collection of a definitions sheet posts no will-draw notification.
    m_collection->setType(2);
    loadChampsUtilisateurs();
}

KLOptionsChampsUtilController::~KLOptionsChampsUtilController()
{
    // The window goes after this controller's part: its fields, losing the
    // focus then, must not reach the definitions any more.
    if (KLWindow *win = window()) {
        // The line handlers are lambdas with this controller as their context, so disconnecting by
        // receiver removes them too.
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
    }
}

KLOptionsChampsUtilController *KLOptionsChampsUtilController::open(
    MyDocument *document, QWidget *ownerWindow, std::function<void()> done)
{
    // Tested before anything is built, so a refusal leaves no sheet behind and `done` does not
    // run.
    if (KLFauxModal::fauxModalEnCours()) {
        KLFauxModal::saisieEnCours();
        return nullptr;
    }
    auto *sheet = new KLOptionsChampsUtilController(document);
    // The sheet has no parent, so this is what frees it. The deletion waits for the event loop,
    // which lets handlers connected to the signal later, such as the one for `done`, still run.
    connect(sheet, &KLWindowController::closed, sheet, &QObject::deleteLater);
    sheet->beginSheetOnWindow(ownerWindow, std::move(done));
    return sheet;
}

void KLOptionsChampsUtilController::buildOptionsChampsUtil()
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("OptionsChampsUtil"));
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);

    auto *title = new QLabel(loc("KLLOC_CHAMPS_UTIL_TITRE"), content);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto *heads = new QHBoxLayout;
    heads->setContentsMargins(4, 0, 4, 0);
    auto *headUse = new QLabel(QString(), content);
    headUse->setFixedWidth(kCheckWidth);
    heads->addWidget(headUse);
    heads->addWidget(new QLabel(loc("KLLOC_CHAMPS_UTIL_INTITULE"), content), 1);
    auto *headTag = new QLabel(loc("KLLOC_CHAMPS_UTIL_TAG"), content);
    headTag->setFixedWidth(kTagWidth);
    heads->addWidget(headTag);

    auto *scroll = new QScrollArea(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::StyledPanel);
    m_collection = new KLCollectionView;
    m_collection->setObjectName(QStringLiteral("collChampsUtil"));
    // The objects of the collection are positions in m_champs, not definitions.
    m_collection->setItemFactory([this](const QVariant &object) { return makeItemView(object.toInt()); });
    scroll->setWidget(m_collection);

    m_closeButton = new QPushButton(loc("KLLOC_CHAMPS_UTIL_FERMER"), content);
    m_closeButton->setObjectName(QStringLiteral("closeSheetOptions"));
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &KLOptionsChampsUtilController::closeSheetOptions);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_closeButton);

    column->addWidget(title);
    column->addLayout(heads);
    column->addWidget(scroll, 1);
    column->addLayout(buttons);
    win->setCentralWidget(content);
    win->resize(kLayoutWidth, kLayoutHeight);
    setWindow(win);
}

QWidget *KLOptionsChampsUtilController::makeItemView(int position)
{
    // This reference serves only while the line is built. The handlers below capture the position
    // instead, because m_champs can be replaced or its elements moved.
    const KLPrefsChampUtilisateur &champ = m_champs.at(position);
    auto *item = new QWidget;
    item->setObjectName(QStringLiteral("champ%1").arg(champ.numOrdre()));
    auto *line = new QHBoxLayout(item);
    line->setContentsMargins(4, 2, 4, 2);

    // Field numbers count from 0 but are shown from 1: field 0 reads "1", field 12 reads "13".
    auto *check = new QCheckBox(QString::number(champ.numOrdre() + 1), item);
    check->setObjectName(QStringLiteral("checkInUse"));
    check->setFixedWidth(kCheckWidth);
    // Set before the signal is connected, so filling the line stores nothing.
    check->setChecked(champ.bInUseSave());

    auto *intitule = new KLTextField(item);
    intitule->setObjectName(QStringLiteral("intitule"));
    intitule->setProperty(kTagProperty, kTagIntitule);
    intitule->setText(champ.bIntituleSave());
    // As a child of the field, the formatter can be found again by configChampUtilisateur(), which
    // gives it its maximum length.
    intitule->setValidator(new KLLimitTextFormatter(intitule));

    auto *pop = new QComboBox(item);
    pop->setObjectName(QStringLiteral("popTag"));
    pop->setFixedWidth(kTagWidth);
    // The index in the box is what gets stored, so the entries must keep the order of
    // arrTagsGedcom().
    for (const QString &tag : KLPrefsChampUtilisateur::arrTagsGedcom())
        pop->addItem(tag.isEmpty() ? loc("KLLOC_CHAMPS_UTIL_TAG_AUCUN") : tag);
    // A stored tag outside the choices selects none.
    pop->setCurrentIndex(int(champ.bIndexGedcomSave()));

    line->addWidget(check);
    line->addWidget(intitule, 1);
    line->addWidget(pop);

    connect(check, &QCheckBox::toggled, this, [this, position, intitule](bool checked) {
        KLPrefsChampUtilisateur &definition = m_champs[position];
        (void)definition.setBInUseSave(checked);
        // Ticked without a label, the field now has its default one.
        if (intitule->text() != definition.bIntituleSave())
            intitule->setText(definition.bIntituleSave());
    });
    // Qt sends this on Enter as well as on loss of focus, so it can come with the text unchanged.
    connect(intitule, &QLineEdit::editingFinished, this, [this, position] { intituleDidEnd(position); });
    // `activated` reports only a choice by the user, so the setCurrentIndex() above never stores
    // anything.
    connect(pop, &QComboBox::activated, this,
        [this, position](int index) { (void)m_champs[position].setBIndexGedcomSave(index); });
    return item;
}

void KLOptionsChampsUtilController::setChampsUtilisateurs(const QList<KLPrefsChampUtilisateur> &champs)
{
    // Must precede setContent(), because the factory reads m_champs by position. The old Tab links
    // go as well, since they lead to the lines being replaced.
    m_champs = champs;
    m_keyViews->clear();
    QVariantList positions;
    for (int i = 0; i < m_champs.size(); ++i)
        positions << i;
    m_collection->setContent(positions);
}

void KLOptionsChampsUtilController::loadChampsUtilisateurs(int configDelayMs)
{
    KLRequeteAdresses requete(m_document);
    setChampsUtilisateurs(requete.loadChampsUtilisateurTexte(false));
    if (configDelayMs <= 0) {
        configChampUtilisateur();
        return;
    }
    // With this controller as its context, the timer is dropped if the controller is deleted
    // first. The isClosed() test covers the time between closing and deletion.
    QTimer::singleShot(configDelayMs, this, [this] {
        if (!isClosed())
            configChampUtilisateur();
    });
}

KLTextField *KLOptionsChampsUtilController::champIntituleForView(QWidget *itemView)
{
    if (!itemView)
        return nullptr;
    for (KLTextField *field : itemView->findChildren<KLTextField *>()) {
        // A field without the property reads as 0 and is passed over.
        if (field->property(kTagProperty).toInt() == kTagIntitule)
            return field;
    }
    return nullptr;
}

QCheckBox *KLOptionsChampsUtilController::checkInUseAtIndex(int position) const
{
    KLCollectionViewItem *item = m_collection ? m_collection->itemAtIndex(position) : nullptr;
    return item && item->view() ? item->view()->findChild<QCheckBox *>(QStringLiteral("checkInUse"))
                                : nullptr;
}

KLTextField *KLOptionsChampsUtilController::champIntituleAtIndex(int position) const
{
    KLCollectionViewItem *item = m_collection ? m_collection->itemAtIndex(position) : nullptr;
    return item ? champIntituleForView(item->view()) : nullptr;
}

QComboBox *KLOptionsChampsUtilController::popTagAtIndex(int position) const
{
    KLCollectionViewItem *item = m_collection ? m_collection->itemAtIndex(position) : nullptr;
    return item && item->view() ? item->view()->findChild<QComboBox *>(QStringLiteral("popTag")) : nullptr;
}

QWidget *KLOptionsChampsUtilController::nextKeyView(QWidget *field) const
{
    return m_keyViews->nextKeyView(field);
}

void KLOptionsChampsUtilController::configChampUtilisateur()
{
    // Files brought up from older versions may lack some rows: the lines
    // that are there form the loop.
    const int count = m_collection ? m_collection->itemsCount() : 0;
    if (count == 0)
        return;
    for (int position = 0; position < count; ++position) {
        KLTextField *field = champIntituleAtIndex(position);
        if (!field)
            continue;
        // The modulo closes the loop: with 13 lines, position 12 leads to 13 % 13 = 0. A single
        // line leads to itself, and a missing next field removes the link.
        m_keyViews->setNextKeyView(field, champIntituleAtIndex((position + 1) % count));
        if (auto *limit = field->findChild<KLLimitTextFormatter *>())
            limit->setMaxNombreCaracteres(kMaxIntitule);
    }
    // With the default delay this happens half a second after loading, and the focus then moves to
    // the first label wherever it was.
    if (KLTextField *first = champIntituleAtIndex(0)) {
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
    }
}

void KLOptionsChampsUtilController::intituleDidEnd(int position)
{
    KLTextField *field = champIntituleAtIndex(position);
    if (!field || position < 0 || position >= m_champs.size())
        return;
    KLPrefsChampUtilisateur &champ = m_champs[position];
    // The definition decides which text is accepted, and the field then shows that text if it
    // differs from what was typed.
    const QString text = champ.textShouldEndEditing(field->text());
    if (text != field->text())
        field->setText(text);
    // Leaving a label unchanged stores nothing, and so announces no change.
    if (text != champ.bIntituleSave())
        (void)champ.setBIntituleSave(text);
}

void KLOptionsChampsUtilController::beginSheetOnWindow(QWidget *ownerWindow, std::function<void()> done)
{
    m_done = std::move(done);
    // `done` is moved out before it is called, so it runs once even if the signal comes again or
    // this method has connected twice.
    connect(this, &KLWindowController::closed, this, [this] {
        if (std::function<void()> finished = std::exchange(m_done, {}))
            finished();
    });
    KLWindow *win = window();
    // The top-level window is taken because its geometry is in screen coordinates, whereas a child
    // widget's is relative to its parent.
    QWidget *owner = ownerWindow ? ownerWindow->window() : nullptr;
    if (owner) {
        // Dropped from the top of the owner's window, centred on it.
        const QRect area = owner->geometry();
        // For an owner at x 100, 1000 wide, the centre is 599; a sheet 460 wide then starts at 599
        // - 230 = 369.
        win->move(area.center().x() - win->width() / 2, area.top());
    }
    openModalFirstLevelWithOwner(owner);
    // Comes last because Qt counts the window's frame in this geometry only once the window has
    // been shown.
    checkWindowInScreen(win->frameGeometry());
}

void KLOptionsChampsUtilController::closeSheetOptions()
{
    // The label being typed, the only one that can differ from its
    // definition, is stored before the sheet goes.
    for (int position = 0; position < m_champs.size(); ++position) {
        // A click on the button need not take the focus from a label, as on macOS, so its
        // editingFinished may not have come yet.
        KLTextField *field = champIntituleAtIndex(position);
        if (field && field->text() != m_champs.at(position).bIntituleSave())
            intituleDidEnd(position);
    }
    close();
}

void KLOptionsChampsUtilController::invalidate()
{
    // With its links gone, Tab in a label field falls back to the window's usual focus order.
    m_keyViews->clear();
}
