#pragma once

#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// The tag tables of the GEDCOM import, in their fixed order: a person
// event's type is its tag's position, a union event's 54 plus its position.
namespace KLGedcomTags
{

inline const QStringList &individualEventTags()
{
    static const QStringList tags { "BAPL", "BAPM", "BARM", "BASM", "BIRT", "BLES", "BURI", "CENS", "CHR",
        "CHRA", "CONF", "CONL", "DEAT", "EMIG", "ENDL", "EVEN", "GRAD", "IMMI", "NATU", "ORDN", "PROB",
        "RETI", "SLGC", "OCCU", "ACQU", "DECO", "ALIV", "MILI", "SALE", "TRIP", "RESI", "WILL", "FCOM",
        "TITL", "ADOP", "CREM", "EMPL" };
    return tags;
}

inline const QStringList &unionEventTags()
{
    static const QStringList tags { "DIV", "DIVF", "ENGA", "EVEN", "MARB", "MARC", "MARL", "MARR", "MARS",
        "SLGS", "RESI", "SEPA", "ADOP", "ANUL", "MARRELI", "_OTHU" };
    return tags;
}

// The person attributes that user-defined fields can hold.
inline const QStringList &individualAttributTags()
{
    static const QStringList tags { "CAST", "DSCR", "EDUC", "HEAL", "IDNO", "NAMR", "NATI", "PAGE", "PLAC",
        "PROP", "RELI", "RESI", "SSN" };
    return tags;
}

// The tags GEDCOM defines (5.5, and the lines 5.5.1 adds); any other tag is
// another program's own.
inline bool isGedcomTag(const QString &tag)
{
    static const QSet<QString> tags { "ABBR", "ADDR", "ADR1", "ADR2", "ADOP", "AFN", "AGE", "AGNC", "ALIA",
        "ANCE", "ANCI", "ANUL", "ASSO", "AUTH", "BAPL", "BAPM", "BARM", "BASM", "BIRT", "BLES", "BLOB",
        "BURI", "CALN", "CAST", "CAUS", "CENS", "CHAN", "CHAR", "CHIL", "CHR", "CHRA", "CITY", "CONC", "CONF",
        "CONL", "CONT", "COPR", "CORP", "CREM", "CTRY", "DATA", "DATE", "DEAT", "DESC", "DESI", "DEST", "DIV",
        "DIVF", "DSCR", "EDUC", "EMAIL", "EMIG", "ENDL", "ENGA", "EVEN", "FACT", "FAM", "FAMC", "FAMF",
        "FAMS", "FAX", "FCOM", "FILE", "FONE", "FORM", "GEDC", "GIVN", "GRAD", "HEAD", "HUSB", "IDNO", "IMMI",
        "INDI", "LANG", "LATI", "LONG", "MAP", "MARB", "MARC", "MARL", "MARR", "MARS", "MEDI", "NAME", "NATI",
        "NATU", "NCHI", "NICK", "NMR", "NOTE", "NPFX", "NSFX", "OBJE", "OCCU", "ORDI", "ORDN", "PAGE", "PEDI",
        "PHON", "PLAC", "POST", "PROB", "PROP", "PUBL", "QUAY", "REFN", "RELA", "RELI", "REPO", "RESI",
        "RESN", "RETI", "RFN", "RIN", "ROLE", "ROMN", "SEX", "SLGC", "SLGS", "SOUR", "SPFX", "SSN", "STAE",
        "STAT", "SUBM", "SUBN", "SURN", "TEMP", "TEXT", "TIME", "TITL", "TRLR", "TYPE", "VERS", "WIFE",
        "WILL", "WWW" };
    return tags.contains(tag);
}

// The attributes GEDCOM names that have no field of their own. Each becomes
// an other event of its owner (type 15 of a person, 57 of a union), titled
// with the attribute's name in the user's language, which the export reads
// back as the tag.
inline const QStringList &attributeEventTags()
{
    static const QStringList tags { "CAST", "DSCR", "EDUC", "IDNO", "NATI", "NCHI", "NMR", "PROP", "RELI",
        "SSN" };
    return tags;
}

// The localisation key of the name of an attribute of attributeEventTags().
inline QString attributeTitleKey(const QString &tag)
{
    return QStringLiteral("KLLOC_GEDCOM_ATTRIBUTE_") + tag;
}

// The localisation key of the name of the census, which a family's CENS
// line becomes: the census of persons' events.
inline QString censusTitleKey()
{
    return QStringLiteral("KLLOC_EVENT_TYPE_7_CAP");
}

// The title of the event an attribute line of this tag becomes: the
// attribute's name in the user's language for one GEDCOM names (and for a
// family's census, which has no type of union event), the tag itself for a
// tag of another program's own ("_DCAUSE", "MUGL", "FATH") and for a
// family's RESN, whose value ("locked") the union's private flag cannot
// hold; empty for any other tag of GEDCOM, which is no attribute.
inline QString attributeEventTitle(const QString &tag, bool union_ = false)
{
    if (attributeEventTags().contains(tag))
        return KLStringCat::localizedStringForKey(attributeTitleKey(tag));
    if (union_ && tag == QLatin1String("CENS"))
        return KLStringCat::localizedStringForKey(censusTitleKey());
    if (union_ && tag == QLatin1String("RESN"))
        return tag;
    return isGedcomTag(tag) ? QString() : tag;
}

// Whether a text can stand as a tag on a line: letters, digits and "_".
inline bool isTagText(const QString &text)
{
    if (text.isEmpty() || text.size() > 31)
        return false;
    for (const QChar c : text) {
        if (!(c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// The tags of other programs that the import reads as something else than
// an event titled with the tag, at a person's level or at a family's.
inline bool isReadOtherwise(const QString &tag, bool union_)
{
    static const QSet<QString> persons { "SIGN", "_FIL", "_CLS", "_ULS", "_SEC", "_URL", "_FAX", "_IMG" };
    static const QSet<QString> unions { "_UST", "_FAX", "_IMG" };
    return (union_ ? unions : persons).contains(tag)
        || (union_ ? unionEventTags() : individualEventTags()).contains(tag);
}

// The tag an other event of this title goes out under: the attribute its
// title names in a language of the program, as the import writes it (case
// included: another text is a type of its own, which the import would not
// give back); for a union, the census its title names so, and a family's
// restriction (5.5.1 has RESN under FAM); or the title
// itself when it is a tag of another program's own beginning with "_"
// (`_DCAUSE`). Empty for any other title, which goes out as the TYPE of an
// EVEN.
inline QString attributeTagForTitle(const QString &titre, bool union_ = false)
{
    // The names in every language, read once: the tables do not change
    // while the program runs.
    static const auto names = [](const QString &key, const QString &tag, QHash<QString, QString> &byTitle) {
        for (const QString &language : KLLocalizer::languages()) {
            const QString title = KLLocalizer::textInLanguage(KLLocalizer::tableLocalizable(), key, language);
            if (!title.isEmpty())
                byTitle.insert(title, tag);
        }
    };
    static const QHash<QString, QString> tagsByTitle = [] {
        QHash<QString, QString> byTitle;
        for (const QString &tag : attributeEventTags())
            names(attributeTitleKey(tag), tag, byTitle);
        return byTitle;
    }();
    static const QHash<QString, QString> census = [] {
        QHash<QString, QString> byTitle;
        names(censusTitleKey(), QStringLiteral("CENS"), byTitle);
        return byTitle;
    }();
    if (const auto found = tagsByTitle.constFind(titre); found != tagsByTitle.cend())
        return *found;
    if (union_ && census.contains(titre))
        return QStringLiteral("CENS");
    if (union_ && titre == QLatin1String("RESN"))
        return titre;
    return titre.startsWith(u'_') && titre.size() > 1 && isTagText(titre) && !isReadOtherwise(titre, union_)
        ? titre
        : QString();
}

// The tag an other event of this title goes out under when a person it
// names is its value ("1 FATH @I2@", which an EVEN cannot hold): the title
// itself when it is a tag in capitals that the import reads back as an
// event titled so, at a person's level or a family's (not one of GEDCOM's);
// empty for any other title.
inline QString pointerTagForTitle(const QString &titre, bool union_)
{
    if (QString tag = attributeTagForTitle(titre, union_); !tag.isEmpty())
        return tag;
    if (!isTagText(titre) || !titre.at(0).isLetter() || titre != titre.toUpper() || isGedcomTag(titre)
        || isReadOtherwise(titre, union_))
        return QString();
    return titre;
}

} // namespace KLGedcomTags
