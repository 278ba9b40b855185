/*
 * Generates GEDCOM text that depends only on the number of persons and the kind, keeps it in a
 * cache, and times runs of Gramps. cachedFile calls generate when the cache has no such file;
 * generate has a Writer plan the people and unions, then write the records. The rich kind is then
 * turned into ANSEL by toAnsel and decoded again as a check. The draws come from one random
 * generator, so adding, removing or moving a draw changes the text that follows it.
 */
#include "support/KLBenchGedcom.h"

#include "support/KLBenchEnvironment.h"
#include "support/KLBenchNames.h"
#include "support/KLBenchRandom.h"
#include "support/KLBenchRunner.h"

#include "Imports-Exports/Imports/GEDCOM/KLGedcomDecoder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <iterator>
#include <vector>

namespace
{

using namespace KLBenchNames;

// These counts serve both the loops that write the records and the draws that point to them, so a
// link finds its record. Identifiers start at 1, hence the + 1 at each link.
constexpr int kSources = 300;
constexpr int kSharedNotes = 500;
constexpr int kPlaces = 2500;
constexpr int kMediaRecords = 400;

const char *const kMonths[]
    = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };

// People and unions refer to each other by index in the Writer's vectors; the written identifier
// is the index plus one, so person 0 is @I1@.
struct Person {
    bool male = false;
    int surname = 0;
    int birthYear = 0;
    int parents = -1; // the union that lists the person as a child
    std::vector<int> unions;
};

// plan() sets both spouses before it stores a union, so the -1 defaults never reach the text.
struct Family {
    int husband = -1;
    int wife = -1;
    int year = 0;
    std::vector<int> children;
};

// Good for one run(): a second would plan and append on top of the first. summary() has its
// figures only after run().
class Writer
{
public:
    // The kind is not part of the seed, and plan() does not look at it, so both kinds of one size
    // describe the same people and unions.
    Writer(int persons, KLBenchGedcom::Kind kind)
        : m_random(0x6765646375ull + std::uint64_t(persons))
        , m_persons(persons)
        , m_rich(kind == KLBenchGedcom::Kind::AnselRich)
    {
    }

    QByteArray run()
    {
        // Comes first because the records point both ways: a person names unions and a union names
        // persons, whichever is written earlier.
        plan();
        // An estimate of 420 bytes a person, 42 MB for 100,000, that spares regrowing the buffer;
        // a longer text still fits.
        m_out.reserve(qsizetype(m_persons) * 420);
        line("0 HEAD");
        line("1 SOUR BENCHGEN");
        line("2 NAME Kinloom benchmark generator");
        line("2 VERS 1");
        line("1 GEDC");
        line("2 VERS 5.5");
        line("2 FORM LINEAGE-LINKED");
        // Announces the final encoding. The text built here is UTF-8 for both kinds, and
        // generate() converts the rich one afterwards.
        line(m_rich ? "1 CHAR ANSEL" : "1 CHAR UTF-8");
        for (int n = 0; n < kSharedNotes; ++n) {
            line(QStringLiteral("0 @N%1@ NOTE %2").arg(n + 1).arg(sentence(m_random)));
            line(QStringLiteral("1 CONT %1").arg(sentence(m_random)));
        }
        for (int s = 0; s < kSources; ++s) {
            const Source source = KLBenchNames::source(s);
            line(QStringLiteral("0 @S%1@ SOUR").arg(s + 1));
            line(QStringLiteral("1 TITL ") + source.title);
            if (!source.author.isEmpty())
                line(QStringLiteral("1 AUTH ") + source.author);
            if (!source.cote.isEmpty())
                line(QStringLiteral("1 CALN ") + source.cote);
        }
        if (m_rich) {
            for (int m = 0; m < kMediaRecords; ++m) {
                line(QStringLiteral("0 @M%1@ OBJE").arg(m + 1));
                line(QStringLiteral("1 FILE media/archives/acte-%1.jpg").arg(m + 1));
                line("2 FORM jpg");
                line(QStringLiteral("2 TITL ") + sentence(m_random));
            }
        }
        for (int i = 0; i < m_persons; ++i)
            person(i);
        for (size_t f = 0; f < m_families.size(); ++f)
            family(int(f));
        line("0 TRLR");
        return m_out;
    }

