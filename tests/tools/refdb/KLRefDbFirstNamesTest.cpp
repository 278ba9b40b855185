#include "KLRefDbFirstNames.h"

#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

QString list(const QList<std::pair<const char *, const char *>> &entries)
{
    QString text = QStringLiteral("const names = new Map([\n");
    for (const auto &[name, sexe] : entries)
        text += QStringLiteral("  ['%1', '%2'],\n").arg(QString::fromUtf8(name), QLatin1String(sexe));
    return text + QStringLiteral("]);\nmodule.exports = names;\n");
}

TEST(KLRefDbFirstNames, DecidesTheSexByTheVotesOfTheLists)
{
    KLRefDbFirstNames names;
    // The French list names many names for both sexes; the others decide.
    names.addList(QStringLiteral("fr"),
        list({ { "jean", "male" }, { "jean", "female" }, { "marie", "male" }, { "marie", "female" },
            { "camille", "male" }, { "camille", "female" }, { "hélène", "male" }, { "hélène", "female" },
            { "agathe", "male" }, { "agathe", "female" }, { "pierre", "male" }, { "andrea", "female" } }));
    names.addList(QStringLiteral("en"),
        list({ { "jean", "male" }, { "marie", "female" }, { "camille", "female" }, { "helene", "female" },
            { "andrea", "female" } }));
    names.addList(QStringLiteral("it"), list({ { "andrea", "male" }, { "marie", "female" } }));
    names.setMixedNames({ QStringLiteral("camille") });

    const QList<std::pair<const char *, char>> cases = {
        { "jean", 'm' }, // French list both, English male
        { "marie", 'f' }, // English and Italian female
        { "camille", '?' }, // hand-written list of mixed names
        { "hélène", 'f' }, // decided by the English list's form without accents
        { "agathe", '?' }, // no list decides
        { "pierre", 'm' }, // one list, one sex
        { "andrea", '?' }, // lists disagree
        { "jean-marie", 'm' }, // no vote: the first part decides
        { "camille-rose", '?' }, // a mixed first part
        { "inconnu", '?' },
    };
    for (const auto &[name, sexe] : cases)
        EXPECT_EQ(names.sexe(QString::fromUtf8(name)), sexe) << name;

    QStringList shown;
    for (const KLRefDbFirstName &row : names.rows())
        shown.append(row.prenom);
    shown.sort();
    EXPECT_EQ(shown,
        (QStringList { QStringLiteral("Agathe"), QStringLiteral("Andrea"), QStringLiteral("Camille"),
            QStringLiteral("Helene"), QStringLiteral("Hélène"), QStringLiteral("Jean"),
            QStringLiteral("Marie"), QStringLiteral("Pierre") }))
        << "only the French and English names are kept";
}

TEST(KLRefDbFirstNames, CapitalisesEveryPartOfAName)
{
    EXPECT_EQ(KLRefDbFirstNames::capitalised(QStringLiteral("marie-claire")), QStringLiteral("Marie-Claire"));
    EXPECT_EQ(KLRefDbFirstNames::capitalised(QStringLiteral("n'golo")), QStringLiteral("N'Golo"));
    EXPECT_EQ(KLRefDbFirstNames::capitalised(QStringLiteral("élise anne")), QStringLiteral("Élise Anne"));
}

} // namespace
