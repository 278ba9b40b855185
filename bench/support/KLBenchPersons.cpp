/*
 * Draws the details of a generated person and turns them into a database row. chooseDetails fills
 * the person from the random generator; individuValues later writes it as values that match
 * individuColumns by position alone, so that a column added to one has to be added at the same
 * place in the other. First names and professions are held as indexes into the tables of
 * KLBenchNames and become text only when asked for.
 */
#include "support/KLBenchPersons.h"

using namespace KLBenchNames;

namespace
{

// Sex 102 takes women's names; the other values, 63 among them, take men's.
QString firstName(const KLBenchPersons::Person &p, int which)
{
    return p.sex == 102 ? femaleName(which) : maleName(which);
}

void chooseFirstNames(KLBenchRandom &random, KLBenchPersons::Person &p)
{
    const int choices = p.sex == 102 ? femaleNameCount() : maleNameCount();
    // The second chance is drawn only when the first fails: 45% get one name, 0.55 * 0.7 = 38.5%
    // two and the remaining 16.5% three.
    const int count = random.chance(0.45) ? 1 : random.chance(0.7) ? 2 : 3;
    for (int i = 0; i < count; ++i)
        p.firstNames.push_back(random.skewed(choices));
}

} // namespace

QString KLBenchPersons::firstNamesText(const Person &p)
{
    QStringList names;
    for (int n : p.firstNames)
        names << firstName(p, n);
    return names.join(QLatin1Char(' '));
}

QString KLBenchPersons::professionText(const Person &p)
{
    QStringList names;
    for (int n : p.professions) {
        // A negative entry is an empty slot; 0 is a real profession, the first of the table.
        if (n >= 0)
            names << profession(n);
    }
    return names.join(QStringLiteral(", "));
}

// The order of the draws is part of the result: one added or moved changes what follows for the
// same seed. The sex has to come first, since the first names depend on it. It is 63 for 2% and
// 109 or 102 for 49% each.
void KLBenchPersons::chooseDetails(KLBenchRandom &random, Person &p, int year)
{
    p.sex = random.chance(0.02) ? 63 : random.chance(0.5) ? 109 : 102;
    p.birthYear = year;
    if (!random.chance(0.015))
        chooseFirstNames(random, p);
    if (random.chance(0.3)) {
        p.professions[0] = random.skewed(professionCount());
        if (random.chance(0.15))
            p.professions[1] = random.below(professionCount());
    }
    if (random.chance(0.02))
        p.surnom = QStringLiteral("dit ") + maleName(random.below(maleNameCount()));
    if (random.chance(0.005))
        p.titre = QStringLiteral("Sieur");
    if (random.chance(0.1))
        p.numero = QString::number(random.between(1, 9999));
    p.signature = random.chance(0.2) ? random.between(1, 2) : 0;
    p.filiation = random.chance(0.03) ? random.between(1, 7) : 0;
    p.marque = random.chance(0.01);
    // Up to 1920 the chance is not drawn at all, so that the year also shifts the later draws.
    p.confidentiel = year > 1920 && random.chance(0.3);
    p.secondaire = random.chance(0.05);
    p.complete = random.chance(0.1);
    if (random.chance(0.02))
        p.champ0 = QStringLiteral("Fonds ") + QString::number(random.between(1, 40));
    p.created = stamp(random, 2004);
    p.modified = stamp(random, 2018);
}

const QStringList &KLBenchPersons::individuColumns()
{
    static const QStringList columns = [] {
        QStringList c { QStringLiteral("CodeID"), QStringLiteral("DateCreation"),
            QStringLiteral("DateModification"), QStringLiteral("CodeNom"), QStringLiteral("CodeUnionParents"),
            QStringLiteral("CodePere"), QStringLiteral("CodeMere"), QStringLiteral("Sexe"),
            QStringLiteral("NomTri"), QStringLiteral("Prenoms"), QStringLiteral("PrenomsUCD"),
            QStringLiteral("Prefixe"), QStringLiteral("Suffixe"), QStringLiteral("Surnom"),
            QStringLiteral("Titre"), QStringLiteral("Profession"), QStringLiteral("PrefixeUCD"),
            QStringLiteral("SuffixeUCD"), QStringLiteral("SurnomUCD"), QStringLiteral("TitreUCD"),
            QStringLiteral("ProfessionUCD"), QStringLiteral("Numero"), QStringLiteral("SansPosterite"),
            QStringLiteral("SansAlliance"), QStringLiteral("Signature"), QStringLiteral("Filiation"),
            QStringLiteral("Marque"), QStringLiteral("Confidentiel"), QStringLiteral("Secondaire"),
            QStringLiteral("FicheComplete"), QStringLiteral("FicheCoherente") };
        for (int i = 0; i <= 12; ++i)
            c << QStringLiteral("Champ%1").arg(i);
        c << QStringLiteral("MainEventNaissanceTri") << QStringLiteral("MainEventDecesTri")
          << QStringLiteral("CodeMainEventNaissance") << QStringLiteral("CodeMainEventDeces")
          << QStringLiteral("AgeAuDecesTri");
        return c;
    }();
    return columns;
}

QVariantList KLBenchPersons::individuValues(const Person &p, qint64 codeNom, const Surname &name)
{
    const QString prenoms = firstNamesText(p);
    const QString profession = professionText(p);
    // The 31 named columns and Champ0. Without first names, the folded one gets "ÿÿÿÿ", which
    // sorts after the letters A to Z by character code. Flags are written as 0 or 1.
    QVariantList v { p.id, p.created, p.modified, codeNom, p.unionParents, p.father, p.mother, p.sex,
        name.sortForm(), prenoms, prenoms.isEmpty() ? QStringLiteral("ÿÿÿÿ") : folded(prenoms), QString(),
        QString(), p.surnom, p.titre, profession, QString(), QString(), folded(p.surnom), folded(p.titre),
        folded(profession), p.numero, 0, 0, p.signature, p.filiation, int(p.marque), int(p.confidentiel),
        int(p.secondaire), int(p.complete), 0, p.champ0 };
    // From 1, as Champ0 is already in the list above.
    for (int i = 1; i <= 12; ++i)
        v << QString();
    // A value of 1e11 or more counts as no date, and the difference is then 0 instead of a
    // meaningless number. Births at 2378500 and deaths at 2403500 give 25000.
    const bool bothDated = p.birthTri < 1e11 && p.deathTri < 1e11;
    v << p.birthTri << p.deathTri << p.mainBirth << p.mainDeath
      << (bothDated ? p.deathTri - p.birthTri : 0.0);
    return v;
}
