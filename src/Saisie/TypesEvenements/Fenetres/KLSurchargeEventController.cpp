/*
 * Builds the panel's widgets from a type, a label and a flag, and leaves the user's answer in
 * those widgets for the caller to read. The old type and label are kept unchanged beside it, so
 * the completion can compare them with chosenType() and typedLabel(). Typing in the label field
 * also loads the completion list and locks or frees the check box. OK and Cancel both end in
 * finish(), which stops the completion list before it reports.
 */
#include "Saisie/TypesEvenements/Fenetres/KLSurchargeEventController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Saisie/TypesEvenements/Fenetres/KLWindowModalOpening.h"
#include "Saisie/TypesEvenements/KLSurchargeEventModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Completion kinds of the labels of person and union events.
constexpr int kCompletionLabelsIndi = 27;
constexpr int kCompletionLabelsUnion = 28;

} // namespace

KLSurchargeEventController::KLSurchargeEventController(MyDocument *document, qint64 type,
    const QString &label, bool showInList, bool singleEvent, Completion done)
    : m_document(document)
    , m_oldType(type)
    , m_oldLabel(label)
    , m_singleEvent(singleEvent)
    , m_done(std::move(done))
{
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    window->setObjectName(QStringLiteral("panelSurchargeEvent"));
    window->setNeedsDisablingWhenModal(false);
    setWindow(window);
    // The flag is not stored in a member: from here on the check box alone holds it.
    build(showInList);
    awakeFromNib();
}

KLSurchargeEventController::~KLSurchargeEventController()
{
    // Cuts the widgets' signals to this object, so that none arrives while it is being destroyed.
    if (KLWindow *win = window())
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
}

void KLSurchargeEventController::build(bool showInList)
{
    KLWindow *win = window();
    win->setWindowTitle(KLSurchargeEventModel::title(m_oldType, m_oldLabel));
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);
    auto *form = new QFormLayout;

    m_type = new QComboBox(content);
    m_type->setObjectName(QStringLiteral("popUpEventType"));
    // The menu is filled from the old type's kind, so an event of a person cannot be turned into
    // one of a union, or the reverse.
    const bool indi = KLEvenement::isIndividualEventType(m_oldType);
    for (const KLEventTypeMenuItem &item : KLEvenement::menuTousEvenements(indi)) {
        // Separators take up an index in the combo box, so types are looked up by their data and
        // not by position.
        if (item.separator)
            m_type->insertSeparator(m_type->count());
        else
            m_type->addItem(item.title, QVariant::fromValue(item.eventType));
    }
    // findData gives -1 for a type that is not in the menu; qMax turns it into 0, the first line.
    m_type->setCurrentIndex(qMax(0, m_type->findData(QVariant::fromValue(m_oldType))));
    form->addRow(loc("KLLOC_SURCHARGE_TYPE"), m_type);

    m_label = new QLineEdit(content);
    m_label->setObjectName(QStringLiteral("textFieldSurcharge"));
    m_label->setText(m_oldLabel);
    form->addRow(loc("KLLOC_SURCHARGE_INTITULE"), m_label);
    column->addLayout(form);

    m_inList = new QCheckBox(loc("KLLOC_SURCHARGE_AFFICHER_DANS_MENUS"), content);
    m_inList->setObjectName(QStringLiteral("checkBoxTypeInList"));
    m_inList->setChecked(showInList);
    m_inList->setEnabled(KLSurchargeEventModel::isCheckBoxEnabled(m_oldType, m_oldLabel));
    // Hidden for a type entry, the box still keeps the value passed in, and showInList() returns
    // it.
    m_inList->setVisible(m_singleEvent);
    column->addWidget(m_inList);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(loc("KLLOC_SURCHARGE_ANNULER"), content);
    m_ok = new QPushButton(loc("KLLOC_SURCHARGE_OK"), content);
    m_ok->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);
    win->setCentralWidget(content);
    // At least 420 wide: a size hint of 380 gives 420, one of 500 stays 500.
    win->resize(qMax(420, content->sizeHint().width()), content->sizeHint().height());

    connect(m_ok, &QPushButton::clicked, this, &KLSurchargeEventController::valideSurchage);
    connect(m_cancel, &QPushButton::clicked, this, &KLSurchargeEventController::annuleSurcharge);
    // textEdited is sent for the user's typing only, not for setText(), so filling in the old
    // label loads no completions.
    connect(m_label, &QLineEdit::textEdited, this, &KLSurchargeEventController::labelDidChange);
}

void KLSurchargeEventController::openOver(QWidget *owner)
{
    klOpenWindowModalOver(window(), owner, 40);
    m_label->setFocus();
}

qint64 KLSurchargeEventController::chosenType() const
{
    const QVariant data = m_type->currentData();
    // Without a current line that carries a type, as in an empty menu, the old type stands.
    return data.isValid() ? data.toLongLong() : m_oldType;
}

QString KLSurchargeEventController::typedLabel() const
{
    return m_label->text();
}

bool KLSurchargeEventController::showInList() const
{
    return m_inList->isChecked();
}

void KLSurchargeEventController::labelDidChange()
{
    // Emptying the label locks the box but leaves its check mark as it was.
    m_inList->setEnabled(!m_label->text().isEmpty());
    // The cast gives null both when there is no completion list and when it is of another class;
    // typing then goes on without suggestions.
    auto *completion = dynamic_cast<KLListeCompletionController *>(completionsController());
    if (completion && m_document)
        completion->loadCompletionsForField(m_label,
            KLEvenement::isIndividualEventType(chosenType()) ? kCompletionLabelsIndi : kCompletionLabelsUnion,
            m_document, this, window());
}

void KLSurchargeEventController::valideSurchage()
{
    finish(true);
}

void KLSurchargeEventController::annuleSurcharge()
{
    finish(false);
}

void KLSurchargeEventController::finish(bool validated)
{
    // The list works on the label field, so it is ended before the completion, in which the caller
    // may close the panel.
    if (KLCompletionList *list = completionsController())
        list->fieldDidEndEditing();
    // m_done is emptied before the call, so a second click reports nothing.
    if (Completion done = std::exchange(m_done, {}))
        done(validated);
}
