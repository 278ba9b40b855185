#include "Saisie/InfosUnion/Fenetres/KLInfosUnionWindowController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/KLSaisieFormatter.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// A banner across the window: the light strip, scaled to fill it.
QLabel *banner(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::NoFrame);
    label->setPixmap(QPixmap(QStringLiteral(":/data/Images/BandeauClair.png")));
    label->setScaledContents(true);
    label->setFixedHeight(12);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

void fillPopUp(QComboBox *popUp, const QList<KLInfosUnionModel::MenuItem> &items, int selected)
{
    popUp->clear();
    for (const KLInfosUnionModel::MenuItem &item : items)
        popUp->addItem(item.title, QVariant::fromValue(item.tag));
    popUp->setCurrentIndex(selected);
}

// The document's view of the window: the values it reads, and the first
// level opened over the document's main window.
class InfosUnionHandle : public KLControllerWindowHandle<KLInfosUnionWindow>
{
public:
    explicit InfosUnionHandle(KLInfosUnionWindowController *controller)
        : KLControllerWindowHandle<KLInfosUnionWindow>(controller)
        , m_window(controller)
    {
    }
    qint64 idConjoint() const override { return m_window ? m_window->idConjoint() : 0; }
    QString dateUnion() const override { return m_window ? m_window->dateUnion() : QString(); }
    qint64 idLieuUnion() const override { return m_window ? m_window->idLieuUnion() : 0; }
    int popTypeUnion() const override { return m_window ? m_window->indexTypeUnion() : 0; }
    int popTypeEvent() const override { return m_window ? m_window->indexTypeEvent() : 0; }
    void openModalFirstLevel() override
    {
        if (!m_window || !m_window->window())
            return;
        m_window->openModalFirstLevelWithOwner(m_window->ownerWindow());
        m_window->window()->orderFront();
    }
    void hide() override
    {
        if (m_window && m_window->window())
            m_window->window()->hide();
    }

private:
    QPointer<KLInfosUnionWindowController> m_window;
};

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

std::unique_ptr<KLInfosUnionWindow> KLInfosUnionWindowController::Maker::make(
    MyDocument &document, qint64 conjointID, const QString &comment)
{
    auto *controller = new KLInfosUnionWindowController(&document, conjointID, comment);
    controller->window()->show();
    return std::make_unique<InfosUnionHandle>(controller);
}

KLInfosUnionWindowController::KLInfosUnionWindowController(
    MyDocument *document, qint64 idConjoint, const QString &commentaire)
    : m_document(document)
    , m_model(document, idConjoint, commentaire)
{
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    window->setObjectName(QStringLiteral("InfosUnion"));
    setWindow(window);
    buildInfosUnion();
    awakeFromNib();
    if (KLListeCompletionController *list = completion())
        list->setAlwaysBelow(true);
    window->setWindowTitle(loc("KLLOC_INFOSUNION_TITRE"));
    window->adjustSize();
    window->setFixedHeight(window->sizeHint().height());
    m_date->setFocus();
}

KLInfosUnionWindowController::~KLInfosUnionWindowController()
{
    // The fields go with the window after this controller: they tell it nothing more.
    if (KLWindow *win = window()) {
        for (QObject *child : win->findChildren<QObject *>()) {
            child->removeEventFilter(this);
            child->disconnect(this);
        }
    }
}

QWidget *KLInfosUnionWindowController::ownerWindow() const
{
    if (m_document)
        if (auto *controller = dynamic_cast<KLWindowController *>(m_document->documentWindow()))
            return controller->window();
    return nullptr;
}

KLListeCompletionController *KLInfosUnionWindowController::completion() const
{
    return dynamic_cast<KLListeCompletionController *>(completionsController());
}

