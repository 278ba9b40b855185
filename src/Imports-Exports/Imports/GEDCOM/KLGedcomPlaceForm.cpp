/*
 * Converts between a comma-separated GEDCOM place and separate place fields. One table of
 * jurisdictions serves both directions, and its order fixes the header form and the columns of a
 * written line. For reading, a list of keys is made from a form's names or from the number of
 * parts alone, and split() uses it to give each part its field, the leftovers going to the
 * subdivision. For writing, line() takes the fields in the table's order.
 */
#include "Imports-Exports/Imports/GEDCOM/KLGedcomPlaceForm.h"

#include <QList>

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
    // Decomposition separates a letter from its accent, which is then dropped as a non-spacing
    // mark: "Département" folds to "departement".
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

// The jurisdictions, in the order of the export's header FORM: the key each
// fills, the name the export writes for it, and the other names read for
// it.
struct Jurisdiction {
    QString key;
    QString written;
    QStringList read;
};

const QList<Jurisdiction> &jurisdictions()
{
    // The subdivision row must stay last, as line() stops its loop there.
    static const QList<Jurisdiction> table {
        { QStringLiteral("ville"), QStringLiteral("Town"),
            { "city", "village", "ville", "commune", "municipality", "municipalite", "parish", "paroisse" } },
        { QStringLiteral("codeLieu"), QStringLiteral("Area code"),
            { "postal code", "postcode", "post code", "zip", "zip code", "zipcode", "code postal", "cp",
                "insee", "code insee", "code lieu", "place code" } },
        { QStringLiteral("departement"), QStringLiteral("County"), { "departement", "dept", "department" } },
        { QStringLiteral("region"), QStringLiteral("Region"),
            { "state", "province", "state/province", "state or province", "etat" } },
        { QStringLiteral("pays"), QStringLiteral("Country"), { "pays", "nation" } },
        { kSubdivision, QStringLiteral("Subdivision"), {} },
    };
    return table;
}

// The name the export writes for a key.
QString written(const QString &key)
{
    for (const Jurisdiction &j : jurisdictions()) {
        if (j.key == key)
            return j.written;
    }
    return QString();
}

} // namespace

QString keyForJurisdiction(const QString &name)
{
    static const QHash<QString, QString> keys = [] {
        QHash<QString, QString> k;
        for (const Jurisdiction &j : jurisdictions()) {
            k.insert(folded(j.written), j.key);
            // These names go in without folding, so the table must hold them already folded: lower
            // case, no accents, single spaces, no hyphens.
            for (const QString &n : j.read)
                k.insert(n, j.key);
        }
        return k;
    }();
    // A name the table does not know counts as a subdivision, so its part is kept.
    return keys.value(folded(name), kSubdivision);
}

QString headerForm()
{
    QStringList names;
    for (const Jurisdiction &j : jurisdictions())
        names << j.written;
    return names.join(QLatin1String(" , "));
}

QStringList orderFromForm(const QString &form)
{
    QStringList order;
    // An empty form still gives one key, the subdivision, because splitting an empty text yields
    // one empty name.
    for (const QString &name : form.split(QLatin1Char(',')))
        order << keyForJurisdiction(name);
    return order;
}

QStringList orderFromEnd(qsizetype parts)
{
    // The first part is the town and the last ones are read from the country back. Two parts give
    // ville, pays; three add region between them; with six, two subdivisions stand between ville
    // and departement.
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
        // A skipped part still uses up its place in the order: in "Paris,,France" the last part
        // takes the third key.
        if (key == QLatin1String("ignorer") || part.isEmpty())
            continue;
        QString &field = out.fields[key];
        // The first part to claim a field keeps it. With ville twice in the order, "Paris, Lyon"
        // puts Paris in the field and Lyon in the subdivision.
        if (key != kSubdivision && field.isEmpty())
            field = part;
        else
            rest << part;
    }
    // The lookup above can create an entry under this key, whose text belongs in `rest`.
    out.fields.remove(kSubdivision);
    out.subdivision = rest.join(QLatin1String(", "));
    return out;
}

Line line(const QStringList &fields, const QString &subdivision)
{
    QStringList parts;
    for (const QString &part : subdivision.split(QLatin1Char(','))) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    // With the five fields of the table, the closing comma leaves an empty sixth column, so the
    // line matches headerForm() and the second string stays empty.
    if (parts.isEmpty())
        return { fields.join(QLatin1Char(',')) + QLatin1Char(','), QString() };
    // The fields in the table's order, the area code only when there is
    // one, and the subdivision's parts before the county.
    QStringList values;
    QStringList names;
    const QList<Jurisdiction> &table = jurisdictions();
    for (qsizetype i = 0; i < table.size() && table.at(i).key != kSubdivision; ++i) {
        const Jurisdiction &j = table.at(i);
        if (j.key == QLatin1String("departement")) {
            // Each part needs a name of its own to keep values and names in step: "A, B" adds two
            // values and "Subdivision" twice.
            values << parts;
            for (qsizetype n = 0; n < parts.size(); ++n)
                names << written(kSubdivision);
        }
        // Value and name are left out together; any other empty field keeps its column.
        if (j.key == QLatin1String("codeLieu") && fields.value(i).isEmpty())
            continue;
        values << fields.value(i);
        names << j.written;
    }
    return { values.join(QLatin1Char(',')), names.join(QLatin1String(", ")) };
}

} // namespace KLGedcomPlaceForm
