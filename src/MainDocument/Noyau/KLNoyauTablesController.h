#pragma once

#include "Outils/Categories/KLAttributedString.h"

#include <QObject>
#include <QPointer>

#include <functional>

class KLIndiNavigation;
class KLLienIndividu;
class MyDocument;
class QMimeData;

// What the unions and person-links tables of the family core do, without
// their widgets: clicks in a cell, who a row's context menu is about, what
// a change of selection shows, which persons dragged from the palettes are
// taken and what their drop asks of the document, and the four buttons of
// the person links.
class KLNoyauTablesController : public QObject
{
    Q_OBJECT
public:
    enum class Table { Unions, Liens };

    explicit KLNoyauTablesController(MyDocument &document, QObject *parent = nullptr);

    // Whether a fake-modal window is up; the application's by default.
    void setFauxModalEnCours(std::function<bool()> query) { m_fauxModal = std::move(query); }

    // A click in a cell of the row, the table's selected row being given:
    // only a click on the selected row shows the summary of its person.
    void didClickInTable(Table table, int row, int selectedRow);
    // The person a row's context menu is about (the spouse of that union
    // row, the other person of the selected link); 0 for no menu.
    qint64 menuIndividuForRow(Table table, int row) const;

    // The selected union row changed (-1: none): the navigation selects
    // that union. The note of the union then shown (empty for none).
    KLAttributedString unionsSelectionDidChange(int row);
    // The note of the union of that row, read again from the file.
    KLAttributedString noteForUnionRow(int row) const;
    // The selected link row changed (-1: none).
    void liensSelectionDidChange(int row);

    // A person dragged from a palette over a table: copy when the drop is
    // taken, else none.
    Qt::DropAction validateExternalDrop(Table table, const QMimeData *data) const;
    // The drop of such a person: a union with the centre person, or the
    // entry of a link towards that person. False when nothing was asked.
    bool externalDrop(Table table, const QMimeData *data);

    // The remove, edit and follow buttons need a link.
    bool liensButtonsEnabled() const;
    void addLienIndi();
    void removeSelectedLienIndi();
    void editSelectedLienIndi();
    void navigateToSelectedLienIndi();

private:
    KLIndiNavigation *navigation() const;
    // The palette person of this file that the data holds; 0 for none.
    qint64 draggedIndividuID(const QMimeData *data) const;
    qint64 autreIndividuOfSelectedLien() const;
    // Runs the action on the selected link; nothing without one.
    void withSelectedLien(const std::function<void(const KLLienIndividu &)> &action);

    QPointer<MyDocument> m_document;
    std::function<bool()> m_fauxModal;
};
