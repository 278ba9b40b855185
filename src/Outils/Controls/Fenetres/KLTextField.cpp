/*
 * Extends a line edit with an inner button, a title image, shortened attributed values, a
 * completion and checks when editing ends. Values pass through showValue(), which keeps m_value
 * and the line edit's text in step; with shortening on, m_fullAttributedString holds the whole
 * value and m_value the shortened one. Painting starts a short timer whose timeout renews the
 * tooltip and the shortening, so both follow changes of width. Leaving the field or pressing
 * Return runs textShouldEndEditing(), and a refusal brings the focus back later. Fields with a
 * completion listen for the focus notification that other fields post.
 */
#include "Outils/Controls/Fenetres/KLTextField.h"

#include "Dates/KLDate.h"
#include "Outils/Controls/KLTextFieldRules.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

namespace
{
constexpr int kDelayedActionMs = 100;
}

KLTextFieldDelegate::~KLTextFieldDelegate() = default;
void KLTextFieldDelegate::didBecomeFirstResponder(KLTextField *) { }
void KLTextFieldDelegate::controlDidNotEndEditing(KLTextField *) { }

KLTextField::KLTextField(QWidget *parent)
    : QLineEdit(parent)
{
    m_delayedActions.setSingleShot(true);
    m_delayedActions.setInterval(kDelayedActionMs);
    connect(&m_delayedActions, &QTimer::timeout, this, &KLTextField::delayedActions);
    // textEdited comes only from the user's changes, while textChanged also follows setText().
    // Values set by the program therefore update the button without passing through
    // textWasEdited().
    connect(this, &QLineEdit::textEdited, this, &KLTextField::textWasEdited);
    connect(this, &QLineEdit::textChanged, this, &KLTextField::showHideButton);
    setMouseTracking(true);
}

KLTextField::~KLTextField()
{
    // The observer's callback captures this field, so it must not outlive it.
    KLNotificationCenter::defaultCenter().removeObserver(this);
}

void KLTextField::setRemoveAutoCompletion(bool on)
{
    m_removeAutoCompletion = on;
    auto &center = KLNotificationCenter::defaultCenter();
    // Dropping the earlier registration first keeps a repeated call with true from registering
    // twice. Zero means that nothing is registered.
    if (m_observation) {
        center.removeObserver(m_observation);
        m_observation = 0;
    }
    if (on) {
        // Another field taking the focus shows this one's completion again.
        m_observation = center.addObserver(this, KLTextFieldDidBecomeFirstResponderNotification, nullptr,
            [this](const KLNotification &notification) {
                // The field's own notification is skipped, or entering the field would bring its
                // completion back at once.
                if (notification.sender != this)
                    showCompletion();
            });
    }
}

void KLTextField::setCompletionAttributesString(const KLAttributedString &completion)
{
    m_completion = completion;
    removeCompletionString();
}

void KLTextField::setButtonToolTipStr(const QString &tip)
{
    m_buttonToolTipStr = tip;
    if (m_button)
        m_button->setToolTip(tip);
}

void KLTextField::setHideButton(int rule)
{
    m_hideButton = rule;
    showHideButton();
}

void KLTextField::setTitleImage(const QString &name)
{
    m_titleImageName = name;
    setTitleImage(imageNamed(name));
    // The pixmap overload clears the name, so it has to be stored after that call for titleImage()
    // to return it.
    m_titleImageName = name;
}

void KLTextField::setTitleImage(const QPixmap &image)
{
    m_titleImageName.clear();
    m_titleImage = image;
    updateMargins();
}

void KLTextField::setButtonImage(const QString &imageName, std::function<void()> action)
{
    setButtonImage(imageNamed(imageName), std::move(action));
}

