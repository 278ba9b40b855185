/*
 * Serves dictionary entries to table views while holding only identifiers and a cache of entries
 * filled on demand. A view's call to data goes through entryAt, which looks in the cache and on a
 * miss has fetchPage fill it from the browser. In a model that follows the browser, sort sends an
 * order the other way and runs the search, whose searchDone signal brings the new identifiers back
 * through setIdentifiers. The icons are drawn once per model and shared by cells and headers.
 */
#include "Dictionnaires/KLDictionaryListModel.h"

#include "Database/Objets DB/KLRecordAttachments.h"
#include "Outils/Categories/KLStringCat.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace
{

// A status mark drawn as a small picture: a letter on a tinted disc.
QIcon mark(const QString &glyph, const QColor &colour)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, glyph);
    // The painter must release the image before it is converted to a pixmap.
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

// An attachment picture, tinted red for a private one.
QIcon attachment(bool media, bool privee)
{
    QImage image = KLRecordAttachments::attachmentIcon(media, !media);
    if (privee && !image.isNull()) {
        // The tint below needs an alpha channel, which the loaded picture may not have.
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // SourceAtop colours only where the picture already has pixels, so the transparent
        // background stays clear; the partial alpha lets the drawing show through.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), QColor(200, 40, 40, 140));
    }
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

KLDictionaryListModel::KLDictionaryListModel(
    KLDictionaryBrowser *browser, bool followBrowser, QObject *parent)
    : QAbstractTableModel(parent)
    , m_browser(browser)
    , m_followBrowser(followBrowser)
    , m_columns(browser ? browser->columns() : QList<KLDictionaryColumn> {})
    , m_icons(loadIcons())
{
    if (browser && followBrowser) {
        m_identifiers = browser->identifiers();
        connect(browser, &KLDictionaryBrowser::searchDone, this,
            [this] { setIdentifiers(m_browser->identifiers()); });
    }
}

KLDictionaryListModel::Icons KLDictionaryListModel::loadIcons()
{
    // Positional initialisation: the order must follow the fields of Icons, each plain picture
    // before its private one.
    return { mark(QStringLiteral("V"), QColor(90, 130, 200)), mark(QStringLiteral("P"), QColor(40, 80, 160)),
        attachment(false, false), attachment(false, true), attachment(true, false), attachment(true, true) };
}

void KLDictionaryListModel::setIdentifiers(const QList<qint64> &codeIDs)
{
    beginResetModel();
    m_identifiers = codeIDs;
    // Entries are dropped even for identifiers that stay listed, so a search after a write shows
    // fresh values.
    m_cache.clear();
    endResetModel();
}

qint64 KLDictionaryListModel::identifierAt(int row) const
{
    return row >= 0 && row < m_identifiers.size() ? m_identifiers.at(row) : 0;
}

void KLDictionaryListModel::fetchPage(int row) const
{
    if (!m_browser)
        return;
    // Pages start at multiples of kPageSize: with 150 rows, row 130 gives first 128 and last 150,
    // the end being cut to the list.
    const int first = (row / kPageSize) * kPageSize;
    const int last = std::min(int(m_identifiers.size()), first + kPageSize);
    QList<qint64> missing;
    for (int r = first; r < last; ++r)
        if (!m_cache.contains(m_identifiers.at(r)))
            missing << m_identifiers.at(r);
    const QList<KLDictionaryEntry> entries = m_browser->loadEntries(missing);
    for (int i = 0; i < missing.size(); ++i) {
        // Entries are matched to identifiers by position. One that comes back short is kept as an
        // empty entry, so that drawing its row does not read the page again and again.
        KLDictionaryEntry entry = i < entries.size() ? entries.at(i) : KLDictionaryEntry {};
        m_cache.insert(missing.at(i), entry);
    }
    ++m_pagesRead;
}

KLDictionaryEntry KLDictionaryListModel::entryAt(int row) const
{
    const qint64 codeID = identifierAt(row);
    if (codeID == 0)
        return {};
    auto found = m_cache.constFind(codeID);
    if (found == m_cache.constEnd()) {
        fetchPage(row);
        // Looked up again because the inserts invalidate the earlier iterator; still absent when
        // the browser is gone and nothing was read.
        found = m_cache.constFind(codeID);
        if (found == m_cache.constEnd())
            return {};
    }
    return *found;
}

void KLDictionaryListModel::dropCache()
{
    m_cache.clear();
    // Signals changed cells rather than a reset, so views keep their selection and scroll
    // position. An empty list has no valid corner indexes to send.
    if (!m_identifiers.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int KLDictionaryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_identifiers.size());
}

int KLDictionaryListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant KLDictionaryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const KLDictionaryColumn &column = m_columns.at(index.column());
    const bool icons = column.identifier.startsWith(QLatin1String("icon"));
    // Answered for every column, and before any entry is read, so asking for an identifier costs
    // no page.
    if (role == Qt::UserRole)
        return identifierAt(index.row());
    if (icons && role == Qt::DecorationRole) {
        const KLDictionaryEntry entry = entryAt(index.row());
        if (column.identifier == QLatin1String("iconVariante")) {
            // With identifier 12, a group of 7 makes a variant, 12 a principal, and 0 an entry
            // alone, which gets no icon.
            if (entry.isVariante())
                return m_icons.variante;
            // An empty entry has 0 for both identifier and group, so isPrincipal alone would be
            // true for it.
            if (entry.codeID != 0 && entry.isPrincipal())
                return m_icons.principal;
        } else if (column.identifier == QLatin1String("iconNote")) {
            // The private mark wins when an entry has both kinds of note; media below follow the
            // same rule.
            if (entry.hasNotePrivee)
                return m_icons.notePrivee;
            if (entry.hasNote)
                return m_icons.note;
        } else if (column.identifier == QLatin1String("iconMedia")) {
            if (entry.hasMediaPrive)
                return m_icons.mediaPrive;
            if (entry.hasMedia)
                return m_icons.media;
        }
        return {};
    }
    if (!icons && (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::CheckStateRole)) {
        const KLDictionaryEntry entry = entryAt(index.row());
        if (column.identifier.isEmpty())
            return role == Qt::CheckStateRole ? QVariant() : QVariant(entry.display);
        // A key the entry lacks gives an invalid variant, hence a blank cell.
        const QVariant value = entry.values.value(column.identifier);
        // A flag shows as a check box, without text.
        const bool flag = value.typeId() == QMetaType::Bool;
        // An invalid variant keeps the view from drawing a check box beside ordinary text.
        if (role == Qt::CheckStateRole)
            return flag ? QVariant(int(value.toBool() ? Qt::Checked : Qt::Unchecked)) : QVariant();
        return flag ? QVariant() : value;
    }
    return {};
}

QVariant KLDictionaryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    const KLDictionaryColumn &column = m_columns.at(section);
    if (role == Qt::DisplayRole && !column.titleKey.isEmpty())
        return KLStringCat::localizedStringForKey(column.titleKey);
    if (role == Qt::DecorationRole && column.titleKey.isEmpty()) {
        if (column.identifier == QLatin1String("iconVariante"))
            return m_icons.principal;
        if (column.identifier == QLatin1String("iconNote"))
            return m_icons.note;
        if (column.identifier == QLatin1String("iconMedia"))
            return m_icons.media;
    }
    return {};
}

void KLDictionaryListModel::sort(int column, Qt::SortOrder order)
{
    if (!m_followBrowser || !m_browser || column < 0 || column >= m_columns.size())
        return;
    // The order is set before the search that uses it. The rows are not touched here: they change
    // when searchDone reaches setIdentifiers.
    m_browser->setOrder(m_columns.at(column).orderBy, order == Qt::DescendingOrder);
    m_browser->recherche();
}
