/*
 * Wires the first-names and profession fields to the document: the constructor sets up their inner
 * buttons, and installFormatters, called separately, gives them their formatters. A button press
 * comes back here, where the field's text or selection is prepared and handed to the document. The
 * profession underlines are recomputed after text changes and after a dictionary addition. Fields,
 * menu and callbacks are held through QPointer, because their lifetimes differ from that of the
 * helper.
 */
#include "MainDocument/Fenetres/MyDocumentEntryFields.h"

#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentOptionsSaisieRules.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLPrenomUsuelMenu.h"
#include "Outils/Controls/Fenetres/KLProfessionTextField.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/KLSaisieFormatter.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

#include <utility>

namespace
{

// The distance from the inner button's right end to the menu's left edge.
constexpr int kPrenomUsuelMenuInset = 20;

// The inner button hides while its field holds fewer than two words.
constexpr int kHideButtonUnderTwoWords = 2;

} // namespace

MyDocumentEntryFields::MyDocumentEntryFields(
    MyDocument &document, KLTextField *prenoms, KLTextField *profession, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_prenomField(prenoms)
    , m_professionField(profession)
{
    attachPrenomField();
    attachProfessionField();
}

MyDocumentEntryFields::~MyDocumentEntryFields() = default;

// --- Formatters ----------------------------------------------------------------------------------

std::unique_ptr<KLSaisieFormatterInterface> MyDocumentEntryFields::entryFormatter(
    MyDocument &document, int kind, QLineEdit *field, bool owned)
{
    // The formatter comes from the factory in force at this call; changing the factory later does
    // not affect it.
    std::unique_ptr<KLSaisieFormatterInterface> formatter
        = KLDocumentSubsystemFactory::current().createSaisieFormatter();
    formatter->setMainDocument(&document);
    formatter->setTypeSaisie(kind);
    if (owned && field)
        formatter->setOwner(field);
    // The interface need not be a validator, hence the cast. QLineEdit does not take ownership of
    // a validator, so the caller must keep the returned formatter for as long as the field's
    // keystrokes are to be checked.
    if (auto *validator = dynamic_cast<QValidator *>(formatter.get()); validator && field)
        field->setValidator(validator);
    return formatter;
}

std::optional<KLAttributedString> MyDocumentEntryFields::finishedValue(QWidget *field)
{
    auto *line = qobject_cast<QLineEdit *>(field);
    // The formatter is found again through the field's validator, so this works for any line edit
    // set up by entryFormatter, without an instance of this class. Another kind of validator, or
    // none, gives null and then no value.
    auto *formatter
        = line ? qobject_cast<KLSaisieFormatter *>(const_cast<QValidator *>(line->validator())) : nullptr;
    if (!formatter
        || (formatter->typeSaisie() != KLSaisieFormatterInterface::typePrenom
            && formatter->typeSaisie() != KLSaisieFormatterInterface::typeProfession))
        return std::nullopt;
    const KLSaisieFormatter::Value value = formatter->getObjectValue(line->text());
    // A plain string is wrapped without styling; otherwise the value is already an attributed
    // string.
    if (const auto *text = std::get_if<QString>(&value))
        return KLAttributedString(*text);
    return std::get<KLAttributedString>(value);
}

void MyDocumentEntryFields::installFormatters()
{
    // Calling this again keeps the formatters already made, so pointers handed out by the
    // accessors stay valid.
    if (m_prenomField && !m_formatterPrenoms)
        m_formatterPrenoms
            = entryFormatter(m_document, KLSaisieFormatterInterface::typePrenom, m_prenomField, true);
    if (m_professionField && !m_formatterProfession)
        m_formatterProfession
            = entryFormatter(m_document, KLSaisieFormatterInterface::typeProfession, m_professionField, true);
}

// --- Usual first name -----------------------------------------------------------------------------

void MyDocumentEntryFields::attachPrenomField()
{
    if (!m_prenomField)
        return;
    m_prenomField->setButtonToolTipStr(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC__PRENOM_USUEL_PROMPT")));
    m_prenomField->setHideButton(kHideButtonUnderTwoWords);
    // The field keeps this callback and can outlive the helper, so it tests a QPointer rather than
    // capturing this directly.
    m_prenomField->setButtonImage(QStringLiteral("go-down"), [self = QPointer(this)] {
        if (self)
            self->openMenuPrenomUsuel();
    });
}

QPoint MyDocumentEntryFields::prenomUsuelMenuPosition(const QSize &buttonSize)
{
    // A button 24 wide and 18 high gives (4, 18). One narrower than the inset gives a negative x,
    // so the menu starts left of the button: a width of 16 gives -4.
    return QPoint(buttonSize.width() - kPrenomUsuelMenuInset, buttonSize.height());
}

void MyDocumentEntryFields::openMenuPrenomUsuel()
{
    // The first names being typed are saved before the menu reads them.
    if (m_prenomField) {
        // This is whichever widget of the window has the focus, not necessarily the first-names
        // field. Losing the focus makes a line edit finish its editing.
        if (QWidget *focus = m_prenomField->window()->focusWidget())
            focus->clearFocus();
    }
    const QList<KLPrenomUsuelMenuItem> items = m_document.menuPrenomUsuel();
    // The field is tested again because the focus change and the document call above can run other
    // code.
    if (items.isEmpty() || !m_prenomField)
        return;
    // At most one menu is kept: the last one stays after it closes, until the next opening or the
    // end of its field.
    delete m_prenomUsuelMenu;
    m_prenomUsuelMenu = new QMenu(m_prenomField);
    KLPrenomUsuelMenu::fill(m_prenomUsuelMenu, items);
    connect(m_prenomUsuelMenu, &QMenu::triggered, this,
        [this](QAction *action) { m_document.didSelectPrenomUsuel(action->data().toLongLong()); });
    // Without an inner button the menu is placed against the field itself.
    QWidget *anchor = m_prenomField->innerButton() ? static_cast<QWidget *>(m_prenomField->innerButton())
                                                   : m_prenomField.data();
    m_prenomUsuelMenu->popup(anchor->mapToGlobal(prenomUsuelMenuPosition(anchor->size())));
}

// --- Profession ------------------------------------------------------------------------------------

void MyDocumentEntryFields::attachProfessionField()
{
    if (!m_professionField)
        return;
    m_professionField->setButtonToolTipStr(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PROFESSION_AJOUT_SELECTION")));
    m_professionField->setButtonImage(QStringLiteral("list-add"), [self = QPointer(this)] {
        if (self)
            self->addSelectedTextToDicoProfession();
    });
    // A plain KLTextField gets the button but no underlining.
    if (!qobject_cast<KLProfessionTextField *>(m_professionField))
        return;
    // Bursts of changes (a reload, each typed key) underline once.
    connect(m_professionField, &QLineEdit::textChanged, this, [this] {
        // exchange returns the old flag: the first change of a burst sees false and starts the
        // timer, and the following ones see true and leave. Five changes before the event loop
        // runs again give one refresh.
        if (std::exchange(m_underlinesPending, true))
            return;
        // The zero timer fires once control is back in the event loop, so the refresh reads the
        // final text. The flag is cleared first, so that a change made during the refresh can
        // schedule another.
        QTimer::singleShot(0, this, [this] {
            m_underlinesPending = false;
            refreshProfessionUnderlines();
        });
    });
    refreshProfessionUnderlines();
}

void MyDocumentEntryFields::refreshProfessionUnderlines()
{
    auto *field = qobject_cast<KLProfessionTextField *>(m_professionField);
    // Without a connection the underlines stay as they are.
    if (!field || !m_document.connection())
        return;
    field->setUnderlinedRanges(
        MyDocumentOptionsSaisieRules::underlinedRanges(m_document.attStrWithStringProfession(field->text())));
}

void MyDocumentEntryFields::addSelectedTextToDicoProfession()
{
    KLTextField *field = m_professionField;
    if (!field)
        return;
    // With nothing selected, selectionStart() would be -1, so the range becomes the cursor
    // position with length 0.
    const KLRange selection { field->hasSelectedText() ? field->selectionStart() : field->cursorPosition(),
        field->hasSelectedText() ? field->selectionLength() : 0 };
    const MyDocumentOptionsSaisieRules::TrimmedSelection trimmed
        = MyDocumentOptionsSaisieRules::trimmedWithSelection(field->text(), selection);
    // setText drops the selection and moves the cursor, so the trimmed selection is set again.
    // When trimming changes nothing, the field is left untouched.
    if (trimmed.text != field->text()) {
        field->setText(trimmed.text);
        field->setSelection(int(trimmed.selection.location), int(trimmed.selection.length));
    }
    QPointer<KLTextField> guarded(field);
    QPointer<MyDocumentEntryFields> self(this);
    // The callback reaches the field and the helper through QPointer, since either may be gone
    // when the answer comes. If nothing was added, the selection stays.
    m_document.addSelectedTextToDicoProfession(trimmed.text, trimmed.selection, [self, guarded](bool added) {
        if (!added || !guarded)
            return;
        guarded->deselect();
        guarded->setCursorPosition(int(guarded->text().size()));
        // The dictionary has changed but not the text, so no textChanged signal would bring the
        // underlines up to date.
        if (self)
            self->refreshProfessionUnderlines();
    });
}
