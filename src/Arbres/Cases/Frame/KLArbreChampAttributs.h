#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCharFormat>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The attributes a line of a tree box is drawn with: its font (face, size and
// boldness), its text colour, its paragraph alignment, and the optional
// underline style, obliqueness (italic) and expansion (horizontal stretch).
// A plain value: two copies share nothing. Only these attributes are kept.
struct KLArbreChampAttributs {
    // Names under which changeAttribut and the archive address the entries.
    static const QString kFontAttributeName;
    static const QString kColorAttributeName;
    static const QString kParagraphStyleAttributeName;
    static const QString kUnderlineStyleAttributeName;
    static const QString kObliquenessAttributeName;
    static const QString kExpansionAttributeName;
    // The largest font size kept, in points.
    static constexpr double kMaxPointSize = 1000;

    std::optional<QFont> police;
    std::optional<QColor> couleur;
    // Alignment code of the paragraph: 0 left, 1 right, 2 centred, 3 justified.
    std::optional<quint64> alignement;
    // Underline style: 0 none, any other value a single line.
    std::optional<qint64> soulignement;
    // Slant of the glyphs; any value but 0 draws the font oblique.
    std::optional<double> obliquite;
    // Natural logarithm of the horizontal stretch (0 is the natural width).
    std::optional<double> expansion;

    friend bool operator==(const KLArbreChampAttributs &, const KLArbreChampAttributs &) = default;

    // The font to measure and draw with: the font entry (the application's
    // font when there is none) with obliqueness, underline and expansion
    // applied.
    QFont policeDessin() const;
    // The character format of the text: that font and the text colour.
    QTextCharFormat format() const;
    // The horizontal alignment of the paragraph code.
    Qt::Alignment alignementQt() const;

    // Sets the entry of a name from a value of its kind; false (nothing
    // changed) for a name that is not one of the entries above or a value
    // of another kind.
    bool setValue(const QString &name, const QVariant &value);

    // The plain-value form kept in archives, and its reading: entries of
    // other names, of other kinds or out of bounds are left out.
    QVariantMap toValue() const;
    static KLArbreChampAttributs fromValue(const QVariantMap &value);
};