void KLTextField::setButtonImage(const QPixmap &image, std::function<void()> action)
{
    // Set before the geometry is computed below, because calculateButtonFrame() depends on it.
    m_hasButton = true;
    if (!m_button) {
        m_button = new QToolButton(this);
        m_button->setAutoRaise(true);
        // A click on the button must not take the focus from the field, which would end editing
        // and run the checks.
        m_button->setFocusPolicy(Qt::NoFocus);
        m_button->setCursor(Qt::ArrowCursor);
        m_button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
        if (!image.isNull()) {
            const QSizeF size = KLTextFieldRules::fittedImageSize(image.deviceIndependentSize(), height());
            m_button->setIcon(QIcon(image));
            m_button->setIconSize(size.toSize());
        }
        m_button->setToolTip(m_buttonToolTipStr);
        connect(m_button, &QToolButton::clicked, this, [action = std::move(action)] {
            if (action)
                action();
        });
        m_button->setGeometry(calculateButtonFrame().toRect());
        m_button->show();
    }
    updateMargins();
    showHideButton();
}

void KLTextField::setStringValue(const QString &text)
{
    showValue(KLAttributedString(text));
    if (m_showTooltipWhenTruncated)
        toolTipIfTruncated();
}

// Called from outside, it records the whole value, shows it and then has it shortened. The
// shortening calls back here with m_lockMaj set, which leads straight to showValue(); without the
// lock the shortened text would replace the whole one and start another round.
void KLTextField::setAttributedStringValue(const KLAttributedString &value)
{
    if (m_truncatesAttributedString && !m_lockMaj) {
        // The whole value is kept; the field shows it shortened to its width.
        m_fullAttributedString = value;
        showValue(value);
        truncatesAttributedStringIfNeeded();
        return;
    }
    showValue(value);
}

void KLTextField::showCompletion()
{
    if (!m_completion.isEmpty())
        setAttributedStringValue(m_completion);
}

QRectF KLTextField::calculateButtonFrame() const
{
    return KLTextFieldRules::buttonFrame(size(), m_hasButton);
}

QRectF KLTextField::calculateImageFrame() const
{
    if (m_titleImage.isNull())
        return {};
    return KLTextFieldRules::imageFrame(
        size(), KLTextFieldRules::fittedImageSize(m_titleImage.deviceIndependentSize(), height()));
}

QRectF KLTextField::calculateTextFrame(const QRectF &rect) const
{
    return KLTextFieldRules::textFrame(rect, calculateButtonFrame().width(), calculateImageFrame().width());
}

// Compares the text frame with the whole text in the field's font: in a frame 80 wide, a text of
// 120 gives itself as the tip and one of 60 gives an empty tip. The early return leaves the
// widget's stored tooltip untouched, but event() shows only what toolTipAt() returns.
QString KLTextField::toolTipIfTruncated()
{
    if (hasFocus() || !m_showTooltipWhenTruncated || !isVisible())
        return QString();
    const qreal available = calculateTextFrame(rect()).width();
    // With shortening on, text() may already be the shortened form, which would seem to fit.
    const QString whole = m_truncatesAttributedString ? m_fullAttributedString.string() : text();
    const QString tip = available < fontMetrics().horizontalAdvance(whole) ? whole : QString();
    setToolTip(tip);
    return tip;
}

QString KLTextField::toolTipAt(const QPointF &point)
{
    if (calculateButtonFrame().contains(point))
        return m_button && m_button->isVisible() ? m_buttonToolTipStr : QString();
    if (calculateTextFrame(rect()).contains(point))
        return m_showTooltipWhenTruncated ? toolTipIfTruncated() : m_textToolTipStr;
    return QString();
}

bool KLTextField::textShouldEndEditing()
{
    // A text accepted before skips the checks and their warnings; any difference, even one
    // character, runs them again.
    if (!(m_hasCheckedText && text() == m_checkedText)) {
        const auto check = KLTextFieldRules::endEditing(
            text(), m_validationSaisieDate, m_validationSaisieHeure, m_dateOfTime);
        if (!check.accepted()) {
            refuse(check.alertText, check.outcome == KLTextFieldRules::EndEditing::Outcome::RefusedDate);
            return false;
        }
        if (!check.futureCheck.isEmpty())
            KLDate::alerteDateFuture(check.futureCheck);
        // The check may hand back a rewritten text. It is shown before m_checkedText is taken, so
        // the rewritten form is the one remembered as accepted.
        if (check.text != text())
            setStringValue(check.text);
        m_checkedText = text();
        m_hasCheckedText = true;
    }
    // Reached only once the text is accepted, so a refused entry is not overwritten by the
    // completion.
    if (m_removeAutoCompletion && !m_completion.isEmpty())
        showCompletion();
    return true;
}

