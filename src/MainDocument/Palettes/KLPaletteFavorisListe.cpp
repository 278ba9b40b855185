/*
 * Keeps the favourites of a document in memory and edits them by copy, write and reload. Each edit
 * changes a copy of m_favoris and passes it to save(), which answers the row to select, -1 for
 * none, or nullopt when nothing was changed. After a nullopt, m_lastError tells a failed write
 * from a refused request, for which it stays empty. Drags carry a row position, plus the person
 * when there is one; validateDrop() and acceptDrop() both look at the position first.
 */
#include "MainDocument/Palettes/KLPaletteFavorisListe.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace
{

const QString kIndex = QStringLiteral("index");
const QString kCodeID = QStringLiteral("codeID");
const QString kPath = QStringLiteral("path");

} // namespace

const QStringList &KLPaletteFavorisListe::personDropTypes()
{
    static const QStringList types { QLatin1String(KLIndividuDrag::kTypeFavori),
        QStringLiteral("KLDragCaseNoyau"), QLatin1String(KLIndividuDrag::kTypePaletteIndis),
        QStringLiteral("KLDragTablesSaisieGroupee"), QStringLiteral("KLDragConjointSaisieIndi"),
        QLatin1String(KLIndividuDrag::kTypePaletteLiens), QStringLiteral("KLDragArbreDynamique") };
    return types;
}

const QStringList &KLPaletteFavorisListe::acceptedDropTypes()
{
    static const QStringList types = QStringList { QLatin1String(kTypeFavoriPosition) } + personDropTypes();
    return types;
}

// A new row goes after the selected one, or just before the last one without a selection. With 5
// rows, selecting row 1 gives 2 and no selection gives 4; an empty list gives 0.
int KLPaletteFavorisListe::insertPosition(int selectedRow, int count)
{
    if (selectedRow >= 0 && selectedRow < count)
        return selectedRow + 1;
    return count > 0 ? count - 1 : 0;
}

// count is the size after the removal. Removing row 3 of 5 selects row 2, removing row 0 selects
// the new row 0, and removing the only row gives -1.
int KLPaletteFavorisListe::selectionAfterRemoval(int removedRow, int count)
{
    if (count <= 0)
        return -1;
    return qBound(0, removedRow - 1, count - 1);
}

// to is a gap between rows, counted before the moved row is taken out. Moving row 1 to gap 4 ends
// at 3, since the rows after it shift up; moving row 4 to gap 1 ends at 1.
int KLPaletteFavorisListe::indexAfterMove(int from, int to)
{
    return to > from ? to - 1 : to;
}

KLPaletteFavorisListe::KLPaletteFavorisListe(MyDocument *document)
    : m_document(document)
{
}

void KLPaletteFavorisListe::load()
{
    m_favoris = m_document ? KLRequeteAdresses(m_document).loadFavoris() : QList<KLFavori> {};
}

std::optional<int> KLPaletteFavorisListe::save(const QList<KLFavori> &favoris, int selection)
{
    if (!m_document)
        return std::nullopt;
    const KLResult<void> written = KLRequeteAdresses(m_document).saveFavoris(favoris, true);
    // What is shown is what is stored, whether the write went through or not.
    load();
    if (!written.ok()) {
        m_lastError = written.error();
        return std::nullopt;
    }
    m_lastError = {};
    // The row is checked against the list just reloaded, not against the one that was passed in.
    return isValidRow(selection) ? selection : -1;
}

std::optional<int> KLPaletteFavorisListe::addFavori(qint64 codeID, int selectedRow)
{
    m_lastError = {};
    // -1 stands for a separator and is the only identifier below 1 that is accepted.
    if (codeID < 1 && codeID != -1)
        return std::nullopt;
    const int position = insertPosition(selectedRow, count());
    const QString titre = codeID == -1
        ? KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTESFAVORIS_SEPARATEUR"))
        : QString();
    QList<KLFavori> favoris = m_favoris;
    favoris.insert(qMin(position, count()), KLFavori(codeID, titre));
    return save(favoris, position);
}

std::optional<int> KLPaletteFavorisListe::removeFavori(int row)
{
    m_lastError = {};
    if (!isValidRow(row))
        return std::nullopt;
    QList<KLFavori> favoris = m_favoris;
    favoris.removeAt(row);
    // favoris has already lost the row, so its size is the count that selectionAfterRemoval()
    // expects.
    return save(favoris, selectionAfterRemoval(row, int(favoris.size())));
}

std::optional<int> KLPaletteFavorisListe::renameSeparateur(int row, const QString &titre)
{
    m_lastError = {};
    // Only separators are given a title in this list; persons are added with an empty one.
    if (!isValidRow(row) || !isSeparateur(m_favoris.at(row)))
        return std::nullopt;
    QList<KLFavori> favoris = m_favoris;
    favoris[row].setTitre(titre);
    return save(favoris, row);
}

