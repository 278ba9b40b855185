#pragma once

#include "Saisie/Evenements/KLSaisieEventDrop.h"

#include <QObject>

class KLSaisieEventController;
class QDropEvent;
class QWidget;

// The drops on the event panel, between the panel's widgets and its drop
// rules: the panel's drop area and event table take the program's drag
// types with the panel as their drop delegate, and the panel hands each drag
// here. A child of the panel, made once by install().
class KLSaisieEventDropTarget : public QObject, public KLSaisieEventDropHost
{
    Q_OBJECT
public:
    // Registers the drop area and the event table of the panel and makes the
    // panel's drop target.
    static KLSaisieEventDropTarget &install(KLSaisieEventController &panel);
    // The panel's drop target (made when missing).
    static KLSaisieEventDropTarget &of(KLSaisieEventController &panel);

    KLSaisieEventDrop &rules() { return m_rules; }

    // The panel's KLViewDragAndDrop answers.
    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender);
    void didDropOnView(QWidget *view, const QDropEvent *sender);

    // --- KLSaisieEventDropHost --------------------------------------------------------
    MyDocument *mainDocument() const override;
    std::optional<KLEvenement> currentEvent() const override;
    int eventCount() const override;
    int selectedEventRow() const override;
    void selectEventAtRow(int row) override;
    int selectedOnglet() const override;
    void selectOngletAtIndex(int index) override;
    bool endPendingEdits() override;
    void addTemoinByCode(qint64 indiID) override;
    void addSourceByCode(qint64 sourceID) override;
    void reloadAndSelectEvent(qint64 eventID) override;
    void focusPlaceField() override;
    // Media and files go to the panel's media strip.
    Qt::DropAction validateMediaDrop(const QMimeData *data) override;
    void didDropMedia(const QMimeData *data) override;

private:
    explicit KLSaisieEventDropTarget(KLSaisieEventController &panel);

    KLSaisieEventController &m_panel;
    KLSaisieEventDrop m_rules;
};
