#pragma once

#include <QString>
#include <QValidator>

// The keystroke contract of the program's text formatters, over QValidator.
// A formatter decides on the text that a keystroke would leave (the proposed
// text and caret) given the text before it:
//  - Accept: the proposed text stands as typed (Acceptable, untouched);
//  - Replace: the field shows the formatter's replacement, caret clamped to
//    it (Acceptable with the new text);
//  - Intermediate: the text may stand while typing but is not a finished
//    value (a number being typed); the field checks it when editing ends;
//  - Refuse: the keystroke is undone (Invalid).
class KLFormatterValidator : public QValidator
{
    Q_OBJECT
public:
    enum class Verdict { Accept, Replace, Intermediate, Refuse };

    struct Edit {
        QString text; // in: proposed text; out: the replacement
        qsizetype selectionStart = 0; // in: proposed caret; out: new caret
        qsizetype selectionLength = 0;
        QString originalText; // the text before the keystroke
        qsizetype originalSelectionStart = 0;
    };

    explicit KLFormatterValidator(QObject *parent = nullptr);

    // The decision on one keystroke; may rewrite edit.text and its selection.
    virtual Verdict isPartialStringValid(Edit &edit) = 0;

    // The field's text before the next keystroke. The validator remembers the
    // text it last let stand; a formatter shared between fields is told the
    // text of the field that begins editing.
    void beginEditing(const QString &text) { m_previous = text; }
    const QString &previousText() const { return m_previous; }

    State validate(QString &input, int &pos) const override;

    // The QValidator answer of a verdict, with input and pos updated.
    static State apply(Verdict verdict, const Edit &edit, QString &input, int &pos);

private:
    mutable QString m_previous;
};
