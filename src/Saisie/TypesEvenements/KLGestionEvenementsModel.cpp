/*
 * Turns the vocabulary of one kind of event into a flat list of heading and entry rows, and
 * applies the check box rules to that list in memory. A call to build comes first, since it
 * replaces the rows that the other methods address by index. Clicks go through toggleShowInList,
 * which keeps a type row consistent with its variants and marks the entries it switches as
 * modified. saveModified then writes the marked entries and drops the document's cached
 * vocabulary, so that the next build reads the new flags.
 */
#include "Saisie/TypesEvenements/KLGestionEvenementsModel.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"

namespace
{

KLGestionEvenementsModel::Row headingRow(const char *key)
{
    KLGestionEvenementsModel::Row row;
    row.isHeading = true;
    row.heading = KLStringCat::localizedStringForKey(QLatin1String(key));
    return row;
}

KLGestionEvenementsModel::Row entryRow(KLEventCoupleTypeSurcharge entry, bool typeRow)
{
    entry.setRootElement(typeRow);
    // The mark starts cleared because modifiedEntries saves whatever carries it; a mark brought in
    // from the vocabulary would be written without any click.
    entry.setModified(false);
    KLGestionEvenementsModel::Row row;
    row.entry = entry;
    return row;
}

} // namespace

void KLGestionEvenementsModel::build(KLEventTypesVocabulary &vocabulary, bool indiKind)
{
    m_indiKind = indiKind;
    m_rows.clear();
    const KLEventTypesVocabulary::Lists &lists = vocabulary.lists(indiKind, false);
    // This heading is added even when there are no major types, unlike the one for the minor
    // types.
    m_rows << headingRow("KL_LOC_EVENEMENTS_MAJEURS");
    for (const KLEventTypeGroup &group : lists.major) {
        if (group.entries.isEmpty())
            continue;
        // The type row is a copy of the first entry without its label, and is shown whatever the
        // stored flag says. An unlabelled entry gets no variant row here, because the type row
        // already stands for it.
        KLEventCoupleTypeSurcharge head = group.entries.first();
        head.setSurcharge(QString());
        head.setShowInList(true);
        m_rows << entryRow(head, true);
        for (const KLEventCoupleTypeSurcharge &entry : group.entries)
            if (!entry.surcharge().isEmpty())
                m_rows << entryRow(entry, false);
    }
    if (lists.used.isEmpty())
        return;
    m_rows << headingRow("KL_LOC_EVENEMENTS_MINEURS_USED");
    for (const KLEventTypeGroup &group : lists.used) {
        if (group.entries.isEmpty())
            continue;
        const KLEventCoupleTypeSurcharge &first = group.entries.first();
        KLEventCoupleTypeSurcharge head = first;
        head.setSurcharge(QString());
        // The type row counts as shown as soon as one entry of the group is shown. With a hidden
        // unlabelled entry and one shown label, shown goes from false to true.
        bool shown = first.showInList();
        const bool variants = group.entries.size() > 1 || !first.surcharge().isEmpty();
        if (variants)
            for (const KLEventCoupleTypeSurcharge &entry : group.entries)
                shown = shown || entry.showInList();
        head.setShowInList(shown);
        m_rows << entryRow(head, true);
        // Here the unlabelled entry does get its own variant row beside the labelled ones, so a
        // group of one unlabelled entry and two labels gives four rows. A lone unlabelled entry
        // gives the type row only.
        if (variants)
            for (const KLEventCoupleTypeSurcharge &entry : group.entries)
                m_rows << entryRow(entry, false);
    }
}

bool KLGestionEvenementsModel::isGroupRow(int row) const
{
    return row >= 0 && row < rowCount() && m_rows[row].isHeading;
}

QString KLGestionEvenementsModel::intitule(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Row &r = m_rows[row];
    if (r.isHeading)
        return r.heading;
    const QString typeName = KLEvenement::strTypeEvenement(r.entry.eventType(), true);
    if (r.entry.rootElement())
        return typeName;
    // The leading tab sets variants apart from their type row, so the text is for display and not
    // for comparing labels.
    return QLatin1Char('\t') + (r.entry.surcharge().isEmpty() ? typeName : r.entry.surcharge());
}

bool KLGestionEvenementsModel::showInList(int row) const
{
    return isEntry(row) && m_rows[row].entry.showInList();
}

