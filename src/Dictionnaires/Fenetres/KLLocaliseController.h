#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "MainDocument/KLSaisieLieuWindowContract.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class MyDocument;
class QLabel;
class QPushButton;
class QWidget;

namespace Ui
{
class KLLocaliseController;
}

// The placeholder shown in a window's map area when the map is not drawn.
// Its code says why: 0 the map cannot be used (a message), 1 no place,
// 2 a place to locate (a button that opens the place's edit window), 3 blank,
// 4 the button hidden and the message as it was. Code 5, for the windows,
// means the map itself is shown.
class KLLocaliseController : public QObject, public KLSaisieLieuOwner
{
    Q_OBJECT
public:
    static constexpr int kCarteAffichee = 5;

    // The view is made inside parent (and goes with this controller).
    KLLocaliseController(MyDocument *document, QWidget *parent);
    ~KLLocaliseController() override;

    QWidget *view() const;
    QLabel *messageErreur() const;
    QPushButton *btnGeoloc() const;

    // Shows the state of a code 0 to 4; any other code changes nothing.
    void setTypeErreur(int code);

    // The window's map area shows the map (code 5) or this placeholder over
    // the whole of vueCarte with the code.
    void loadCarteErreur(int code, QWidget *carte, QWidget *vueCarte);

    // The event whose place is located.
    const std::optional<KLEvenement> &anEvent() const { return m_anEvent; }
    void setAnEvent(const std::optional<KLEvenement> &event) { m_anEvent = event; }
    // Called after the event was saved with its located place.
    void setEventSaved(std::function<void(const KLEvenement &)> saved) { m_eventSaved = std::move(saved); }

    // Opens the edit window of the event's place (the under-development
    // alert while no such window is installed).
    void openSaisie();
    // The place window ended: a positive identifier is the event's place,
    // saved without undo; 0 (cancel) leaves the event as it was.
    void retourSaisieLieu(qint64 codeID) override;
    bool isSaisieOpen() const { return m_modalWindowController != nullptr; }
    // Closes a place window left open (the owner window goes).
    void invalidate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MyDocument *m_document = nullptr;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_container;
    std::unique_ptr<Ui::KLLocaliseController> m_ui;
    std::unique_ptr<KLSaisieLieuWindow> m_modalWindowController;
    std::optional<KLEvenement> m_anEvent;
    std::function<void(const KLEvenement &)> m_eventSaved;
};
