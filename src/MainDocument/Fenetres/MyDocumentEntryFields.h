#pragma once

#include "MainDocument/KLDocumentSubsystems.h"
#include "Outils/Categories/KLAttributedString.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <memory>
#include <optional>

class KLTextField;
class MyDocument;
class QLineEdit;
class QPoint;
class QWidget;

// The entry helpers of the centre person's first-names and profession
// fields, wherever a main window has them (the person-entry tab and the
// grouped-entry tab):
// - each field gets the entry formatter of its kind (first names 2,
//   profession 9), which serves it and checks its keystrokes; the finished
//   value of such a field (finishedValue) composes the accent pairs typed
//   and styles the text;
// - the inner button of the first-names field opens the centre person's
//   usual-first-name menu; it is hidden while the field holds fewer than
//   two words;
// - the inner button of the profession field adds the selected profession
//   to the dictionary; in a KLProfessionTextField the known professions of
//   the text are underlined.
class MyDocumentEntryFields : public QObject
{
    Q_OBJECT
public:
    // Either field may be null (it is left out). The helpers live as long as
    // parent; the buttons do nothing once they are gone.
    MyDocumentEntryFields(
        MyDocument &document, KLTextField *prenoms, KLTextField *profession, QObject *parent);
    ~MyDocumentEntryFields() override;

    // The entry formatter of that kind from the installed factory, given the
    // document. A formatter that checks keystrokes checks those of field
    // (none: the formatter serves many fields, like that of places); owned:
    // the formatter serves field alone.
    static std::unique_ptr<KLSaisieFormatterInterface> entryFormatter(
        MyDocument &document, int kind, QLineEdit *field, bool owned);
    // The finished value of a field whose formatter composes one (first
    // names and professions); none for any other field.
    static std::optional<KLAttributedString> finishedValue(QWidget *field);

    // Gives both fields their formatters (kept here). The person-entry tab
    // keeps its formatters with the document's subsystems instead.
    void installFormatters();
    KLSaisieFormatterInterface *formatterPrenoms() const { return m_formatterPrenoms.get(); }
    KLSaisieFormatterInterface *formatterProfession() const { return m_formatterProfession.get(); }

    // The commands of the inner buttons.
    void openMenuPrenomUsuel();
    void addSelectedTextToDicoProfession();
    // Underlines again the known professions of the profession field.
    void refreshProfessionUnderlines();
    // The usual-first-name menu last shown; null before.
    QMenu *prenomUsuelMenu() const { return m_prenomUsuelMenu; }

    // Where the usual-first-name menu opens, in the button's coordinates:
    // under the button, 20 points left of its right end.
    static QPoint prenomUsuelMenuPosition(const QSize &buttonSize);

private:
    void attachPrenomField();
    void attachProfessionField();

    MyDocument &m_document;
    QPointer<KLTextField> m_prenomField;
    QPointer<KLTextField> m_professionField;
    QPointer<QMenu> m_prenomUsuelMenu;
    std::unique_ptr<KLSaisieFormatterInterface> m_formatterPrenoms;
    std::unique_ptr<KLSaisieFormatterInterface> m_formatterProfession;
    bool m_underlinesPending = false;
};
