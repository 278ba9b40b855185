/*
 * Turns the counts of a family file and its centre person into the texts and x positions of the
 * status bar. KLStatusBarCounts supplies the counts, klStatusBarTexts words them, and
 * klStatusBarLayout measures that wording to place the widgets, so the steps run in that order.
 * The label table, the count arrays and the cache share one index, the value of KLStatusBarTable.
 * The text and layout functions touch no widget; they return plain values.
 */
#include "MainDocument/KLNoyauStatusBar.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Outils/Categories/KLStringCat.h"

#include <QFontMetricsF>

#include <cmath>

namespace
{

// The text of a key, or the fallback when the key has none.
QString text(const QString &key, const QString &fallback)
{
    const QString found = KLStringCat::localizedStringForKey(key);
    // A missing text may come back empty or as the key behind "xxx"; both count as none, so that
    // the key itself is not shown.
    return found.isEmpty() || found == QStringLiteral("xxx") + key ? fallback : found;
}

struct Label {
    const char *singular;
    const char *singularFallback;
    const char *plural;
    const char *pluralFallback;
};

// In the order of KLStatusBarTable.
constexpr Label kLabels[kStatusBarTableCount] = {
    { "KLLOC_INDIVIDU_CAP", "xxxIndividu", "KLLOC_INDIVIDU_PL_CAP", "xxxIndividus" },
    { "KLLOC_UNION_CAP", "xxxUnion", "KLLOC_UNION_PL_CAP", "xxxUnions" },
    { "KLLOC_NOM_CAP", "xxxNom", "KLLOC_NOM_PL_CAP", "xxxNoms" },
    { "KLLOC_PRENOM_CAP", "xxxPrénom", "KLLOC_PRENOM_PL_CAP", "xxxPrénoms" },
    { "KLLOC_PROFESSION_CAP", "xxxProfession", "KLLOC_PROFESSION_PL_CAP", "xxxProfessions" },
    { "KLLOC_LIEU_CAP", "xxxLieu", "KLLOC_LIEU_PL_CAP", "xxxLieux" },
    { "KLLOC_SOURCE_CAP", "xxxSource", "KLLOC_SOURCE_PL_CAP", "xxxSources" },
    { "KLLOC_MEDIA_CAP", "xxxMédia", "KLLOC_MEDIA_PL_CAP", "xxxMédias" },
};

QString label(const Label &l, qint64 count)
{
    // Singular up to 1, so 0 takes it too; plural from 2. The fallbacks hold accented letters and
    // are read as UTF-8, while the keys are plain ASCII.
    return count >= 2 ? text(QString::fromLatin1(l.plural), QString::fromUtf8(l.pluralFallback))
                      : text(QString::fromLatin1(l.singular), QString::fromUtf8(l.singularFallback));
}

QString separator()
{
    return text(QStringLiteral("KLLOC_2PTS"), QStringLiteral("xxx: "));
}

// The table behind a count; the unions have their own count.
const char *tableName(KLStatusBarTable table)
{
    switch (table) {
    case KLStatusBarTable::Individus:
        return "Individus";
    case KLStatusBarTable::UnionsBiparentales:
        return "Unions";
    case KLStatusBarTable::Noms:
        return "Noms";
    case KLStatusBarTable::Prenoms:
        return "Prenoms";
    case KLStatusBarTable::Professions:
        return "Professions";
    case KLStatusBarTable::Lieux:
        return "Lieux";
    case KLStatusBarTable::Sources:
        return "Sources";
    case KLStatusBarTable::Medias:
        return "Medias";
    }
    // Reached only by a value outside the enumeration.
    return "Individus";
}

qreal truncated(qreal value)
{
    return std::trunc(value);
}

} // namespace

qint64 KLStatusBarCounts::count(MyDocument &document, KLStatusBarTable table)
{
    // A reference to the slot, so the assignments below fill the cache itself. The value then
    // stays until invalidate(), even if the table changes in between.
    std::optional<qint64> &cached = m_counts[int(table)];
    if (!cached) {
        if (table == KLStatusBarTable::UnionsBiparentales)
            cached = KLRequeteUnions(&document).nombreUnionsBiparentales();
        else
            cached = KLRequete(&document).nbEltsInTable(QString::fromLatin1(tableName(table)));
    }
    return *cached;
}