    QString summary() const
    {
        return QStringLiteral("%1 persons, %2 unions, %3 events%4")
            .arg(m_persons)
            .arg(m_families.size())
            .arg(m_events)
            .arg(m_rich ? QStringLiteral(", %1 media, %2 witnesses, %3 citations of persons and unions")
                              .arg(m_media)
                              .arg(m_witnesses)
                              .arg(m_ownCitations)
                        : QString());
    }

private:
    // Who is whom: each person after the first ones is, most often, the
    // child of a union made earlier of two earlier persons.
    void plan()
    {
        m_people.resize(size_t(m_persons));
        std::vector<int> singleMen, singleWomen;
        for (int i = 0; i < m_persons; ++i) {
            Person &p = m_people[size_t(i)];
            p.male = m_random.chance(0.51);
            // The first 600 persons have no parents. Later ones have them with a chance of 85%,
            // always from a union already stored, so nobody can be their own ancestor.
            if (i >= 600 && !m_families.empty() && m_random.chance(0.85)) {
                // A union among the recent ones, so that generations follow.
                const int recent = std::min<int>(int(m_families.size()), 4000);
                // With 10,000 unions, recent is 4000 and f runs from 9999 down to 6000. With fewer
                // than 4000 unions, each of them can be drawn.
                const int f = int(m_families.size()) - 1 - m_random.below(recent);
                Family &family = m_families[size_t(f)];
                family.children.push_back(i);
                p.parents = f;
                p.surname = m_people[size_t(family.husband)].surname;
                p.birthYear = family.year + m_random.between(1, 20);
            } else {
                p.surname = m_random.skewed(surnameCount(m_persons));
                p.birthYear = m_random.between(1600, 1750);
            }
            (p.male ? singleMen : singleWomen).push_back(i);
            // About one union for three persons, of persons born earlier.
            if (i % 3 == 2 && singleMen.size() > 8 && singleWomen.size() > 8) {
                // Takes one of the last 60 or fewer of the pool: of 100 entries, one at 40 to 99.
                // Spouses are thus recent persons, and the erase moves few entries. Nobody returns
                // to a pool, so a person has one union at most.
                const auto take = [this](std::vector<int> &pool) {
                    const size_t at
                        = pool.size() - 1 - size_t(m_random.below(std::min<int>(int(pool.size()) - 1, 60)));
                    const int who = pool[at];
                    pool.erase(pool.begin() + qsizetype(at));
                    return who;
                };
                Family family;
                family.husband = take(singleMen);
                family.wife = take(singleWomen);
                // Counted from the younger spouse: births in 1700 and 1710 with a draw of 20 give
                // 1730, and children born from 1731 to 1750.
                family.year = std::max(m_people[size_t(family.husband)].birthYear,
                                  m_people[size_t(family.wife)].birthYear)
                    + m_random.between(18, 30);
                // The size before the push_back is the index the new union is about to get.
                m_people[size_t(family.husband)].unions.push_back(int(m_families.size()));
                m_people[size_t(family.wife)].unions.push_back(int(m_families.size()));
                m_families.push_back(family);
            }
        }
    }

    // Appends the bytes as they are, so a literal passed here has to be valid UTF-8 already; the
    // other overload encodes its text.
    void line(const char *text)
    {
        m_out.append(text);
        m_out.append("\r\n");
    }
    void line(const QString &text)
    {
        m_out.append(text.toUtf8());
        m_out.append("\r\n");
    }

    QString date(int year)
    {
        // Of 20 equal draws, three give an approximate, a "before" and a year-only date; the other
        // 17 give a full date.
        const int kind = m_random.below(20);
        if (kind == 0)
            return QStringLiteral("ABT %1").arg(year);
        if (kind == 1)
            return QStringLiteral("BEF %1").arg(year);
        if (kind == 2)
            return QString::number(year);
        return QStringLiteral("%1 %2 %3")
            .arg(m_random.between(1, 28))
            .arg(QLatin1String(kMonths[m_random.below(12)]))
            .arg(year);
    }

    QString placeText()
    {
        const Place p = KLBenchNames::place(m_random.skewed(kPlaces));
        // An empty field still leaves its separator, so the five parts keep their positions.
        return QStringList { p.town, p.code, p.department, p.region, p.country }.join(QStringLiteral(", "));
    }

