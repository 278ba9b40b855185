#pragma once

#include "Database/Objets DB/KLLieu.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

// What the place edit dialog decides without drawing: the texts of its seven
// fields, the rows of its search results, how a value is written into a field
// (previews in blue placeholders) and how validation ends.
namespace KLSaisieLieuRules
{

// The fields of the dialog by tag, and the key of each in the previews.
enum Tag : int {
    Ville = 0,
    CodeLieu = 1,
    Departement = 2,
    Region = 3,
    Pays = 4,
    Latitude = 5,
    Longitude = 6
};
inline constexpr int kTagCount = 7;
QString keyOfTag(int tag);

// A coordinate as the fields show it: six decimals and a dot.
QString coordinateText(double value);
// A coordinate handed by the map: read in single precision, then written as
// the fields show it.
QString mapCoordinateText(const QString &text);
// The five texts of the place, trimmed, then its two coordinates, by tag.
QStringList fieldValues(const KLLieu &lieu);
// The place's five texts joined, each trimmed: empty for an empty place.
bool hasNoText(const KLLieu &lieu);
// A search result as the results table shows it: its town, place code,
// county, region and country in capitals; empty for a result without town.
QString resultRowText(const KLLieu &lieu);

// How a value goes into a field.
enum class Mode : int {
    // Only into an empty field, and not an empty value: the value shows as
    // the field's placeholder and is kept for Complete.
    CompletePreview = 0,
    // The value shows as the placeholder (none for an empty value).
    ReplacePreview = 1,
    // The field shows the value again; an empty value clears the placeholder.
    Restore = 2,
    // The value becomes the field's text.
    Apply = 3,
};
// The field after writing: its text and placeholder, and whether the value
// is kept for Complete.
struct FieldState {
    QString text;
    QString placeholder;
    bool keptForComplete = false;
};
FieldState writeValue(const QString &fieldText, const QString &placeholder, const QString &value, Mode mode);

// How a validation ends.
enum class Outcome { Empty, Duplicate, Unchanged, Save };
struct Validation {
    // The identifier the dialog was opened with (below 1 for a new place).
    qint64 codeIdOrigine = 0;
    // The place of the file with the same five texts, or 0.
    qint64 found = 0;
    bool emptyTexts = false;
    bool noteUnchanged = false;
    bool notePrivacyUnchanged = false;
    bool coordChanged = false;
    bool uppercaseByUser = false;
};
Outcome outcome(const Validation &v);

} // namespace KLSaisieLieuRules

// The search results of the place edit dialog: one column, one row per place.
class KLSaisieLieuResultsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    const QList<KLLieu> &resultats() const { return m_resultats; }
    void setResultats(const QList<KLLieu> &resultats);
    // The result of the row; null outside the rows.
    const KLLieu *resultAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<KLLieu> m_resultats;
};