void KLTextField::refuse(const QString &alertText, bool date)
{
    // Forgetting the earlier acceptance makes the next attempt to leave run the checks again.
    m_hasCheckedText = false;
    if (m_delegate)
        m_delegate->controlDidNotEndEditing(this);
    // The alert comes once the focus change is over; the field then takes the
    // focus back, with the text as typed.
    QTimer::singleShot(0, this, [this, alertText, date] {
        if (date)
            KLDate::alerteValiditeDate(alertText);
        else
            KLDate::alerteValiditeHeure(alertText);
        setFocus(Qt::OtherFocusReason);
    });
}

bool KLTextField::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        // Returning in both cases keeps QWidget's own tooltip handling from showing the stored
        // tooltip over the button or the margins.
        return true;
    }
    return QLineEdit::event(event);
}

void KLTextField::paintEvent(QPaintEvent *event)
{
    showHideButton();
    QLineEdit::paintEvent(event);
    // A pending timer is left running, so a burst of repaints cannot keep pushing the update back.
    // An empty text has nothing to shorten.
    if (!m_delayedActions.isActive() && !text().isEmpty())
        m_delayedActions.start();
}

void KLTextField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (m_button)
        m_button->setGeometry(calculateButtonFrame().toRect());
    updateMargins();
}

void KLTextField::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    // toolTipIfTruncated() gives up while the field is hidden, so a value set before it was shown
    // is measured here.
    toolTipIfTruncated();
}

void KLTextField::focusInEvent(QFocusEvent *event)
{
    if (m_delegate)
        m_delegate->didBecomeFirstResponder(this);
    // Other fields react to this by showing their completion again, before the line edit handles
    // its own focus change.
    KLNotificationCenter::defaultCenter().post(KLTextFieldDidBecomeFirstResponderNotification, this);
    QLineEdit::focusInEvent(event);
}

void KLTextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Opening a menu or an alert, or another window coming to the front, does
    // not end editing.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // The result is not needed: the focus has already gone, and on a refusal refuse() has queued
    // the alert and the return of the focus.
    textShouldEndEditing();
}

