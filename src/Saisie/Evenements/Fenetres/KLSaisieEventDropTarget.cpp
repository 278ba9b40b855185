/*
 * Carries drags between the event panel's widgets and the drop rules, in both directions. A drag
 * enters through validateDropOnView or didDropOnView, which reduce the Qt event to its mime data
 * and, for a drop, a table row, and pass it to m_rules. The rules call back through the
 * KLSaisieEventDropHost overrides, which read the panel's model and act on its fields, tabs and
 * controllers. The selection, the tab and the lists stay in the panel; nothing of them is copied
 * here.
 */
#include "Saisie/Evenements/Fenetres/KLSaisieEventDropTarget.h"

#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"
// The citation list's header needs its picker's class whole.
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"

#include <QApplication>
#include <QDropEvent>
#include <QTextEdit>

// The panel is the QObject parent, which deletes the target with it and lets of() find it again.
// m_rules receives this object as its host before construction has ended, which works because the
// rules' constructor stores the reference and calls nothing on it.
KLSaisieEventDropTarget::KLSaisieEventDropTarget(KLSaisieEventController &panel)
    : QObject(&panel)
    , m_panel(panel)
    , m_rules(*this)
{
    setObjectName(QStringLiteral("dropTarget"));
}

KLSaisieEventDropTarget &KLSaisieEventDropTarget::of(KLSaisieEventController &panel)
{
    // The search stops at the panel's direct children, so the target of a panel nested deeper is
    // not taken for this one's.
    auto *target = panel.findChild<KLSaisieEventDropTarget *>(QString(), Qt::FindDirectChildrenOnly);
    // The new target has an owner at once: its constructor makes it a child of the panel, where
    // the next call finds it.
    return target ? *target : *new KLSaisieEventDropTarget(panel);
}

KLSaisieEventDropTarget &KLSaisieEventDropTarget::install(KLSaisieEventController &panel)
{
    // When the panel has no such view, the drop area is skipped and the table and the target are
    // still set up.
    if (auto *area = qobject_cast<KLView *>(panel.widgetNamed(QStringLiteral("vueSaisie")))) {
        area->setADelegate(&panel);
        area->setAcceptsDrop(true);
        area->setAcceptDrops(true);
    }
    if (KLTableView *table = panel.tableViewEvents()) {
        table->setAcceptDrops(true);
        // A Qt scroll area gets its drag events through the viewport, so the viewport has to
        // accept drops as well as the table.
        table->viewport()->setAcceptDrops(true);
    }
    return of(panel);
}

Qt::DropAction KLSaisieEventDropTarget::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    (void)view;
    return m_rules.validateDrop(sender ? sender->mimeData() : nullptr);
}

void KLSaisieEventDropTarget::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    KLTableView *table = m_panel.tableViewEvents();
    // The drag may name the table or its viewport, and both count as the table. Elsewhere the row
    // stays -1 and the drop concerns the event already shown.
    const bool onTable = view && table && (view == table || view == table->viewport());
    const int row = onTable ? int(table->currentRowUnderMouse()) : -1;
    m_rules.didDrop(sender ? sender->mimeData() : nullptr, onTable, row);
}

// --- KLSaisieEventDropHost ------------------------------------------------------------------

MyDocument *KLSaisieEventDropTarget::mainDocument() const
{
    return m_panel.mainDocument();
}

std::optional<KLEvenement> KLSaisieEventDropTarget::currentEvent() const
{
    return m_panel.model().currentEvent();
}

int KLSaisieEventDropTarget::eventCount() const
{
    return m_panel.model().rowCount();
}

int KLSaisieEventDropTarget::selectedEventRow() const
{
    return m_panel.model().selectedRow();
}

void KLSaisieEventDropTarget::selectEventAtRow(int row)
{
    if (KLTableView *table = m_panel.tableViewEvents())
        table->selectRow(row);
    // The model is set directly when there is no table, or when selecting in the table did not
    // reach it. The test spares a second selectRow, which would read the event from the file
    // again.
    if (m_panel.model().selectedRow() != row)
        m_panel.model().selectRow(row);
}

int KLSaisieEventDropTarget::selectedOnglet() const
{
    return m_panel.selectedOnglet();
}

void KLSaisieEventDropTarget::selectOngletAtIndex(int index)
{
    m_panel.selectOngletAtIndex(index);
}

bool KLSaisieEventDropTarget::endPendingEdits()
{
    // The field being edited, of the date, time and place fields in that
    // order, is asked first; one that refuses keeps its editing.
    for (KLTextField *field :
        { m_panel.textFieldDate(), m_panel.textFieldHeure(), m_panel.textFieldLieu() }) {
        // A refusal returns before the focus is touched, and didDrop then gives up the drop with
        // nothing changed.
        if (field && field->hasFocus() && !m_panel.textShouldEndEditing(field))
            return false;
    }
    // Then the editing ends, which saves the field; the note keeps the
    // focus once its text is taken.
    QWidget *focus = QApplication::focusWidget();
    // A focus outside the panel's view is left alone, since no edit of this panel depends on it.
    if (focus && m_panel.view() && m_panel.view()->isAncestorOf(focus)) {
        focus->clearFocus();
        if (qobject_cast<QTextEdit *>(focus))
            focus->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void KLSaisieEventDropTarget::addTemoinByCode(qint64 indiID)
{
    if (KLTemoinsController *temoins = m_panel.temoinsController())
        temoins->addTemoinByCode(indiID);
}

void KLSaisieEventDropTarget::addSourceByCode(qint64 sourceID)
{
    if (KLSourceEventController *sources = m_panel.sourcesController())
        sources->addSourceByCode(sourceID);
}

void KLSaisieEventDropTarget::reloadAndSelectEvent(qint64 eventID)
{
    m_panel.reloadAndSelectEvent(eventID);
}

void KLSaisieEventDropTarget::focusPlaceField()
{
    if (KLTextField *lieu = m_panel.textFieldLieu())
        lieu->setFocus(Qt::OtherFocusReason);
}

Qt::DropAction KLSaisieEventDropTarget::validateMediaDrop(const QMimeData *data)
{
    KLMediaViewerInterface *strip = m_panel.mediaController();
    // Without a media strip the drag is refused here, so didDrop stops at its own validation and
    // does not go on to didDropMedia.
    return strip ? strip->validateMediaDrop(data) : Qt::IgnoreAction;
}

void KLSaisieEventDropTarget::didDropMedia(const QMimeData *data)
{
    if (KLMediaViewerInterface *strip = m_panel.mediaController())
        strip->didDropMedia(data);
}
