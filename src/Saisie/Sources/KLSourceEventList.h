#pragma once

#include "Database/Objets DB/KLCoupleSourceLien.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Saisie/Sources/KLSourceEventOwner.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// What a citation list of one event holds and decides, without its widgets:
// the rows in memory (a citation with its source each), the selected row and
// its citation text, the refusal of a source cited twice, the reselection
// after a removal, the title "Sources (n)", the enabled buttons and the
// disclosure state (the user default "KLSourcesDisclosure"). It never writes
// to the family file: every change goes to the owner's callbacks, which the
// owner may or may not override.
//
// As a table model it has two columns, the source's title and the citation.
class KLSourceEventList : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColumnSource = 0, ColumnCitation, ColumnCount };

    explicit KLSourceEventList(KLSourceEventOwner *owner, QObject *parent = nullptr);
    ~KLSourceEventList() override;

    KLSourceEventOwner *ownerController() const { return m_owner; }
    void setOwnerController(KLSourceEventOwner *owner) { m_owner = owner; }
    MyDocument *mainDocument() const;

    // The person whose event is listed; none clears it.
    const std::optional<KLIndividu> &eventOwner() const { return m_eventOwner; }
    void setEventOwner(const KLIndividu *individu);
    const KLEvenement &currentEvent() const { return m_currentEvent; }
    void setCurrentEvent(const KLEvenement &event) { m_currentEvent = event; }

    // The rows, in display order. Setting them keeps the selected index while
    // it is still a row, and none otherwise.
    const QList<KLCoupleSourceLien> &arrSources() const { return m_rows; }
    void setArrSources(const QList<KLCoupleSourceLien> &rows);

    // The selection of the table (-1 for none): the current row, and its
    // citation text in the citation field.
    int selectedRow() const { return m_selected; }
    void selectRow(int row);
    const KLCoupleSourceLien *currentSourceLien() const;
    const QString &citationText() const { return m_citationText; }
    bool bEnableCitation() const { return m_selected >= 0; }
    // "Sources (n)".
    const QString &bStrBandeau() const { return m_bStrBandeau; }

    bool allowAddSource() const { return m_allowAddSource; }
    void setAllowAddSource(bool allow);
    // The disclosure button: on shows the list (stored in the user default at
    // each change, read when the list is made).
    bool disclosure() const { return m_disclosure; }
    void expandCollapse(bool on);
    // The event panel hides the title band: the list is then always shown.
    bool titleBandHidden() const { return m_titleBandHidden; }
    void setTitleBandHidden(bool hidden);

    // The buttons' states.
    bool canAdd() const { return m_allowAddSource; }
    bool canRemove() const { return m_selected >= 0 && m_disclosure; }
    bool canEdit() const { return canRemove(); }
    // Whether the table and its button bar show.
    bool isListShown() const { return m_disclosure || m_titleBandHidden; }

    // The owner's name (the event owner's, else the owner's own description).
    QString eventOwnerDescription() const;
    // The key's text with "%1" the event's type and "%2" the owner.
    QString textWithPlaceholders(const char *key) const;

    // Appends a citation of the source unless it is already cited (then the
    // refusal is shown and nothing else happens); the new row is selected and
    // the citation field asked for. False when refused.
    bool addSourceByCode(qint64 codeID);
    // The picker's answer: a source, or none when cancelled.
    void didPickSource(std::optional<qint64> codeID);
    // The new-source window's answer ("CodeID", "Citation"), none when
    // cancelled. No duplicate test: a new source has no citation yet.
    void retourSaisieSource(const std::optional<QVariantMap> &retour);
    // Asks to confirm, then removes the selected row and selects the one
    // before it (the first when the first went).
    void removeSource();
    // The edit command: hands the current row to the owner.
    void editSource();
    // The citation field ended editing with this text (trimmed here).
    void controlTextDidEndEditing(const QString &text);

    // Drops the owner, the event and the rows' documents.
    void invalidate();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The selection, the title, the citation text or a button state changed.
    void stateChanged();
    // The citation field should take the focus (after a source was added).
    void citationFocusRequested();
    // The disclosure changed the list's height.
    void heightChanged();

private:
    bool checkSourceExiste(qint64 codeID);
    void appendSourceWithID(qint64 codeID, const QString &citation);
    void removeRowAt(int row);

    KLSourceEventOwner *m_owner = nullptr;
    std::optional<KLIndividu> m_eventOwner;
    KLEvenement m_currentEvent;
    QList<KLCoupleSourceLien> m_rows;
    int m_selected = -1;
    QString m_citationText;
    QString m_bStrBandeau;
    bool m_allowAddSource = false;
    bool m_disclosure = true;
    bool m_titleBandHidden = false;
};
