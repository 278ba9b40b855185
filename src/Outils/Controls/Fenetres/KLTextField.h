#pragma once

#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <functional>

class KLTextField;
class QToolButton;

// A text field (the sender) posts KLTextFieldDidBecomeFirstResponderNotification
// (KLNotificationNames.h) when it takes the keyboard focus.

// What a text field tells the object that owns it. Both calls are optional:
// the defaults do nothing.
class KLTextFieldDelegate
{
public:
    virtual ~KLTextFieldDelegate();
    // The field is about to take the keyboard focus.
    virtual void didBecomeFirstResponder(KLTextField *field);
    // The date or time check refused the text: the field keeps editing.
    virtual void controlDidNotEndEditing(KLTextField *field);
};

// The program's single-line text field: an optional small image button inside
// its right end (hidden by a rule while the text does not call for it), room
// for a title image at its left end, an attributed value shortened with "..."
// to its width, a tooltip with the whole text when it does not fit, checks of
// a typed date or time when editing ends, and a completion whose dark-grey
// part goes on a click or a key and comes back when the user leaves the field
// without changing it.
//
// Posts "KLTextFieldDidBecomeFirstResponderNotification" (sender: the field)
// when it takes the focus.
class KLTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit KLTextField(QWidget *parent = nullptr);
    ~KLTextField() override;

    void setDelegate(KLTextFieldDelegate *delegate) { m_delegate = delegate; }
    KLTextFieldDelegate *delegate() const { return m_delegate; }

    bool showTooltipWhenTruncated() const { return m_showTooltipWhenTruncated; }
    void setShowTooltipWhenTruncated(bool on) { m_showTooltipWhenTruncated = on; }
    bool validationSaisieDate() const { return m_validationSaisieDate; }
    void setValidationSaisieDate(bool on) { m_validationSaisieDate = on; }
    bool validationSaisieHeure() const { return m_validationSaisieHeure; }
    void setValidationSaisieHeure(bool on) { m_validationSaisieHeure = on; }
    QString dateOfTime() const { return m_dateOfTime; }
    void setDateOfTime(const QString &date) { m_dateOfTime = date; }
    bool removeAutoCompletion() const { return m_removeAutoCompletion; }
    void setRemoveAutoCompletion(bool on);
    KLAttributedString completionAttributesString() const { return m_completion; }
    void setCompletionAttributesString(const KLAttributedString &completion);
    bool truncatesAttributedString() const { return m_truncatesAttributedString; }
    void setTruncatesAttributedString(bool on) { m_truncatesAttributedString = on; }
    QString buttonToolTipStr() const { return m_buttonToolTipStr; }
    void setButtonToolTipStr(const QString &tip);
    QString textToolTipStr() const { return m_textToolTipStr; }
    void setTextToolTipStr(const QString &tip) { m_textToolTipStr = tip; }
    int hideButton() const { return m_hideButton; }
    void setHideButton(int rule);

    // The title image, by name (an image of the program's resources or of the
    // icon theme; a name that names no image keeps no room), or given as is.
    QString titleImage() const { return m_titleImageName; }
    void setTitleImage(const QString &name);
    void setTitleImage(const QPixmap &image);

    // Creates the inner button once; later calls keep the first image and action.
    void setButtonImage(const QString &imageName, std::function<void()> action);
    void setButtonImage(const QPixmap &image, std::function<void()> action);
    bool hasButton() const { return m_hasButton; }
    QToolButton *innerButton() const { return m_button; }

    // The value, plain or with attributes (with shortening on, the whole value
    // is kept and the shortened one shown).
    void setStringValue(const QString &text);
    void setAttributedStringValue(const KLAttributedString &value);
    KLAttributedString attributedStringValue() const { return m_value; }
    KLAttributedString fullAttributedString() const { return m_fullAttributedString; }
    // Shows the completion text as the value, when there is one.
    void showCompletion();

    // Geometry in the field's coordinates.
    QRectF calculateButtonFrame() const;
    QRectF calculateImageFrame() const;
    QRectF calculateTextFrame(const QRectF &rect) const;

    // Brings the tooltip of the text up to date and returns it ("" while the
    // field has the focus or is not shown, or the text fits).
    QString toolTipIfTruncated();
    // The tooltip shown at a point: the button's over the visible button, the
    // text's over the text frame, none elsewhere.
    QString toolTipAt(const QPointF &point);

    // Runs the checks of the end of editing; false when they refuse the text
    // (the field then keeps the focus, alerts and tells its delegate).
    bool textShouldEndEditing();

    // Whether the delayed shortening and tooltip update is pending.
    bool delayedActionPending() const { return m_delayedActions.isActive(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void textWasEdited(const QString &text);
    void showHideButton();
    void delayedActions();
    void truncatesAttributedStringIfNeeded();
    qreal textAreaWidth() const;
    qreal drawnWidth(const QString &text, const QList<QTextLayout::FormatRange> &formats) const;
    void removeCompletionString();
    void showValue(const KLAttributedString &value);
    void updateMargins();
    void refuse(const QString &alertText, bool date);
    static QPixmap imageNamed(const QString &name);

    KLTextFieldDelegate *m_delegate = nullptr;
    bool m_showTooltipWhenTruncated = true;
    bool m_validationSaisieDate = false;
    bool m_validationSaisieHeure = false;
    QString m_dateOfTime;
    bool m_removeAutoCompletion = false;
    KLAttributedString m_completion;
    bool m_truncatesAttributedString = false;
    KLAttributedString m_fullAttributedString;
    KLAttributedString m_value;
    bool m_lockMaj = false;
    QTimer m_delayedActions;
    QString m_buttonToolTipStr;
    QString m_textToolTipStr;
    bool m_hasButton = false;
    QString m_titleImageName;
    QPixmap m_titleImage;
    QToolButton *m_button = nullptr;
    int m_hideButton = 0;
    quint64 m_observation = 0;
    // The text last accepted by the checks, so that leaving the field after
    // Return does not check (and warn) twice.
    QString m_checkedText;
    bool m_hasCheckedText = false;
};
