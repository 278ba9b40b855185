#pragma once

#include <QString>

#include <optional>

// The state of the page bar of a PDF document: shown for several pages,
// which arrows are enabled, the texts of the page field and the count label,
// and which page a typed number goes to.
class KLPdfPageBarState
{
public:
    KLPdfPageBarState(int pageCount, int currentPage)
        : m_pageCount(pageCount)
        , m_currentPage(currentPage)
    {
    }

    bool shown() const { return m_pageCount > 1; }
    bool previousEnabled() const { return m_currentPage > 0; }
    bool nextEnabled() const { return m_currentPage < m_pageCount - 1; }
    QString fieldText() const { return QString::number(m_currentPage + 1); }
    QString countText() const { return QStringLiteral("/ %1").arg(m_pageCount); }

    // The page index a typed page number goes to: numbers from 1 to the page
    // count only; anything else (0, a negative number, no number) goes nowhere.
    std::optional<int> pageForTypedNumber(const QString &text) const;

private:
    int m_pageCount;
    int m_currentPage;
};