// The layout "InfosUnion": the top banner, the caption naming the couple,
// the union type, the kind of event with its date (and weekday) and place
// (and the full place), the bottom banner, and Cancel and OK.
void KLInfosUnionWindowController::buildInfosUnion()
{
    auto *root = new QWidget(window());
    root->setObjectName(QStringLiteral("mainView"));
    window()->setCentralWidget(root);
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 12);

    m_bandeau = banner("imgViewBandeau", root);
    layout->addWidget(m_bandeau);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 4, 16, 4);
    m_commentaire = new QLabel(m_model.commentaire(), root);
    m_commentaire->setObjectName(QStringLiteral("textFieldCommentaire"));
    m_commentaire->setTextFormat(Qt::PlainText);
    m_commentaire->setWordWrap(true);
    QFont bold = m_commentaire->font();
    bold.setBold(true);
    m_commentaire->setFont(bold);
    body->addWidget(m_commentaire);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_popTypeUnion = new QComboBox(root);
    m_popTypeUnion->setObjectName(QStringLiteral("popTypeUnion"));
    fillPopUp(m_popTypeUnion, KLInfosUnionModel::menuTypeUnion(), m_model.popTypeUnion());
    m_popTypeEvent = new QComboBox(root);
    m_popTypeEvent->setObjectName(QStringLiteral("popTypeEvent"));
    fillPopUp(m_popTypeEvent, KLInfosUnionModel::menuEventsUnion(), m_model.popTypeEvent());

    auto *dateRow = new QHBoxLayout;
    m_date = new KLTextField(root);
    m_date->setObjectName(QStringLiteral("textFieldDate"));
    m_date->setValidationSaisieDate(true);
    m_date->setShowTooltipWhenTruncated(false);
    m_dayOfWeek = new QLabel(root);
    m_dayOfWeek->setObjectName(QStringLiteral("labelDayOfWeek"));
    m_dayOfWeek->setMinimumWidth(90);
    dateRow->addWidget(m_date, 1);
    dateRow->addWidget(m_dayOfWeek);

    m_lieu = new KLTextField(root);
    m_lieu->setObjectName(QStringLiteral("textFieldLieu"));
    m_lieu->setRemoveAutoCompletion(true);
    m_lieu->setShowTooltipWhenTruncated(false);
    // Towns are written in the family file's letter case as they are typed.
    auto *formatter = new KLSaisieFormatter(m_lieu);
    formatter->setMainDocument(m_document.data());
    formatter->setTypeSaisie(KLSaisieFormatterInterface::typeLieu);
    m_lieu->setValidator(formatter);
    m_lieuComplet = new QLabel(root);
    m_lieuComplet->setObjectName(QStringLiteral("textFieldLieuComplet"));
    m_lieuComplet->setTextFormat(Qt::PlainText);
    // One line, as wide as the window lets it: a long place is read whole
    // in its tooltip.
    m_lieuComplet->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette grey = m_lieuComplet->palette();
    grey.setColor(QPalette::WindowText, grey.color(QPalette::Disabled, QPalette::WindowText));
    m_lieuComplet->setPalette(grey);

    form->addRow(loc("KLLOC_INFOSUNION_TYPE_UNION"), m_popTypeUnion);
    form->addRow(loc("KLLOC_INFOSUNION_EVENEMENT"), m_popTypeEvent);
    form->addRow(loc("KLLOC_INFOSUNION_DATE"), dateRow);
    form->addRow(loc("KLLOC_INFOSUNION_LIEU"), m_lieu);
    form->addRow(QString(), m_lieuComplet);
    body->addLayout(form);
    layout->addLayout(body);

    m_bandeauBas = banner("imgViewBandeauBas", root);
    layout->addWidget(m_bandeauBas);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 0, 16, 0);
    buttons->addStretch(1);
    m_annuler = new QPushButton(loc("KLLOC_INFOSUNION_ANNULER"), root);
    m_annuler->setObjectName(QStringLiteral("btnAnnuler"));
    m_ok = new QPushButton(loc("KLLOC_INFOSUNION_OK"), root);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    // A click leaves the focus in the field being typed, so that its check
    // runs once, from the button's action.
    for (QPushButton *button : { m_annuler, m_ok }) {
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    window()->setMinimumWidth(500);

    QWidget::setTabOrder(m_popTypeUnion, m_popTypeEvent);
    QWidget::setTabOrder(m_popTypeEvent, m_date);
    QWidget::setTabOrder(m_date, m_lieu);

    for (KLTextField *field : { m_date, m_lieu }) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
    }
    connect(m_popTypeUnion, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_model.setPopTypeUnion(index); });
    connect(m_popTypeEvent, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_model.setPopTypeEvent(index); });
    connect(m_ok, &QPushButton::clicked, this, [this] { validateModalWindow(); });
    connect(m_annuler, &QPushButton::clicked, this, [this] { cancelModalWindow(); });
}

// --- Fields ---------------------------------------------------------------------------

void KLInfosUnionWindowController::controlTextDidChange(KLTextField *field)
{
    KLListeCompletionController *list = completion();
    if (field == m_lieu) {
        const qint64 held = m_model.lieuRetenu();
        m_model.lieuTextEdited();
        m_lieuComplet->clear();
        m_lieuComplet->setToolTip(QString());
        if (list) {
            list->setInitialLieuId(held);
            list->setCurrentLieuEvent(m_model.lieuEvent());
        }
    } else {
        m_model.setDateUnion(field->text());
    }
    if (list && m_document)
        list->loadCompletionsForField(field, field == m_lieu ? 10 : 0, m_document, this, window());
}

