#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <QString>

#include <memory>

class MyDocument;

// The union-information window: opened when a person is dropped on the
// spouse area, it asks for the union's type and its main event (kind, date
// and place) before the union of the centre person and the dropped person is
// made. It answers the document with MyDocument::retourInfosUnion(validated).
class KLInfosUnionWindow : public KLDocumentWindowHandle
{
public:
    // The spouse the window was made for.
    virtual qint64 idConjoint() const = 0;
    // The date as typed (empty for none).
    virtual QString dateUnion() const = 0;
    // The chosen place: positive, a place of the family file; negative, a
    // town of the reference gazetteer with its identifier negated; 0, none.
    virtual qint64 idLieuUnion() const = 0;
    // The selected indexes of the union-type and event-type pop-ups (their
    // items in the order of KLUnion::typeUnionByMenuIndex and
    // KLEvenement::typeEvenementMajeurUnionByMenuIndex).
    virtual int popTypeUnion() const = 0;
    virtual int popTypeEvent() const = 0;
    // Takes the window off the screen before the document works on its answer.
    virtual void hide() { }
};

class KLInfosUnionWindowMaker : public KLWindowMakerSlot<KLInfosUnionWindowMaker>
{
public:
    // The window for a union with that spouse; comment is the caption that
    // names the two persons.
    virtual std::unique_ptr<KLInfosUnionWindow> make(
        MyDocument &document, qint64 conjointID, const QString &comment)
        = 0;
};
