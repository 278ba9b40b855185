/*
 * Turns a place into the texts of the edit dialog and decides, from plain values alone, how a
 * field is rewritten and how a validation ends. Everything that runs over the fields relies on one
 * order: the list of fieldValues, the keys of keyOfTag and enum Tag must change together. The
 * results model at the end keeps its own copy of the places found and words each row through
 * resultRowText.
 */
#include "Dictionnaires/Fenetres/KLSaisieLieuRules.h"

#include "Outils/Categories/KLStringCat.h"

namespace KLSaisieLieuRules
{

QString keyOfTag(int tag)
{
    static const QStringList keys { QStringLiteral("Ville"), QStringLiteral("codeLieu"),
        QStringLiteral("Departement"), QStringLiteral("Region"), QStringLiteral("Pays"),
        QStringLiteral("latitude"), QStringLiteral("longitude") };
    // A tag outside 0 to 6 gives a null string, so a caller may test any number.
    return tag >= 0 && tag < keys.size() ? keys.at(tag) : QString();
}

QString coordinateText(double value)
{
    return QString::number(value, 'f', 6);
}

QString mapCoordinateText(const QString &text)
{
    bool ok = false;
    // Single precision shows in the last decimals: "48.8566" becomes 48.856602. An unreadable or
    // empty text gives 0.000000.
    const float value = text.trimmed().toFloat(&ok);
    return coordinateText(ok ? double(value) : 0.0);
}

namespace
{
QString trimmed(const QString &text)
{
    return KLStringCat::stringByTrimmingWhiteSpace(text);
}
} // namespace

QStringList fieldValues(const KLLieu &lieu)
{
    return { trimmed(lieu.ville()), trimmed(lieu.codeLieu()), trimmed(lieu.departement()),
        trimmed(lieu.region()), trimmed(lieu.pays()), coordinateText(lieu.latitude()),
        coordinateText(lieu.longitude()) };
}

bool hasNoText(const KLLieu &lieu)
{
    return (trimmed(lieu.ville()) + trimmed(lieu.departement()) + trimmed(lieu.codeLieu())
        + trimmed(lieu.region()) + trimmed(lieu.pays()))
        .isEmpty();
}

QString resultRowText(const KLLieu &lieu)
{
    if (lieu.ville().isEmpty())
        return QString();
    // The five texts go in with one call, so a "%2" inside a town's name is not taken for a place
    // marker.
    return QStringLiteral("%1, %2, %3, %4, %5")
        .arg(lieu.ville(), lieu.codeLieu(), lieu.departement(), lieu.region(), lieu.pays())
        .toUpper();
}

FieldState writeValue(const QString &fieldText, const QString &placeholder, const QString &value, Mode mode)
{
    FieldState state { fieldText, placeholder, false };
    switch (mode) {
    case Mode::CompletePreview:
        // A field of blanks counts as empty. With "Brest" already in the field nothing changes;
        // with "  " the blanks go, the value shows as placeholder and is flagged for Complete.
        if (trimmed(fieldText).isEmpty() && !value.isEmpty()) {
            state.text.clear();
            state.placeholder = value;
            state.keptForComplete = true;
        }
        break;
    case Mode::ReplacePreview:
        state.text.clear();
        state.placeholder = value;
        break;
    case Mode::Restore:
        // An empty value leaves the field's text alone, so a text typed meanwhile survives.
        if (value.isEmpty())
            state.placeholder.clear();
        else
            state.text = value;
        break;
    case Mode::Apply:
        state.text = value;
        break;
    }
    return state;
}

Outcome outcome(const Validation &v)
{
    if (v.emptyTexts)
        return Outcome::Empty;
    const bool existing = v.codeIdOrigine >= 1;
    // Opened on 12, finding 30 is a duplicate, while finding 12 is the place itself and finding 0
    // means the texts are new. For a new place any find is a duplicate.
    if ((existing && v.found >= 1 && v.found != v.codeIdOrigine) || (!existing && v.found != 0))
        return Outcome::Duplicate;
    // The texts match the stored place here, so only the note, its privacy, the coordinates and
    // the capitals flag can still call for a write.
    if (existing && v.found == v.codeIdOrigine && v.noteUnchanged && v.notePrivacyUnchanged && !v.coordChanged
        && !v.uppercaseByUser)
        return Outcome::Unchanged;
    return Outcome::Save;
}

} // namespace KLSaisieLieuRules

void KLSaisieLieuResultsModel::setResultats(const QList<KLLieu> &resultats)
{
    beginResetModel();
    m_resultats = resultats;
    endResetModel();
}

const KLLieu *KLSaisieLieuResultsModel::resultAt(int row) const
{
    // The pointer leads into the model's own list and holds only until the next setResultats.
    return row >= 0 && row < m_resultats.size() ? &m_resultats.at(row) : nullptr;
}

int KLSaisieLieuResultsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_resultats.size());
}

int KLSaisieLieuResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KLSaisieLieuResultsModel::data(const QModelIndex &index, int role) const
{
    const KLLieu *lieu = index.isValid() ? resultAt(index.row()) : nullptr;
    // The tool tip gives the whole text that a narrow column cuts.
    if (!lieu || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return KLSaisieLieuRules::resultRowText(*lieu);
}
