#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

// The payload of a person dragged out of the individuals, favourites and
// links palettes: under the drag type, an array of two texts, the person's
// CodeID in decimal and the path of the family file the person comes from.
// Writers and readers go through these functions, so that every drag of a
// person is encoded the same way.
namespace KLIndividuDrag
{

inline constexpr char kTypePaletteIndis[] = "KLDragPaletteIndis";
inline constexpr char kTypeFavori[] = "KLDragFavori";
inline constexpr char kTypePaletteLiens[] = "KLDragPaletteLiens";

// The three types, in the order in which a reader prefers them.
QStringList typesByPreference();

struct Payload {
    // The first text, as it stands.
    QString codeIDText;
    QString path;
    // The first text read as a decimal integer; 0 when it is not one.
    qint64 codeID() const;
};

// The array of two texts as stored under a type.
QByteArray encode(const QString &codeIDText, const QString &path);
// Stores the person under the type (one of the three).
void write(QMimeData *data, const QString &type, qint64 codeID, const QString &path);
// The payload under the first of the three types the data holds; none when
// it holds none of them, or when what it holds is not an array of exactly
// two texts.
std::optional<Payload> read(const QMimeData *data);
// The same over another list of types (views that take more kinds of dragged
// persons), tried in its order.
std::optional<Payload> readFirstOf(const QMimeData *data, const QStringList &types);
// Whether a payload's path names the same existing file as the document's,
// links and relative parts resolved (a reader refuses other files' persons).
bool isSameFile(const QString &path, const QString &documentPath);

} // namespace KLIndividuDrag
