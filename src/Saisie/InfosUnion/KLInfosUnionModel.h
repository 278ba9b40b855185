#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class MyDocument;

// What the union-information window decides without drawing: the items of
// its two pop-ups and their first selection, the date check, the place the
// user settled on, and whether OK may answer the document.
//
// The place identifier follows the place field: 0 no place; positive, a
// place of the family file; negative, a town of the reference gazetteer, its
// identifier negated. Typing in the field forgets the chosen place until the
// completion list settles the new text; when the list puts back the town of
// the place the field held (Escape, a cancelled picker), that place is taken
// again.
class KLInfosUnionModel
{
public:
    struct MenuItem {
        QString title;
        // The union type (union-type pop-up) or the event type (event pop-up).
        qint64 tag = 0;
    };

    KLInfosUnionModel(MyDocument *document, qint64 idConjoint, QString commentaire);

    MyDocument *document() const { return m_document; }
    qint64 idConjoint() const { return m_idConjoint; }
    void setIdConjoint(qint64 codeID) { m_idConjoint = codeID; }
    const QString &commentaire() const { return m_commentaire; }

    // --- The pop-ups ----------------------------------------------------------------
    // The union types in the order of KLUnion::typeUnionByMenuIndex.
    static QList<MenuItem> menuTypeUnion();
    // The main union events in the order of
    // KLEvenement::typeEvenementMajeurUnionByMenuIndex.
    static QList<MenuItem> menuEventsUnion();
    // The first selections: marriage, and the stored default union event
    // (an index outside the menu selects its first item).
    static int defaultIndexTypeUnion();
    static int defaultIndexTypeEvent();

    // The selected indexes; one outside its menu selects the first item.
    int popTypeUnion() const { return m_popTypeUnion; }
    void setPopTypeUnion(int index);
    int popTypeEvent() const { return m_popTypeEvent; }
    void setPopTypeEvent(int index);
    // The event type of the selected event item.
    qint64 typeEvenement() const;
    // A new, unsaved event of that type in the document: the event whose
    // place the completion list enters.
    KLEvenement lieuEvent() const;

    // --- The date ---------------------------------------------------------------------
    // The date as typed.
    const QString &dateUnion() const { return m_dateUnion; }
    void setDateUnion(const QString &typed) { m_dateUnion = typed; }
    // Whether a typed date may stand: empty, a date the program reads, or
    // either followed by a comment in parentheses.
    static bool isDateValide(const QString &typed);
    // The weekday of the typed date, "(Monday)"; empty without a day.
    QString strDayOfWeek() const;

    // --- The place --------------------------------------------------------------------
    qint64 idLieuUnion() const { return m_idLieuUnion; }
    // The place last settled on, which Escape in the list puts back.
    qint64 lieuRetenu() const { return m_lieuRetenu; }
    void setIdLieuUnion(qint64 codeID);
    // A keystroke in the place field.
    void lieuTextEdited();
    // The completion list settled the field on a place (0: cleared).
    void lieuChosen(qint64 codeID) { setIdLieuUnion(codeID); }
    // The place field was left showing that text.
    void lieuFieldDidEndEditing(const QString &text);
    // Whether the text of the place field stands for the place held (an
    // empty field, or a chosen place).
    bool isLieuSettled(const QString &text) const;
    // The town and the full text of the chosen place; empty for none.
    QString villeLieu() const;
    QString strLieuComplet() const;

    // --- OK -----------------------------------------------------------------------------
    // A stored spouse and a date that may stand.
    bool canValidate() const;

private:
    std::optional<KLLieu> lieu(qint64 codeID) const;

    QPointer<MyDocument> m_document;
    qint64 m_idConjoint = 0;
    QString m_commentaire;
    int m_popTypeUnion = 0;
    int m_popTypeEvent = 0;
    QString m_dateUnion;
    qint64 m_idLieuUnion = 0;
    // The place last settled on, which the list may put back.
    qint64 m_lieuRetenu = 0;
};