    // Each detail has its own chance, so an event may come out as a bare tag; it is counted all
    // the same. The level 2 lines belong to the level 1 tag above them, so nothing of level 1 may
    // be written in between.
    void event(const char *tag, int year, double placeChance, double sourceChance, double witnessChance = 0)
    {
        ++m_events;
        line(QStringLiteral("1 ") + QLatin1String(tag));
        if (m_random.chance(0.9))
            line(QStringLiteral("2 DATE ") + date(year));
        if (m_random.chance(placeChance))
            line(QStringLiteral("2 PLAC ") + placeText());
        if (m_random.chance(sourceChance)) {
            line(QStringLiteral("2 SOUR @S%1@").arg(m_random.skewed(kSources) + 1));
            line(QStringLiteral("3 PAGE f. %1").arg(m_random.between(1, 400)));
        }
        if (m_random.chance(0.03))
            line(QStringLiteral("2 NOTE ") + sentence(m_random));
        // m_rich is tested first, so the plain kind spends no draw on witnesses.
        if (m_rich && m_random.chance(witnessChance)) {
            const int count = m_random.between(1, 2);
            for (int w = 0; w < count; ++w) {
                ++m_witnesses;
                line(QStringLiteral("2 ASSO @I%1@").arg(m_random.below(m_persons) + 1));
                line("3 RELA Witness");
            }
        }
    }

    // What the rich kind adds to a person or a family: its own citation,
    // a media file of its own and a link to a media record.
    void attachments(double citationChance, double fileChance, double recordChance, const QString &id)
    {
        // Returns before any draw, so the chances passed here have no effect on the plain text.
        if (!m_rich)
            return;
        if (m_random.chance(citationChance)) {
            ++m_ownCitations;
            line(QStringLiteral("1 SOUR @S%1@").arg(m_random.skewed(kSources) + 1));
            line(QStringLiteral("2 PAGE p. %1").arg(m_random.between(1, 900)));
            if (m_random.chance(0.3))
                line(QStringLiteral("2 QUAY %1").arg(m_random.below(4)));
        }
        if (m_random.chance(fileChance)) {
            // m_media counts uses, a file of one's own or a link to a shared record, and not the
            // media records that run() writes.
            ++m_media;
            line("1 OBJE");
            line("2 FORM jpg");
            // The identifier makes the name unique: person I12 gets media/photos/I12.jpg, and the
            // "F" of unions keeps them apart.
            line(QStringLiteral("2 FILE media/photos/%1.jpg").arg(id));
            line(QStringLiteral("2 TITL ") + sentence(m_random));
        }
        if (m_random.chance(recordChance)) {
            ++m_media;
            line(QStringLiteral("1 OBJE @M%1@").arg(m_random.below(kMediaRecords) + 1));
        }
    }

    void person(int i)
    {
        const Person &p = m_people[size_t(i)];
        line(QStringLiteral("0 @I%1@ INDI").arg(i + 1));
        QStringList names;
        // Half the persons have one first name, the others two or three. They are drawn
        // independently, so a name can come twice.
        const int count = m_random.chance(0.5) ? 1 : m_random.between(2, 3);
        for (int n = 0; n < count; ++n) {
            const QString name = p.male ? maleName(m_random.skewed(maleNameCount()))
                                        : femaleName(m_random.skewed(femaleNameCount()));
            names << name;
        }
        // The count is tested first because names[1] exists only from two names on.
        if (count > 1 && m_random.chance(0.2))
            names[1] = QLatin1Char('"') + names[1] + QLatin1Char('"');
        line(
            QStringLiteral("1 NAME %1 /%2/").arg(names.join(QLatin1Char(' ')), surname(p.surname).written()));
        line(p.male ? "1 SEX M" : "1 SEX F");
        if (m_random.chance(0.4))
            line(QStringLiteral("1 OCCU ") + profession(m_random.skewed(professionCount())));
        event("BIRT", p.birthYear, 0.85, 0.3, 0.1);
        if (m_random.chance(0.3))
            event("BAPM", p.birthYear, 0.8, 0.2, 0.4);
        if (p.birthYear < 1930 && m_random.chance(0.6)) {
            // Death falls in the year of birth at the earliest and 90 years later at the latest. A
            // burial is written only with a death, in the same year.
            const int death = p.birthYear + m_random.between(0, 90);
            event("DEAT", death, 0.8, 0.25);
            if (m_random.chance(0.3))
                event("BURI", death, 0.7, 0.0);
        }
        if (m_random.chance(0.1)) {
            line(QStringLiteral("1 NOTE ") + sentence(m_random));
            line(QStringLiteral("2 CONT ") + sentence(m_random));
            // The second space is part of the value: CONC joins its text directly to the line
            // before, and without it two words would run together.
            line(QStringLiteral("2 CONC  ") + sentence(m_random));
        } else if (m_random.chance(0.02)) {
            // Reached only without a note of one's own, so about 1.8% of persons (2% of the
            // remaining 90%) link to a shared note.
            line(QStringLiteral("1 NOTE @N%1@").arg(m_random.below(kSharedNotes) + 1));
        }
        attachments(0.25, 0.1, 0.05, QStringLiteral("I%1").arg(i + 1));
        if (m_rich && m_random.chance(0.05)) {
            ++m_witnesses;
            line(QStringLiteral("1 ASSO @I%1@").arg(m_random.below(m_persons) + 1));
            line("2 RELA Godfather");
        }
        // These links mirror the CHIL, HUSB and WIFE lines of family(). Both sides come from what
        // plan() stored, so they agree.
        if (p.parents >= 0)
            line(QStringLiteral("1 FAMC @F%1@").arg(p.parents + 1));
        for (const int f : p.unions)
            line(QStringLiteral("1 FAMS @F%1@").arg(f + 1));
    }

