// The GEDCOM import's reading of a child's families: how the child belongs
// to each (PEDI, "_FREL" and "_MREL" under its FAMC lines, its ADOP events),
// the filiation of the family it is given, and what becomes of the others.
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLNote.h"
#include "MainDocument/MyDocument.h"

namespace
{

constexpr int kAdoptedChild = 5;

// The person-link kind of a pedigree, from the parent to the child; 0 when
// the model has none (foster, step, sealing and any other text). A family
// link without pedigree is a birth link.
int parentLinkKind(const QString &pedigree)
{
    const QString text = pedigree.trimmed().toLower();
    if (text.isEmpty() || text == QLatin1String("birth") || text == QLatin1String("natural")
        || text == QLatin1String("biological"))
        return 17;
    if (text == QLatin1String("adopted") || text == QLatin1String("adoptive"))
        return 16;
    if (text == QLatin1String("guardian") || text == QLatin1String("legal guardian"))
        return 14;
    return 0;
}

bool isParentLine(const QStringView line)
{
    return line.startsWith(u"0 ") || line.startsWith(u"1 ");
}

} // namespace

void KLImportGedcom::readPedigree(qint64 child, qint32 famcLine, qint64 union_)
{
    const qint32 count = m_lines.count();
    QString pedi;
    QString frel;
    QString mrel;
    for (qint32 j = famcLine + 1; j < count && !isParentLine(m_lines.line(j)); ++j) {
        if (!m_lines.line(j).startsWith(u"2 "))
            continue;
        const KLGedcomLine line = m_lines.decode(j);
        if (line.level != 2)
            continue;
        if (line.tag == QLatin1String("PEDI"))
            pedi = line.value.trimmed();
        else if (line.tag == QLatin1String("_FREL"))
            frel = line.value.trimmed();
        else if (line.tag == QLatin1String("_MREL"))
            mrel = line.value.trimmed();
    }
    // A link without a word is a birth link, which needs no entry.
    if (pedi.isEmpty() && frel.isEmpty() && mrel.isEmpty())
        return;
    // A side's own word wins over the pedigree of both; an adoption read
    // from an ADOP event stays.
    Pedigree &pedigree = m_pedigrees[{ child, union_ }];
    if (pedigree.father.isEmpty())
        pedigree.father = frel.isEmpty() ? pedi : frel;
    if (pedigree.mother.isEmpty())
        pedigree.mother = mrel.isEmpty() ? pedi : mrel;
}

void KLImportGedcom::readAdoptions(qint64 child, qint32 from, qint32 to)
{
    // 1 ADOP / 2 FAMC @F1@ / 3 ADOP HUSB|WIFE|BOTH: the adoptive family, and
    // which of its parents adopted.
    for (qint32 i = from; i < to; ++i) {
        if (!m_lines.line(i).startsWith(u"1 ADOP"))
            continue;
        for (qint32 j = i + 1; j < to && !isParentLine(m_lines.line(j)); ++j) {
            if (!m_lines.line(j).startsWith(u"2 FAMC"))
                continue;
            const KLGedcomLine famc = m_lines.decode(j);
            const qint64 union_ = m_records.idFor(famc.value, KLGedcomKind::Family, 0, nullptr);
            if (famc.level != 2 || union_ == 0)
                continue;
            QString who;
            for (qint32 k = j + 1; k < to && m_lines.line(k).startsWith(u"3 "); ++k) {
                const KLGedcomLine line = m_lines.decode(k);
                if (line.tag == QLatin1String("ADOP"))
                    who = line.value.trimmed().toUpper();
            }
            Pedigree &pedigree = m_pedigrees[{ child, union_ }];
            if (who != QLatin1String("WIFE"))
                pedigree.father = QStringLiteral("adopted");
            if (who != QLatin1String("HUSB"))
                pedigree.mother = QStringLiteral("adopted");
        }
    }
}

QString KLImportGedcom::personName(qint64 codeID)
{
    const qint32 line = m_individualLines.value(codeID, -1);
    if (line < 0)
        return {};
    const KLGedcomRecordLines record = m_records.record(line, nullptr);
    for (qsizetype k = 1; k < record.size(); ++k) {
        if (record.at(k).level == 1 && record.at(k).tag == QLatin1String("NAME"))
            // "Mark /Lowe/" and "Mark/Lowe/" alike: "Mark Lowe".
            return QString(record.at(k).value).replace(QLatin1Char('/'), QLatin1Char(' ')).simplified();
    }
    return {};
}

void KLImportGedcom::childFamilies(
    KLIndividu &fiche, KLNote &note, QList<std::pair<qint64, int>> &parentLinks, bool filiationGiven)
{
    const qint64 child = fiche.codeID();
    const auto links = m_linksOfChild.constFind(child);
    if (links == m_linksOfChild.cend())
        return;
    const qint64 given = m_presetLinks.unions.value(child);
    QSet<qint64> seen;
    for (const ChildLink &link : *links) {
        if (seen.contains(link.union_))
            continue;
        seen.insert(link.union_);
        const Pedigree pedigree = m_pedigrees.value({ child, link.union_ });
        const bool isGiven = given != 0 && link.union_ == given;
        // The parents whose link has no kind of its own, by pedigree text.
        QList<std::pair<QString, QStringList>> unkinded;
        const std::pair<qint64, const QString *> sides[] { { link.father, &pedigree.father },
            { link.mother, &pedigree.mother } };
        for (const auto &[parent, text] : sides) {
            if (parent == 0 || parent == child)
                continue;
            const int kind = parentLinkKind(*text);
            if (isGiven && kind == 16 && !filiationGiven)
                fiche.setFiliation(kAdoptedChild);
            // The given family's parents are the child's own: only a kind
            // the filiation cannot say goes to the note.
            const bool kept = isGiven ? kind == 16 || kind == 17 : kind != 0;
            if (kept) {
                if (!isGiven)
                    parentLinks << std::pair { parent, kind };
                continue;
            }
            const auto &said = *text;
            auto group = std::find_if(
                unkinded.begin(), unkinded.end(), [&said](const auto &entry) { return entry.first == said; });
            if (group == unkinded.end())
                group = unkinded.insert(unkinded.end(), { *text, {} });
            group->second << personName(parent);
        }
        for (const auto &[text, names] : std::as_const(unkinded)) {
            // "FAMC: foster, Mark Lowe, Eva Lowe": the other programs' way of
            // keeping what has no field, under a line naming the tag.
            QStringList parts { text };
            parts << names;
            parts.removeAll(QString());
            appendKept({ QStringLiteral("FAMC: ") + parts.join(QStringLiteral(", ")) }, note);
            m_report.log << KLGedcomLogEntry { m_lines.fileLine(m_individualLines.value(child)),
                QStringLiteral("KLLOC_GEDCOM_LOG_FAMC_IN_NOTE"), text };
        }
    }
}

void KLImportGedcom::saveParentLinks(qint64 child, const QList<std::pair<qint64, int>> &parentLinks)
{
    for (const auto &[parent, kind] : parentLinks) {
        if (failed())
            return;
        insertPersonLink(parent, child, kind, {}, {});
    }
}
