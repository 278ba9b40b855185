/*
 * Keeps an event's citation rows in memory for a table view, with the selected row, its citation
 * text, the band title and the disclosure state. Rows are added and removed by building a new list
 * and passing it to setArrSources(), while a text edit changes its row in place; the owner is then
 * told and does any saving. An owner callback may replace the rows or destroy this object, so the
 * code that goes on afterwards holds a QPointer guard and takes row numbers from the current list.
 * stateChanged() tells the surrounding view to read the state again.
 */
#include "Saisie/Sources/KLSourceEventList.h"

#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QPointer>

namespace
{

const QString kDisclosureKey = QStringLiteral("KLSourcesDisclosure");

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLSourceEventList::KLSourceEventList(KLSourceEventOwner *owner, QObject *parent)
    : QAbstractTableModel(parent)
    , m_owner(owner)
    , m_disclosure(KLUserDefaults::standardUserDefaults().boolForKey(kDisclosureKey))
{
    m_bStrBandeau = QStringLiteral("%1 (%2)").arg(loc("KLLOC_SOURCE_PL_CAP")).arg(0);
}

KLSourceEventList::~KLSourceEventList() = default;

// Without an owner there is no document either, so this gives null after invalidate().
MyDocument *KLSourceEventList::mainDocument() const
{
    return m_owner ? m_owner->mainDocument() : nullptr;
}

void KLSourceEventList::setEventOwner(const KLIndividu *individu)
{
    if (individu)
        m_eventOwner = *individu;
    else
        m_eventOwner.reset();
}

void KLSourceEventList::setArrSources(const QList<KLCoupleSourceLien> &rows)
{
    // The selection is remembered by index, not by citation: with row 2 selected, a new list of
    // three rows keeps row 2, whichever citation is there now, and a list of two rows clears the
    // selection.
    const int kept = m_selected;
    beginResetModel();
    m_rows = rows;
    m_selected = -1;
    endResetModel();
    m_bStrBandeau = QStringLiteral("%1 (%2)").arg(loc("KLLOC_SOURCE_PL_CAP")).arg(m_rows.size());
    // Like a table reloaded under its selection: the index stays while it
    // is still a row.
    selectRow(kept >= 0 && kept < m_rows.size() ? kept : -1);
}

// Sets the selection and the citation text together, so the text field cannot show another row's
// citation. An invalid row, such as -1, clears both, and stateChanged() is emitted even when the
// row is the same.
void KLSourceEventList::selectRow(int row)
{
    if (row < 0 || row >= m_rows.size()) {
        m_selected = -1;
        m_citationText.clear();
    } else {
        m_selected = row;
        m_citationText = m_rows.at(row).lien().citation();
    }
    emit stateChanged();
}

// The pointer goes into m_rows, so it must not be kept across a change of the rows.
const KLCoupleSourceLien *KLSourceEventList::currentSourceLien() const
{
    return m_selected >= 0 && m_selected < m_rows.size() ? &m_rows.at(m_selected) : nullptr;
}

void KLSourceEventList::setAllowAddSource(bool allow)
{
    m_allowAddSource = allow;
    emit stateChanged();
}

void KLSourceEventList::expandCollapse(bool on)
{
    // The new state is set before the signal and the callback, so a height read from either
    // already reflects it.
    m_disclosure = on;
    emit heightChanged();
    if (m_owner)
        m_owner->positionneVues();
    emit stateChanged();
    KLUserDefaults::standardUserDefaults().setBool(on, kDisclosureKey);
}

void KLSourceEventList::setTitleBandHidden(bool hidden)
{
    m_titleBandHidden = hidden;
    emit stateChanged();
}

QString KLSourceEventList::eventOwnerDescription() const
{
    // A person set by setEventOwner() takes precedence over the owner's own description.
    if (m_eventOwner)
        return m_eventOwner->strNomPrenomsWithPrefsOrder(true);
    return m_owner ? m_owner->strInfosOwner() : QString();
}

QString KLSourceEventList::textWithPlaceholders(const char *key) const
{
    // One pass over the key's text: a type name or an owner holding "%2"
    // stays as it is.
    const QString text = loc(key);
    const QString type = m_currentEvent.strType();
    const QString owner = eventOwnerDescription();
    QString out;
    out.reserve(text.size() + type.size() + owner.size());
    // With the text "%1: %2", type "Vente %2" and owner "X", the result is "Vente %2: X"; chained
    // arg() calls would also replace the %2 inside the type. A lone "%" at the end, or one before
    // another character, is copied as it stands.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%') && i + 1 < text.size()
            && (text.at(i + 1) == QLatin1Char('1') || text.at(i + 1) == QLatin1Char('2'))) {
            out += text.at(i + 1) == QLatin1Char('1') ? type : owner;
            ++i;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// More than a query: the first row already citing the source also opens an informational alert, so
// call this only when a duplicate should be reported. as_const keeps the loop from detaching the
// shared list.
bool KLSourceEventList::checkSourceExiste(qint64 codeID)
{
    for (const KLCoupleSourceLien &row : std::as_const(m_rows)) {
        if (row.lien().xrefSource() != codeID)
            continue;
        KLAlertRequest request;
        request.style = KLAlertRequest::Style::Informational;
        request.messageText = loc("KLLOC_USED_LIENSOURCE_MESS");
        request.informativeText = textWithPlaceholders("KLLOC_USED_LIENSOURCE_INFO");
        KLAlertService::open(request);
        return true;
    }
    return false;
}

// Adds the row in memory and saves nothing. Going through setArrSources() renews the band's count
// and keeps the previous selection; selecting the new row is left to the caller.
void KLSourceEventList::appendSourceWithID(qint64 codeID, const QString &citation)
{
    MyDocument *document = mainDocument();
    KLLienSource lien(document);
    lien.setXrefSource(codeID);
    lien.setCitation(citation);
    QList<KLCoupleSourceLien> rows = m_rows;
    rows.append(KLCoupleSourceLien(KLSource(codeID, document), lien));
    setArrSources(rows);
    // Appending opens the list (the stored state follows only the user's clicks).
    if (!m_disclosure) {
        m_disclosure = true;
        emit heightChanged();
        emit stateChanged();
    }
}

// The order is duplicate check, append, owner callback, selection. It returns true once the row
// was appended, even if the callback destroyed the list.
bool KLSourceEventList::addSourceByCode(qint64 codeID)
{
    if (checkSourceExiste(codeID))
        return false;
    appendSourceWithID(codeID, QString());
    // The owner may replace the rows (the event panel reloads them), so the
    // selection comes after its answer.
    QPointer<KLSourceEventList> guard(this);
    if (m_owner)
        m_owner->didChooseNewSource({ codeID, QString() });
    if (!guard)
        return true;
    // The last row is taken as the new citation, counted after the callback because the owner may
    // have reloaded the list.
    selectRow(int(m_rows.size()) - 1);
    emit citationFocusRequested();
    return true;
}

void KLSourceEventList::didPickSource(std::optional<qint64> codeID)
{
    if (codeID) {
        addSourceByCode(*codeID);
        return;
    }
    // No choice means the picker was cancelled; the owner just refreshes its controls.
    if (m_owner)
        m_owner->enableControls();
}

void KLSourceEventList::retourSaisieSource(const std::optional<QVariantMap> &retour)
{
    // A missing or unreadable "CodeID" converts to 0 and is handled like a cancelled window.
    // Unlike addSourceByCode(), this path makes no duplicate check.
    if (retour && retour->value(QStringLiteral("CodeID")).toLongLong() > 0) {
        const qint64 codeID = retour->value(QStringLiteral("CodeID")).toLongLong();
        appendSourceWithID(codeID, QString());
        QPointer<KLSourceEventList> guard(this);
        if (m_owner)
            m_owner->didChooseNewSource({ codeID, retour->value(QStringLiteral("Citation")).toString() });
        if (!guard)
            return;
        selectRow(int(m_rows.size()) - 1);
        emit citationFocusRequested();
    } else if (m_owner) {
        m_owner->enableControls();
    }
    emit stateChanged();
}

void KLSourceEventList::removeSource()
{
    if (m_selected < 0)
        return;
    // The row asked for, so that the answer removes that one even when the
    // rows were reloaded meanwhile.
    const KLCoupleSourceLien asked = m_rows.at(m_selected);
    QPointer<KLSourceEventList> guard(this);
    KLAlertService::confirm(KLAlertRequest::Style::Informational, loc("KLLOC_REMOVE_LIENSOURCE_MESS"),
        textWithPlaceholders("KLLOC_REMOVE_LIENSOURCE_INFO"), KLAlertService::defaultButtonTitle(),
        loc("KLLOC_ANNULER"), [guard, asked](bool confirmed) {
            if (!confirmed || !guard)
                return;
            // The answer acts on the row selected now, and only when its link and its source both
            // match the row that was asked about; otherwise nothing is removed.
            const int row = guard->m_selected;
            if (row < 0 || row >= guard->m_rows.size())
                return;
            const KLLienSource &lien = guard->m_rows.at(row).lien();
            if (lien.codeID() != asked.lien().codeID() || lien.xrefSource() != asked.lien().xrefSource())
                return;
            guard->removeRowAt(row);
        });
}

void KLSourceEventList::removeRowAt(int row)
{
    // The identifier is read before the rows are replaced, since the owner needs it after the row
    // has gone.
    const qint64 removedLien = m_rows.at(row).lien().codeID();
    QList<KLCoupleSourceLien> rows = m_rows;
    rows.removeAt(row);
    setArrSources(rows);
    QPointer<KLSourceEventList> guard(this);
    if (m_owner)
        m_owner->removeLienSource(removedLien);
    if (!guard)
        return;
    // Selects the row above the removed one: removing row 2 selects row 1, and removing row 0
    // selects the new row 0, as qMax(0, -1) is 0. The count is tested after the callback, which
    // may have changed it.
    if (!m_rows.isEmpty())
        selectRow(qMax(0, row - 1));
    else
        selectRow(-1);
}

void KLSourceEventList::editSource()
{
    if (m_rows.isEmpty() || m_selected < 0)
        return;
    if (m_owner)
        m_owner->didDoubleClickInSourcesList(m_rows.at(m_selected));
}

void KLSourceEventList::controlTextDidEndEditing(const QString &text)
{
    // Surrounding blanks are dropped before the comparison, so leaving the field unchanged, or
    // adding only spaces at its ends, reports no edit.
    const QString trimmed = text.trimmed();
    if (m_selected < 0 || m_selected >= m_rows.size())
        return;
    KLCoupleSourceLien &row = m_rows[m_selected];
    if (trimmed == row.lien().citation())
        return;
    row.lien().setCitation(trimmed);
    m_citationText = trimmed;
    // Kept in a local because the owner may reload the rows during didEditSource(), which resets
    // m_selected and leaves the row reference invalid; neither is read after the callback.
    const int kept = m_selected;
    emit dataChanged(index(kept, ColumnCitation), index(kept, ColumnCitation));
    const KLSourceEdit edit { row.lien(), trimmed, row.lien().xrefSource() };
    QPointer<KLSourceEventList> guard(this);
    if (m_owner)
        m_owner->didEditSource(edit);
    if (!guard)
        return;
    selectRow(kept < m_rows.size() ? kept : -1);
}

void KLSourceEventList::invalidate()
{
    m_currentEvent.setMainDocument(nullptr);
    m_currentEvent = KLEvenement();
    beginResetModel();
    for (KLCoupleSourceLien &row : m_rows)
        row.invalidate();
    m_rows.clear();
    m_selected = -1;
    endResetModel();
    // Once the owner is dropped, later actions on the list skip their callbacks and mainDocument()
    // gives null.
    m_owner = nullptr;
    m_eventOwner.reset();
}

int KLSourceEventList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int KLSourceEventList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KLSourceEventList::data(const QModelIndex &index, int role) const
{
    // The whole text as a tool tip, for a column too narrow for it.
    if (!index.isValid() || index.row() >= m_rows.size()
        || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const KLCoupleSourceLien &row = m_rows.at(index.row());
    return index.column() == ColumnSource ? QVariant(row.source().titre()) : QVariant(row.lien().citation());
}

QVariant KLSourceEventList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return loc(section == ColumnSource ? "KLLOC_SOURCES_COL_SOURCE" : "KLLOC_SOURCES_COL_CITATION");
}