    void family(int f)
    {
        const Family &family = m_families[size_t(f)];
        line(QStringLiteral("0 @F%1@ FAM").arg(f + 1));
        line(QStringLiteral("1 HUSB @I%1@").arg(family.husband + 1));
        line(QStringLiteral("1 WIFE @I%1@").arg(family.wife + 1));
        // One union in five has no marriage event, only its members.
        if (m_random.chance(0.8))
            event("MARR", family.year, 0.85, 0.3, 0.5);
        for (const int child : family.children)
            line(QStringLiteral("1 CHIL @I%1@").arg(child + 1));
        attachments(0.3, 0.03, 0.02, QStringLiteral("F%1").arg(f + 1));
    }

    KLBenchRandom m_random;
    int m_persons;
    bool m_rich;
    qint64 m_media = 0;
    qint64 m_witnesses = 0;
    qint64 m_ownCitations = 0;
    std::vector<Person> m_people;
    std::vector<Family> m_families;
    qint64 m_events = 0;
    QByteArray m_out;
};

// The version is part of the name, so raising it when the generated text changes leaves the old
// cached files unused.
QString fileName(int persons, KLBenchGedcom::Kind kind)
{
    return QStringLiteral("gedcom-%1%2-g%3.ged")
        .arg(kind == KLBenchGedcom::Kind::AnselRich ? QStringLiteral("ansel-rich-") : QString())
        .arg(persons)
        .arg(KLBenchGedcom::kGeneratorVersion);
}

// ANSEL's spacing characters beyond ASCII and its combining marks (written
// before their base letter), with the GEDCOM additions.
struct AnselByte {
    char16_t unicode;
    unsigned char byte;
};
constexpr AnselByte kAnselSpacing[] = { { u'\u0141', 0xA1 }, { u'\u00D8', 0xA2 }, { u'\u0110', 0xA3 },
    { u'\u00DE', 0xA4 }, { u'\u00C6', 0xA5 }, { u'\u0152', 0xA6 }, { u'\u00B7', 0xA8 }, { u'\u00AE', 0xAA },
    { u'\u00B1', 0xAB }, { u'\u0142', 0xB1 }, { u'\u00F8', 0xB2 }, { u'\u0111', 0xB3 }, { u'\u00FE', 0xB4 },
    { u'\u00E6', 0xB5 }, { u'\u0153', 0xB6 }, { u'\u0131', 0xB8 }, { u'\u00A3', 0xB9 }, { u'\u00B0', 0xC0 },
    { u'\u00A9', 0xC3 }, { u'\u00BF', 0xC5 }, { u'\u00A1', 0xC6 }, { u'\u00DF', 0xCF } };
constexpr AnselByte kAnselMarks[] = { { u'\u0309', 0xE0 }, { u'\u0300', 0xE1 }, { u'\u0301', 0xE2 },
    { u'\u0302', 0xE3 }, { u'\u0303', 0xE4 }, { u'\u0304', 0xE5 }, { u'\u0306', 0xE6 }, { u'\u0307', 0xE7 },
    { u'\u0308', 0xE8 }, { u'\u030C', 0xE9 }, { u'\u030A', 0xEA }, { u'\u030B', 0xEE }, { u'\u0327', 0xF0 },
    { u'\u0328', 0xF1 }, { u'\u0323', 0xF2 } };

// Gives the byte as a positive number, so -1 can only mean that the table lacks the character.
int anselByte(const AnselByte *table, size_t size, char16_t c)
{
    for (size_t i = 0; i < size; ++i) {
        if (table[i].unicode == c)
            return table[i].byte;
    }
    return -1;
}

} // namespace

