#include "Imports-Exports/Imports/GEDCOM/KLGedcomPlaceForm.h"

namespace KLGedcomPlaceForm
{

namespace
{

const QString kSubdivision = QStringLiteral("subdivision");

// Lower case, accents taken off, runs of spaces, hyphens and underscores
// made one space.
QString folded(const QString &name)
{
    QString out;
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('_')) {
            if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
                out += QLatin1Char(' ');
            continue;
        }
        out += c.toLower();
    }
    return out.trimmed();
}

} // namespace

QString keyForJurisdiction(const QString &name)
{
    static const QHash<QString, QString> keys = [] {
        QHash<QString, QString> k;
        const auto add = [&k](const char *key, std::initializer_list<const char *> names) {
            for (const char *n : names)
                k.insert(QString::fromLatin1(n), QString::fromLatin1(key));
        };
        add("ville",
            { "city", "town", "village", "ville", "commune", "municipality", "municipalite", "parish",
                "paroisse" });
        add("codeLieu",
            { "postal code", "postcode", "post code", "zip", "zip code", "zipcode", "area code",
                "code postal", "cp", "insee", "code insee", "code lieu", "place code" });
        add("departement", { "county", "departement", "dept", "department" });
        add("region", { "region", "state", "province", "state/province", "state or province", "etat" });
        add("pays", { "country", "pays", "nation" });
        return k;
    }();
    return keys.value(folded(name), kSubdivision);
}

QStringList orderFromForm(const QString &form)
{
    QStringList order;
    for (const QString &name : form.split(QLatin1Char(',')))
        order << keyForJurisdiction(name);
    return order;
}

QStringList orderFromEnd(qsizetype parts)
{
    QStringList order { QStringLiteral("ville") };
    if (parts >= 5) {
        for (qsizetype i = 1; i < parts - 3; ++i)
            order << kSubdivision;
    }
    if (parts >= 4)
        order << QStringLiteral("departement");
    if (parts >= 3)
        order << QStringLiteral("region");
    if (parts >= 2)
        order << QStringLiteral("pays");
    return order;
}

Split split(const QString &text, const QStringList &order)
{
    Split out;
    QStringList rest;
    const QStringList parts = text.split(QLatin1Char(','));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        const QString key = i < order.size() ? order.at(i) : kSubdivision;
        if (key == QLatin1String("ignorer") || part.isEmpty())
            continue;
        QString &field = out.fields[key];
        if (key != kSubdivision && field.isEmpty())
            field = part;
        else
            rest << part;
    }
    out.fields.remove(kSubdivision);
    out.subdivision = rest.join(QLatin1String(", "));
    return out;
}

} // namespace KLGedcomPlaceForm