bool KLInfosUnionWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == m_date || watched == m_lieu)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Another window coming forward (an alert, the place picker) or a
        // pop-up that is not one of the window's own leaves the editing going on.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            controlTextDidEndEditing(static_cast<KLTextField *>(watched));
    }
    return KLWindowController::eventFilter(watched, event);
}

bool KLInfosUnionWindowController::placeMayEndEditing()
{
    // Only the field being completed may have a typed place to settle.
    KLListeCompletionController *list = completion();
    return !list || list->currentTextField() != m_lieu || list->textFieldShouldEndEditing(m_lieu);
}

void KLInfosUnionWindowController::controlTextDidEndEditing(KLTextField *field)
{
    if (m_answered)
        return;
    if (field == m_date) {
        // The field itself alerts on a date it cannot read and keeps the focus.
        m_model.setDateUnion(m_date->text());
        if (KLInfosUnionModel::isDateValide(m_date->text()))
            m_dayOfWeek->setText(m_model.strDayOfWeek());
    } else if (field == m_lieu) {
        if (!placeMayEndEditing()) {
            // The picker or the new-place entry is open: the field waits for it.
            QMetaObject::invokeMethod(
                m_lieu, [field] { field->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
            return;
        }
        m_model.lieuFieldDidEndEditing(m_lieu->text());
        showLieu();
    }
    if (KLListeCompletionController *list = completion())
        list->fieldDidEndEditing();
}

void KLInfosUnionWindowController::completionDidChangeField(QObject *field, qint64 idSelectedElt)
{
    if (field != m_lieu)
        return;
    m_model.lieuChosen(idSelectedElt);
    showLieu();
}

void KLInfosUnionWindowController::showLieu()
{
    const QString complet = m_model.strLieuComplet();
    m_lieuComplet->setText(complet);
    m_lieuComplet->setToolTip(complet);
}

// --- The values -------------------------------------------------------------------------

QString KLInfosUnionWindowController::dateUnion() const
{
    return m_date ? m_date->text() : QString();
}

int KLInfosUnionWindowController::indexTypeUnion() const
{
    return m_model.popTypeUnion();
}

int KLInfosUnionWindowController::indexTypeEvent() const
{
    return m_model.popTypeEvent();
}

// --- Keys, OK and Cancel ----------------------------------------------------------------

bool KLInfosUnionWindowController::canProceedEvent(QEvent *event)
{
    if (!KLWindowController::canProceedEvent(event))
        return false;
    if (event->type() != QEvent::KeyPress)
        return true;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (isReturn(key)) {
        validateModalWindow();
        return false;
    }
    if (key == Qt::Key_Escape) {
        cancelModalWindow();
        return false;
    }
    return true;
}

void KLInfosUnionWindowController::validateModalWindow()
{
    if (m_answered || !window())
        return;
    // A typed place is settled first; the picker or the new-place entry may
    // open, and validation then waits for the user's choice.
    if (!m_model.isLieuSettled(m_lieu->text())) {
        if (!placeMayEndEditing()) {
            m_lieu->setFocus(Qt::OtherFocusReason);
            return;
        }
        m_model.lieuFieldDidEndEditing(m_lieu->text());
        showLieu();
    }
    // The date is checked again wherever the focus is: a date the program
    // cannot read alerts and keeps the window open, the focus in the date.
    if (!m_date->textShouldEndEditing())
        return;
    m_model.setDateUnion(m_date->text());
    if (!m_model.canValidate())
        return;
    // No field keeps the editing.
    if (QWidget *focus = window()->focusWidget())
        focus->clearFocus();
    answer(true);
}

void KLInfosUnionWindowController::cancelModalWindow()
{
    answer(false);
}

void KLInfosUnionWindowController::answer(bool validated)
{
    if (m_answered)
        return;
    m_answered = true;
    // The receiver closes, and may drop, this window.
    if (m_receiver) {
        m_receiver(validated);
        return;
    }
    if (QPointer<MyDocument> document = m_document)
        document->retourInfosUnion(validated);
}

void KLInfosUnionWindowController::invalidate()
{
    // Closed from its title bar: the document hears a cancel, after the close.
    if (m_answered)
        return;
    m_answered = true;
    if (m_receiver) {
        QMetaObject::invokeMethod(
            this, [receiver = m_receiver] { receiver(false); }, Qt::QueuedConnection);
        return;
    }
    if (QPointer<MyDocument> document = m_document) {
        QMetaObject::invokeMethod(
            document.data(),
            [document] {
                if (document)
                    document->retourInfosUnion(false);
            },
            Qt::QueuedConnection);
    }
}