std::optional<int> KLPaletteFavorisListe::moveFavori(int from, int to)
{
    m_lastError = {};
    // from must be an existing row, but to may equal count(), the gap after the last row.
    if (!isValidRow(from) || to < 0 || to > count())
        return std::nullopt;
    QList<KLFavori> favoris = m_favoris;
    const int index = indexAfterMove(from, to);
    favoris.move(from, index);
    // A drop on either side of the row itself gives index equal to from; the unchanged list is
    // still written and reloaded.
    return save(favoris, index);
}

// --- Drags ----------------------------------------------------------------------------

bool KLPaletteFavorisListe::isThisFile(const QString &path) const
{
    if (!m_document || path.isEmpty())
        return false;
    const QString own = m_document->packagePath();
    if (path == own)
        return true;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() resolves symbolic links, so two spellings of one path match. It is empty
    // for a path that does not exist, and without the first test two missing files would count as
    // the same one.
    return !canonical.isEmpty() && canonical == QFileInfo(own).canonicalFilePath();
}

QMimeData *KLPaletteFavorisListe::mimeDataForRow(int row) const
{
    if (!isValidRow(row) || !m_document)
        return nullptr;
    const KLFavori &favori = m_favoris.at(row);
    const QString path = m_document->packagePath();
    auto *data = new QMimeData;
    // The identifier travels as text because a JSON number is a double, exact only up to 2^53. The
    // path lets moveIn() refuse a row dragged from another document.
    const QJsonObject position { { kIndex, row }, { kCodeID, QString::number(favori.codeID()) },
        { kPath, path } };
    data->setData(QLatin1String(kTypeFavoriPosition), QJsonDocument(position).toJson(QJsonDocument::Compact));
    // A separator moves inside the list only: no other view takes it for a person.
    if (isPersonne(favori))
        KLIndividuDrag::write(data, QLatin1String(KLIndividuDrag::kTypeFavori), favori.codeID(), path);
    return data;
}

std::optional<KLPaletteFavorisListe::Move> KLPaletteFavorisListe::moveIn(const QMimeData *data) const
{
    if (!data || !data->hasFormat(QLatin1String(kTypeFavoriPosition)))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(data->data(QLatin1String(kTypeFavoriPosition)));
    const QJsonObject position = document.object();
    const QJsonValue index = position.value(kIndex);
    // A missing index is not a number either, so incomplete data is refused here and not read as
    // row 0.
    if (!document.isObject() || !index.isDouble() || !isThisFile(position.value(kPath).toString()))
        return std::nullopt;
    const double from = index.toDouble();
    // A fraction such as 1.5 is refused, not cut down to row 1.
    if (from != double(qint64(from)) || !isValidRow(int(from)))
        return std::nullopt;
    // The list may have been reloaded since the drag began.
    if (position.value(kCodeID).toString() != QString::number(m_favoris.at(int(from)).codeID()))
        return std::nullopt;
    return Move { int(from) };
}

std::optional<qint64> KLPaletteFavorisListe::droppedPerson(const QMimeData *data) const
{
    const std::optional<KLIndividuDrag::Payload> payload
        = KLIndividuDrag::readFirstOf(data, personDropTypes());
    if (!payload || !isThisFile(payload->path))
        return std::nullopt;
    const qint64 codeID = payload->codeID();
    // The payload holds only a number, so the person is looked up in this document before becoming
    // a favourite.
    if (codeID < 1 || !KLIndividu(codeID, m_document).isStored())
        return std::nullopt;
    return codeID;
}

Qt::DropAction KLPaletteFavorisListe::validateDrop(const QMimeData *data) const
{
    if (!data)
        return Qt::IgnoreAction;
    // A row of this list moves; a foreign or stale row is refused outright,
    // not taken for the person it may also carry.
    if (data->hasFormat(QLatin1String(kTypeFavoriPosition)))
        return moveIn(data) ? Qt::MoveAction : Qt::IgnoreAction;
    // A person comes in as a copy, so the view the drag started from is not asked to remove
    // anything.
    return droppedPerson(data) ? Qt::CopyAction : Qt::IgnoreAction;
}

std::optional<int> KLPaletteFavorisListe::acceptDrop(const QMimeData *data, int row)
{
    m_lastError = {};
    // A row of -1 or one past the end means the end of the list: with 4 rows, both -1 and 9 become
    // 4.
    const int to = row < 0 || row > count() ? count() : row;
    if (!data)
        return std::nullopt;
    // The tests follow the order of validateDrop(), so a row refused there is not added here as a
    // person.
    if (data->hasFormat(QLatin1String(kTypeFavoriPosition))) {
        const std::optional<Move> move = moveIn(data);
        if (!move)
            return std::nullopt;
        return moveFavori(move->from, to);
    }
    const std::optional<qint64> codeID = droppedPerson(data);
    if (!codeID)
        return std::nullopt;
    QList<KLFavori> favoris = m_favoris;
    // The person goes in at the drop position, with no check for an entry already in the list:
    // dropping someone twice asks for two entries.
    favoris.insert(to, KLFavori(*codeID, QString()));
    return save(favoris, to);
}
