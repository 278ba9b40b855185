#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class MyDocument;
class KLIndividu;

// The tables whose sizes the status bar shows, in the order of the bar.
enum class KLStatusBarTable {
    Individus,
    // Unions with both partners, not every row of the table.
    UnionsBiparentales,
    Noms,
    Prenoms,
    Professions,
    Lieux,
    Sources,
    Medias,
};
inline constexpr int kStatusBarTableCount = 8;

// The counts of a family file for the status bar, read once and kept until
// the file changes.
class KLStatusBarCounts
{
public:
    // The count of that table, read from the document when not cached.
    qint64 count(MyDocument &document, KLStatusBarTable table);
    // The file changed: every count is read again when next asked.
    void invalidate() { m_counts.fill(std::nullopt); }
    bool isCached(KLStatusBarTable table) const { return m_counts[int(table)].has_value(); }

private:
    std::array<std::optional<qint64>, kStatusBarTableCount> m_counts;
};

// What the status bar shows, before it is laid out.
struct KLStatusBarTexts {
    QString fichier;
    // Only with a centre person.
    bool hasPerson = false;
    QString enfants;
    // Boys, girls, undetermined; a badge with 0 is hidden.
    std::array<int, 3> sexCounts { 0, 0, 0 };
    QString numero;
};

// The fonts and the present geometry of the bar's widgets, x offsets and
// widths only (the bar lays out along one line). The centre-person widgets
// are in the centre-person area's own coordinates.
struct KLStatusBarMetrics {
    QFont fichierFont;
    QFont enfantsFont;
    qreal fichierX = 0;
    // The right edge of the centre-person area, in the bar's coordinates.
    qreal pcAreaRight = 600;
    qreal enfantsX = 0;
    std::array<qreal, 3> badgeX { 0, 0, 0 };
    std::array<qreal, 3> badgeWidth { 30, 30, 30 };
    qreal booleensWidth = 60;
};

// The bar laid out: each text with the x and width of its widget.
struct KLStatusBarLayout {
    QString fichierText;
    qreal fichierWidth = 0;
    qreal pcAreaX = 0;
    qreal pcAreaWidth = 0;
    // Without a centre person the area keeps what it showed and the fields
    // below are not to be applied.
    bool hasPersonPart = false;
    QString enfantsText;
    qreal enfantsWidth = 0;
    struct Badge {
        bool visible = false;
        QString count;
        qreal x = 0;
        bool operator==(const Badge &) const = default;
    };
    std::array<Badge, 3> badges;
    qreal booleensX = 0;
    QString numeroText;
    qreal numeroX = 0;
    qreal numeroWidth = 0;
    bool operator==(const KLStatusBarLayout &) const = default;
};

// The text of the file counts, in the order of KLStatusBarTable.
QString klStatusBarFichierText(const std::array<qint64, kStatusBarTableCount> &counts);
// The texts of the bar for a file and a centre person (none: file part only).
KLStatusBarTexts klStatusBarTexts(const std::array<qint64, kStatusBarTableCount> &counts,
    const KLIndividu *person, const QList<KLIndividu> &enfants);
// Lays the bar out from its texts and the widgets' fonts and geometry alone.
KLStatusBarLayout klStatusBarLayout(const KLStatusBarTexts &texts, const KLStatusBarMetrics &metrics);
