// The GEDCOM import's handlers of names and identity.
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

bool is(const QString &tag, const char *name)
{
    return tag == QLatin1String(name);
}

QString appended(const QString &text, const QString &other)
{
    return KLStringCat::stringByAppendingStringAndSpace(text, other);
}

} // namespace

qint64 KLImportGedcom::codeIDNom(const QString &surname)
{
    const auto cached = m_surnames.constFind(surname);
    if (cached != m_surnames.constEnd())
        return *cached;
    KLNom nom(m_document);
    nom.setNom(
        surname.isEmpty() ? KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM")) : surname);
    const auto found = KLRequeteNoms(m_document).codeIDNom(nom);
    if (!found) {
        check(found.error());
        return 0;
    }
    m_surnames.insert(surname, found.value());
    return found.value();
}

void KLImportGedcom::nomGED(const Lines &block, KLIndividu &fiche)
{
    if (fiche.codeNom() != 0)
        return;
    QString surname;
    QString suffix;
    // Its notes and citations are the person's (traiteIndividu).
    logUnread(block, { "GIVN", "SURN", "NICK", "NSFX", "NPFX", "SPFX", "NOTE", "SOUR" });
    for (const KLGedcomLine &line : block) {
        const QString &tag = line.tag;
        if (is(tag, "NAME")) {
            const QStringList pieces = line.value.split(QLatin1Char('/'));
            if (pieces.size() >= 3) {
                prenomGED(pieces.at(0), fiche);
                surname = pieces.at(1);
                suffix = pieces.at(2).trimmed();
            }
        } else if (is(tag, "GIVN")) {
            prenomGED(line.value, fiche);
        } else if (is(tag, "SURN")) {
            if (surname.isEmpty())
                surname = line.value;
        } else if (is(tag, "NICK")) {
            fiche.setSurnom(appended(fiche.surnom(), line.value));
        } else if (is(tag, "NSFX")) {
            suffix = line.value;
        } else if (is(tag, "NPFX")) {
            fiche.setPrefixe(line.value);
        } else if (is(tag, "SPFX")) {
            // The particle stays part of the surname given between slashes;
            // given apart, it has no field.
            logLine(line, "KLLOC_GEDCOM_LOG_SPFX_DROPPED", line.value);
        }
    }
    fiche.setSuffixe(appended(fiche.suffixe(), suffix));
    fiche.setCodeNom(codeIDNom(surname));
}

void KLImportGedcom::prenomGED(const QString &prenoms, KLIndividu &fiche)
{
    const qsizetype first = prenoms.indexOf(QLatin1Char('"'));
    const qsizetype last = prenoms.lastIndexOf(QLatin1Char('"'));
    if (m_quoteMode == 1 || first < 0 || first == last) {
        fiche.setPrenoms(prenoms);
        return;
    }
    fiche.setSurnom(prenoms.mid(first + 1, last - first - 1));
    fiche.setPrenoms(prenoms.left(first) + QLatin1Char(' ') + prenoms.mid(last + 1));
}

void KLImportGedcom::sexeGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "SEX" });
    for (const KLGedcomLine &line : block) {
        if (!is(line.tag, "SEX"))
            continue;
        const QString value = line.value.trimmed().toUpper();
        fiche.setSexe(value == QLatin1String("F") ? KLIndividu::kSexeFeminin
                : value == QLatin1String("M")     ? KLIndividu::kSexeMasculin
                                                  : KLIndividu::kSexeIndetermine);
    }
}

void KLImportGedcom::aliaGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "ALIA" });
    for (const KLGedcomLine &line : block) {
        if (is(line.tag, "ALIA"))
            fiche.setSurnom(appended(fiche.surnom(), line.value));
    }
}

void KLImportGedcom::occuGED(const Lines &block, KLIndividu &fiche)
{
    // Its date and place make no event.
    logUnread(block, { "OCCU" });
    for (qsizetype k = 0; k < block.size(); ++k) {
        if (is(block.at(k).tag, "OCCU"))
            fiche.setProfession(appended(fiche.profession(), KLGedcomRecords::valueAt(block, k)));
    }
}

void KLImportGedcom::titleGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "TITL" });
    for (qsizetype k = 0; k < block.size(); ++k) {
        if (is(block.at(k).tag, "TITL"))
            fiche.setTitre(KLGedcomRecords::valueAt(block, k));
    }
}

void KLImportGedcom::refnGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "REFN" });
    for (const KLGedcomLine &line : block) {
        if (!is(line.tag, "REFN"))
            continue;
        if (line.value == QLatin1String("1") || line.value == QLatin1String("B1"))
            m_idNum1Sosa = fiche.codeID();
        else
            fiche.setNumero(line.value);
    }
}

void KLImportGedcom::signGED(const Lines &block, KLIndividu &fiche)
{
    logUnread(block, { "SIGN" });
    for (const KLGedcomLine &line : block) {
        if (!is(line.tag, "SIGN"))
            continue;
        if (line.value == QLatin1String("YES"))
            fiche.setSignature(1);
        else if (line.value == QLatin1String("NO"))
            fiche.setSignature(2);
    }
}