// Expects composed letters: a combining mark standing alone in the text has no base letter here
// and counts as unwritable. The counter is added to, not reset, and may be null.
QByteArray KLBenchGedcom::toAnsel(const QString &text, qint64 *unwritten)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    const auto cannotWrite = [&] {
        out.append('?');
        if (unwritten)
            ++*unwritten;
    };
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        // Each letter decomposed on its own: a whole large text decomposed
        // at once takes time in the square of its size.
        const QString letter = QString(c).normalized(QString::NormalizationForm_D);
        const char16_t base = letter.at(0).unicode();
        // All the marks are checked before any byte goes out, so an unwritable letter leaves a
        // single '?' and no stray marks.
        bool written = true;
        for (qsizetype m = 1; m < letter.size(); ++m) {
            const int mark = anselByte(kAnselMarks, std::size(kAnselMarks), letter.at(m).unicode());
            written = written && mark >= 0;
        }
        // Letters without a decomposition are looked up whole: U+00F8 stays one character and
        // becomes 0xB2.
        const int spacing
            = base < 0x80 ? int(base) : anselByte(kAnselSpacing, std::size(kAnselSpacing), base);
        if (!written || spacing < 0) {
            cannotWrite();
            continue;
        }
        // U+00E9 decomposes into e and U+0301 and is written 0xE2 0x65. Several marks keep their
        // order: U+1EBF gives 0xE3 0xE2 0x65.
        for (qsizetype m = 1; m < letter.size(); ++m)
            out.append(char(anselByte(kAnselMarks, std::size(kAnselMarks), letter.at(m).unicode())));
        out.append(char(spacing));
    }
    return out;
}

bool KLBenchGedcom::generate(const QString &path, int persons, Kind kind, QString *error)
{
    QElapsedTimer timer;
    timer.start();
    Writer writer(persons, kind);
    QByteArray text = writer.run();
    if (kind == Kind::AnselRich) {
        // Checked against the import's own reading: the file says what the
        // generator meant, letter for letter.
        const QString meant = QString::fromUtf8(text);
        qint64 unwritten = 0;
        text = toAnsel(meant, &unwritten);
        // The count is needed beside the comparison to say how many characters were at fault; the
        // decoded text must equal the original exactly, composed letters included.
        if (unwritten != 0 || KLGedcomDecoder::anselToUTF8(text) != meant) {
            if (error)
                *error = QStringLiteral("the generated text does not go into ANSEL unchanged (%1 characters "
                                        "it cannot write)")
                             .arg(unwritten);
            return false;
        }
    }
    QFile file(path);
    // A short write counts as a failure, and the flush brings out errors still held back by the
    // buffer before success is reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()
        || !file.flush()) {
        if (error)
            *error = QStringLiteral("cannot write ") + path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    std::fprintf(stderr, "generated %s: %s, %.1f MB, in %.1f s\n", qPrintable(QFileInfo(path).fileName()),
        qPrintable(writer.summary()), double(text.size()) / 1e6, double(timer.elapsed()) / 1e3);
    return true;
}

QString KLBenchGedcom::cachedFile(int persons, Kind kind)
{
    const QString data = KLBenchEnvironment::dataFolder();
    const QString path = data + QLatin1Char('/') + fileName(persons, kind);
    // A file of that name is taken as it is, without a look at its content.
    if (QFileInfo(path).isFile())
        return path;
    // Written aside, then moved into place whole.
    const QString fresh = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("gedcom"))
        + QLatin1Char('/') + fileName(persons, kind);
    QString error;
    if (!generate(fresh, persons, kind, &error))
        klBenchFail(error);
    QDir().mkpath(data);
    // Both calls refuse an existing target, so a cached file is never overwritten.
    if (!QFile::rename(fresh, path) && !(QFile::copy(fresh, path)))
        klBenchFail(QStringLiteral("cannot move the generated file into ") + data);
    return path;
}

// The time covers the whole process, its start included. Relative paths among the arguments are
// resolved against home, which is also the working directory.
double KLBenchGedcom::runGramps(const QString &home, const QStringList &arguments)
{
    QDir().mkpath(home);
    QProcess gramps;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A home of its own and a fixed language keep the user's settings from changing the run;
    // without DISPLAY there is no X screen to open a window on.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.remove(QStringLiteral("DISPLAY"));
    gramps.setProcessEnvironment(env);
    gramps.setWorkingDirectory(home);
    gramps.setProcessChannelMode(QProcess::MergedChannels);
    const auto start = KLBenchClock::now();
    gramps.start(QStringLiteral("gramps"), arguments);
    // Waits without a time limit. A program that cannot be started ends here too, since the wait
    // then returns false.
    if (!gramps.waitForFinished(-1) || gramps.exitStatus() != QProcess::NormalExit || gramps.exitCode() != 0)
        klBenchFail(QStringLiteral("Gramps failed: ") + QString::fromLocal8Bit(gramps.readAll()));
    return klBenchSeconds(KLBenchClock::now() - start);
}
