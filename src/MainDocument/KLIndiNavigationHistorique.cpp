// The history of centre persons: every load records its person after the
// current entry (or refreshes the current entry's tab); back, forward and
// the menus load the person of another entry, whose recording is skipped,
// and make that entry the current one once the load has been done. A load
// refused by the editing in progress leaves the history as it was.
#include "MainDocument/KLIndiNavigation.h"

#include "MainDocument/MyDocument.h"

#include <QKeySequence>
#include <QSet>

void KLIndiNavigation::insertPCHistorique()
{
    if (!m_allowInsertHistorique) {
        m_allowInsertHistorique = true;
        return;
    }
    const qint64 pc = indiCentralID();
    if (pc <= 0)
        return;
    if (!m_historique.isEmpty()) {
        HistoryEntry &current = m_historique[m_currentIndexHistorique];
        if (current.indiID == pc) {
            current.onglet = selectedMainTab();
            return;
        }
        // Going to the person already at the end from well before it adds
        // nothing.
        if (m_currentIndexHistorique < m_historique.size() - 2 && m_historique.last().indiID == pc)
            return;
    }
    ++m_currentIndexHistorique;
    m_historique.insert(m_currentIndexHistorique, HistoryEntry { pc, selectedMainTab() });
    enableHistoButtons();
}

void KLIndiNavigation::selectedMainTabViewItemChanged()
{
    insertPCHistorique();
}

bool KLIndiNavigation::IsPreviousIndiHistorique() const
{
    return !m_historique.isEmpty() && m_currentIndexHistorique > 0;
}

bool KLIndiNavigation::IsNextIndiHistorique() const
{
    return !m_historique.isEmpty() && m_currentIndexHistorique < m_historique.size() - 1;
}

void KLIndiNavigation::previousIndiHistorique()
{
    if (IsPreviousIndiHistorique())
        navigateWithParams(m_currentIndexHistorique - 1);
}

void KLIndiNavigation::nextIndiHistorique()
{
    if (IsNextIndiHistorique())
        navigateWithParams(m_currentIndexHistorique + 1);
}

void KLIndiNavigation::navigateWithParams(qsizetype index)
{
    if (index < 0 || index >= m_historique.size())
        return;
    const HistoryEntry entry = m_historique.at(index);
    m_allowInsertHistorique = false;
    const bool loaded = loadPC(entry.indiID, false);
    // The load's recording step turned the flag back on; a refused load
    // never reached it.
    m_allowInsertHistorique = true;
    if (!loaded)
        return;
    m_currentIndexHistorique = index;
    if (entry.onglet >= 0 && entry.onglet != selectedMainTab())
        showMainTab(entry.onglet);
    enableHistoButtons();
}

QList<KLHistoriqueMenuItem> KLIndiNavigation::menuHistorique(bool back) const
{
    QList<KLHistoriqueMenuItem> items;
    QSet<qint64> listed;
    const qint64 pc = indiCentralID();
    const qsizetype step = back ? -1 : 1;
    for (qsizetype i = m_currentIndexHistorique + step;
         i >= 0 && i < m_historique.size() && items.size() < kMaxHistoryMenuItems; i += step) {
        const qint64 id = m_historique.at(i).indiID;
        if (id == pc || listed.contains(id))
            continue;
        listed.insert(id);
        const KLIndividu person(id, m_document);
        items.append({ person.strNomPrenomsDatesCourtes(true), person.iconSosa(), qint64(i) });
    }
    return items;
}

void KLIndiNavigation::didChooseIndiInHistorique(qint64 tag)
{
    navigateWithParams(tag);
}

void KLIndiNavigation::removeIndiFromHisto(qint64 indiID, qint64 forceNavigationToIndi)
{
    const auto removeAt = [this](qsizetype index) {
        m_historique.removeAt(index);
        if (index <= m_currentIndexHistorique && m_currentIndexHistorique > 0)
            --m_currentIndexHistorique;
    };
    for (qsizetype i = m_historique.size() - 1; i >= 0; --i) {
        if (m_historique.at(i).indiID == indiID)
            removeAt(i);
    }
    for (qsizetype i = m_historique.size() - 1; i >= 1; --i) {
        if (m_historique.at(i).indiID == m_historique.at(i - 1).indiID)
            removeAt(i);
    }
    // With nothing left there is no current entry: the next load starts the
    // history again.
    if (m_historique.isEmpty())
        m_currentIndexHistorique = -1;
    if (forceNavigationToIndi > 0) {
        loadPCWithCodeID(forceNavigationToIndi, false);
    } else if (!m_historique.isEmpty()) {
        if (m_currentIndexHistorique >= m_historique.size())
            m_currentIndexHistorique = m_historique.size() - 1;
        loadPCWithCodeID(m_historique.at(m_currentIndexHistorique).indiID, false);
    } else {
        m_currentIndexHistorique = -1;
        loadPCWithCodeID(m_document ? m_document->deCujusID() : 0, false);
    }
    enableHistoButtons();
}

QString KLIndiNavigation::historyName(qsizetype index) const
{
    return KLIndividu(m_historique.at(index).indiID, m_document).strNomPrenomsDatesCourtes(true);
}

QString KLIndiNavigation::historyToolTip(bool back) const
{
    if (back ? !IsPreviousIndiHistorique() : !IsNextIndiHistorique())
        return QString();
    const QString name = historyName(m_currentIndexHistorique + (back ? -1 : 1));
    // The name goes into the tool tip as it stands, never as a format.
    return name + QStringLiteral(" (")
        + QKeySequence(Qt::CTRL | (back ? Qt::Key_Left : Qt::Key_Right)).toString(QKeySequence::NativeText)
        + QStringLiteral(")");
}

QString KLIndiNavigation::backButtonToolTip() const
{
    if (!m_backToolTip)
        m_backToolTip = historyToolTip(true);
    return *m_backToolTip;
}

QString KLIndiNavigation::forwardButtonToolTip() const
{
    if (!m_forwardToolTip)
        m_forwardToolTip = historyToolTip(false);
    return *m_forwardToolTip;
}

void KLIndiNavigation::enableHistoButtons()
{
    // The names are read when a tool tip is to show (a load may have
    // changed them too).
    m_backToolTip.reset();
    m_forwardToolTip.reset();
    showHistoryButtons();
    emit historiqueChanged();
}