QString klStatusBarFichierText(const std::array<qint64, kStatusBarTableCount> &counts)
{
    const QString sep = separator();
    QString result;
    for (int i = 0; i < kStatusBarTableCount; ++i) {
        result += label(kLabels[i], counts[i]) + sep + QLatin1Char(' ') + QString::number(counts[i]);
        if (i < kStatusBarTableCount - 1)
            result += QStringLiteral("   ");
    }
    return result;
}

KLStatusBarTexts klStatusBarTexts(const std::array<qint64, kStatusBarTableCount> &counts,
    const KLIndividu *person, const QList<KLIndividu> &enfants)
{
    KLStatusBarTexts texts;
    texts.fichier = klStatusBarFichierText(counts);
    // Without a person the children are ignored, and hasPerson stays false so that the layout
    // stops after the file part.
    if (!person)
        return texts;
    texts.hasPerson = true;
    // sexCounts stays at zero in this branch, which hides the three badges.
    if (enfants.isEmpty()) {
        texts.enfants = text(QStringLiteral("KLLOC_PARENTS_NOCHILD_CAP"), QStringLiteral("xxxPas d'enfant"));
    } else {
        for (const KLIndividu &child : enfants) {
            if (child.sexe() == KLIndividu::kSexeMasculin)
                ++texts.sexCounts[0];
            else if (child.sexe() == KLIndividu::kSexeFeminin)
                ++texts.sexCounts[1];
            else
                ++texts.sexCounts[2];
        }
        const qsizetype n = enfants.size();
        const QString childLabel = n >= 2 ? text(QStringLiteral("KLLOC_ENFANT_PL"), QStringLiteral("xxxenfants"))
                                          : text(QStringLiteral("KLLOC_ENFANT"), QStringLiteral("xxxenfant"));
        // Ends with the separator because the badges, with the count of each sex, follow on the
        // same line.
        texts.enfants = QString::number(n) + QLatin1Char(' ') + childLabel + separator() + QLatin1Char(' ');
    }
    texts.numero = person->strNumeroGenerationWithPrefix(QStringLiteral("N°"));
    return texts;
}

// Places each widget from the right end of the one before it, dropping fractions on the way. With
// enfantsX 0, enfantsWidth 80.4, badge widths of 30 and counts 2, 0 and 12, x starts at 80; the
// first badge sits at 77, the second is hidden, the third sits at 107 and booleensX is 147. A
// booleensWidth of 60 then puts the number at 217.
KLStatusBarLayout klStatusBarLayout(const KLStatusBarTexts &texts, const KLStatusBarMetrics &metrics)
{
    KLStatusBarLayout layout;
    layout.fichierText = texts.fichier;
    layout.fichierWidth = QFontMetricsF(metrics.fichierFont).horizontalAdvance(texts.fichier) + 5;
    // The centre-person area starts after the counts and keeps its right edge.
    layout.pcAreaX = metrics.fichierX + layout.fichierWidth + 10;
    layout.pcAreaWidth = metrics.pcAreaRight - layout.pcAreaX;
    if (!texts.hasPerson)
        return layout;

    layout.hasPersonPart = true;
    layout.enfantsText = texts.enfants;
    layout.enfantsWidth = QFontMetricsF(metrics.enfantsFont).horizontalAdvance(texts.enfants) + 1;
    qreal x = truncated(metrics.enfantsX + layout.enfantsWidth);
    for (int i = 0; i < 3; ++i) {
        KLStatusBarLayout::Badge &badge = layout.badges[size_t(i)];
        const int count = texts.sexCounts[size_t(i)];
        // A hidden badge keeps its present x and takes no room in the line.
        badge.x = metrics.badgeX[size_t(i)];
        if (count <= 0)
            continue;
        badge.visible = true;
        badge.count = QString::number(count);
        // A single digit is narrower: its badge comes closer.
        if (count < 10)
            x = truncated(x - 3);
        badge.x = x;
        x = truncated(x + metrics.badgeWidth[size_t(i)]);
    }
    layout.booleensX = x + 10;
    x = truncated(layout.booleensX + metrics.booleensWidth) + 5;
    layout.numeroText = texts.numero;
    layout.numeroX = x + 5;
    // Both values are in the area's own coordinates, so the number gets the room left up to the
    // right edge.
    layout.numeroWidth = layout.pcAreaWidth - layout.numeroX;
    return layout;
}