void KLTextField::keyPressEvent(QKeyEvent *event)
{
    // On a refusal Return stops here, so the base class does not emit returnPressed() for a text
    // that failed its check.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !textShouldEndEditing()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void KLTextField::keyReleaseEvent(QKeyEvent *event)
{
    // When Tab moves the focus here, its release arrives in this field. Without the exception,
    // tabbing in would strip the completion at once.
    if (m_removeAutoCompletion && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
        removeCompletionString();
    QLineEdit::keyReleaseEvent(event);
}

void KLTextField::mousePressEvent(QMouseEvent *event)
{
    if (isReadOnly())
        event->ignore(); // the view behind the field gets the press
    else
        QLineEdit::mousePressEvent(event);
    if (m_removeAutoCompletion)
        removeCompletionString();
}

void KLTextField::mouseMoveEvent(QMouseEvent *event)
{
    if (isReadOnly())
        event->ignore();
    else
        QLineEdit::mouseMoveEvent(event);
}

void KLTextField::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    event->ignore(); // the view behind the field sees the release too
}

void KLTextField::textWasEdited(const QString &text)
{
    m_value = KLTextFieldRules::edited(m_value, text);
    if (m_showTooltipWhenTruncated)
        toolTipIfTruncated();
    if (m_removeAutoCompletion)
        m_completion = KLAttributedString(); // a typed change forgets the completion
    if (m_truncatesAttributedString) {
        // The typed value becomes the whole one; otherwise the next shortening would start from
        // the old value and undo the typing.
        m_fullAttributedString = m_value;
        truncatesAttributedStringIfNeeded();
    }
}

void KLTextField::showHideButton()
{
    if (m_button)
        m_button->setVisible(!KLTextFieldRules::buttonHidden(m_hideButton, text()));
}

void KLTextField::delayedActions()
{
    if (m_showTooltipWhenTruncated)
        toolTipIfTruncated();
    if (m_truncatesAttributedString)
        truncatesAttributedStringIfNeeded();
}

qreal KLTextField::textAreaWidth() const
{
    // Where the line edit lays its text out: its contents less the text
    // margins (the rules keep the line edit's own side margins and cursor).
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width();
}

qreal KLTextField::drawnWidth(const QString &text, const QList<QTextLayout::FormatRange> &formats) const
{
    // As the line edit draws it: in the field's font with the value's
    // character formats (a larger or bold part is wider).
    QList<QTextLayout::FormatRange> ranges;
    // Ranges were made for the whole value, so each is cut to the text being measured. A range at
    // 5 of length 10 keeps min(15, 8) - 5 = 3 in a text of 8 characters, and is dropped in one of
    // 4, where the result is -1.
    for (QTextLayout::FormatRange range : formats) {
        range.length = qMin(range.start + range.length, int(text.length())) - range.start;
        if (range.length > 0)
            ranges << range;
    }
    QTextLayout layout(text, font());
    layout.setFormats(ranges);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0;
}

// Starts from the whole value each time, not from what is shown, so a field that grows wider gets
// its hidden text back.
void KLTextField::truncatesAttributedStringIfNeeded()
{
    if (m_fullAttributedString.isEmpty())
        return;
    m_lockMaj = true;
    const QList<QTextLayout::FormatRange> &formats = m_fullAttributedString.formats();
    const KLAttributedString shortened = KLTextFieldRules::truncated(m_fullAttributedString, textAreaWidth(),
        [this, &formats](const QString &text) { return drawnWidth(text, formats); });
    // Setting an equal value again would repaint for nothing, and each repaint may start the timer
    // that leads here.
    if (shortened != m_value)
        setAttributedStringValue(shortened);
    m_lockMaj = false;
}

void KLTextField::removeCompletionString()
{
    const KLAttributedString kept = KLTextFieldRules::withoutCompletion(m_value);
    if (kept != m_value)
        setAttributedStringValue(kept);
}

// Both plain and attributed values end here. The text is set only when it differs, since setText()
// moves the cursor to the end and clears the undo history.
void KLTextField::showValue(const KLAttributedString &value)
{
    m_value = value;
    if (text() != value.string())
        QLineEdit::setText(value.string());
    // A shortened value that is only shown starts at its first letter: the
    // line edit never scrolls it to a cursor at its end.
    if (m_truncatesAttributedString && isReadOnly())
        setCursorPosition(0);
    // A line edit draws character formats given as input-method attributes
    // (positions relative to the cursor).
    QList<QInputMethodEvent::Attribute> attributes;
    for (const auto &range : value.formats()) {
        // With the cursor at 8, a range that starts at 3 is given as -5. The cursor therefore has
        // to be in its final place before this loop runs.
        attributes << QInputMethodEvent::Attribute(
            QInputMethodEvent::TextFormat, range.start - cursorPosition(), range.length, range.format);
    }
    // The event carries neither composed nor committed text, so it brings formats without adding
    // characters.
    QInputMethodEvent formats(QString(), attributes);
    QLineEdit::inputMethodEvent(&formats);
}

void KLTextField::updateMargins()
{
    const qreal button = calculateButtonFrame().width();
    const qreal image = calculateImageFrame().width();
    // A title image 16 wide gives a left margin of 20 and a button frame 16 wide a right margin of
    // 22; a width of zero reserves nothing on that side.
    const QMargins margins(image > 0 ? qRound(image + 4) : 0, 0, button > 0 ? qRound(button + 6) : 0, 0);
    // Margins set again as they were would lay the field's window out anew.
    if (margins != textMargins())
        setTextMargins(margins);
}

QPixmap KLTextField::imageNamed(const QString &name)
{
    if (name.isEmpty())
        return {};
    // The program's resources come first, then the icon theme at size 32. An unknown or empty name
    // yields a null pixmap, for which calculateImageFrame() returns an empty frame.
    QPixmap image(QStringLiteral(":/images/") + name);
    if (image.isNull())
        image = QIcon::fromTheme(name).pixmap(32);
    return image;
}