bool KLGestionEvenementsModel::isCheckBoxEnabled(int row) const
{
    if (!isEntry(row))
        return false;
    const KLEventCoupleTypeSurcharge &entry = m_rows[row].entry;
    return !(KLEvenement::isMajorEventType(entry.eventType()) && entry.surcharge().isEmpty());
}

bool KLGestionEvenementsModel::canEditLabel(int row) const
{
    return isEntry(row) && !m_rows[row].entry.surcharge().isEmpty();
}

void KLGestionEvenementsModel::toggleShowInList(int row)
{
    if (!isEntry(row))
        return;
    KLEventCoupleTypeSurcharge &r = m_rows[row].entry;
    const qint64 type = r.eventType();
    auto flip = [](KLEventCoupleTypeSurcharge &entry) {
        entry.setShowInList(!entry.showInList());
        entry.setModified(true);
    };
    // Rows of a major type are independent: a click switches that row and no other.
    if (KLEvenement::isMajorEventType(type)) {
        flip(r);
        return;
    }
    const QList<int> same = rowIndexesForEventType(type);
    auto typeRow = [&]() -> KLEventCoupleTypeSurcharge * {
        for (const int i : same)
            if (m_rows[i].entry.rootElement())
                return &m_rows[i].entry;
        return nullptr;
    };
    if (r.surcharge().isEmpty()) {
        // A click on the type row, or on the unlabelled variant while it is shown, gives all rows
        // of the type the opposite of the clicked row's flag. Hiding the unlabelled variant
        // therefore hides the labelled ones too, while showing it again affects only itself and
        // the type row.
        if (r.rootElement() || r.showInList()) {
            const bool value = !r.showInList();
            for (const int i : same) {
                m_rows[i].entry.setShowInList(value);
                m_rows[i].entry.setModified(true);
            }
        } else {
            r.setShowInList(true);
            r.setModified(true);
            if (KLEventCoupleTypeSurcharge *head = typeRow())
                head->setShowInList(true);
        }
        return;
    }
    flip(r);
    // A shown label brings the unlabelled rows of its type with it. A hidden one leaves the type
    // row shown only if another variant still is, which is why the flip has to come before this
    // test.
    if (r.showInList()) {
        for (const int i : same)
            if (m_rows[i].entry.surcharge().isEmpty())
                m_rows[i].entry.setShowInList(true);
    } else if (KLEventCoupleTypeSurcharge *head = typeRow()) {
        head->setShowInList(showOneEventTypeAtLeastAtIndexes(same));
    }
}

QList<int> KLGestionEvenementsModel::rowIndexesForEventType(qint64 type) const
{
    QList<int> rows;
    for (int i = 0; i < rowCount(); ++i)
        if (isEntry(i) && m_rows[i].entry.eventType() == type)
            rows << i;
    return rows;
}

bool KLGestionEvenementsModel::showOneEventTypeAtLeastAtIndexes(const QList<int> &rows) const
{
    for (const int i : rows)
        if (isEntry(i) && !m_rows[i].entry.rootElement() && m_rows[i].entry.showInList())
            return true;
    return false;
}

int KLGestionEvenementsModel::rowForEntry(qint64 type, const QString &label) const
{
    // Both sides are folded, so case, accents and outer spaces of the given label do not matter.
    // An empty label finds the type row, which precedes its variants.
    const QString folded = KLStringCat::upperCaseNoDiacritic(label.trimmed());
    for (int i = 0; i < rowCount(); ++i)
        if (isEntry(i) && m_rows[i].entry.eventType() == type
            && KLStringCat::upperCaseNoDiacritic(m_rows[i].entry.surcharge()) == folded)
            return i;
    return -1;
}

QList<KLEventCoupleTypeSurcharge> KLGestionEvenementsModel::modifiedEntries() const
{
    QList<KLEventCoupleTypeSurcharge> entries;
    // An entry switched twice is back at its first value but keeps its mark, so it is still
    // written.
    for (const Row &row : m_rows)
        if (!row.isHeading && row.entry.modified())
            entries << row.entry;
    return entries;
}

KLResult<void> KLGestionEvenementsModel::saveModified(MyDocument *document) const
{
    const QList<KLEventCoupleTypeSurcharge> entries = modifiedEntries();
    if (entries.isEmpty() || !document)
        return {};
    KLResult<void> saved = KLRequeteEvenements(document).saveShowListForEventsInArray(entries);
    // The cache is dropped whether or not the save succeeded, because this write sends no
    // notification that would do it.
    KLEventTypesVocabulary::forDocument(document).invalidate();
    return saved;
}
