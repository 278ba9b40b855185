/*
 * Makes the texts of the generated families from small tables of names and parts. A surname or a
 * town reads its index like a number with several digits, one for each table of parts, so that a
 * few dozen parts give thousands of combinations and an index gives the same text each time.
 * Sentences, hamlets and stamps draw from the caller's random generator instead and so depend on
 * the draws made before. Indexes must not be negative, since the remainder would then point before
 * a table.
 */
#include "support/KLBenchNames.h"

#include "Outils/Categories/KLStringCat.h"

#include <algorithm>

namespace
{

const char *const kMaleNames[] = { "Jean", "Pierre", "Louis", "François", "Jacques", "Joseph", "Antoine",
    "Michel", "Nicolas", "Charles", "Claude", "Étienne", "Guillaume", "André", "Henri", "Paul", "Marcel",
    "René", "Georges", "Auguste", "Jules", "Eugène", "Victor", "Émile", "Gabriel", "Philippe", "Denis",
    "Simon", "Mathieu", "Laurent", "Benoît", "Hippolyte", "Honoré", "Théodore", "Augustin", "Sébastien",
    "Martin", "Thomas", "Baptiste", "Alexandre", "Léon", "Albert", "Fernand", "Gaston", "Lucien", "Maurice",
    "Raymond", "Roger", "John", "William", "James", "George", "Henry", "Robert", "Edward", "Richard",
    "Johann", "Heinrich", "Friedrich", "Karl", "Wilhelm", "Anselme", "Barthélemy", "Célestin", "Désiré",
    "Firmin", "Ignace", "Léonard", "Séraphin", "Zacharie" };
const char *const kFemaleNames[] = { "Marie", "Jeanne", "Anne", "Catherine", "Françoise", "Marguerite",
    "Madeleine", "Louise", "Élisabeth", "Geneviève", "Marthe", "Rose", "Joséphine", "Victoire", "Julie",
    "Adèle", "Eugénie", "Céline", "Pauline", "Hélène", "Germaine", "Suzanne", "Thérèse", "Agathe", "Claudine",
    "Antoinette", "Rosalie", "Virginie", "Mélanie", "Augustine", "Léonie", "Berthe", "Lucie", "Yvonne",
    "Simone", "Odette", "Mary", "Elizabeth", "Sarah", "Margaret", "Ann", "Alice", "Emma", "Anna", "Maria",
    "Katharina", "Margaretha", "Perrine", "Reine", "Scholastique", "Apolline", "Honorine", "Philomène",
    "Zoé" };
const char *const kSurnameStarts[]
    = { "Mar", "Ber", "Du", "Le", "Fon", "Gau", "Rou", "Bou", "Lam", "Char", "Cor", "Mor", "Pel", "Ri", "Ro",
          "Tes", "Vi", "Gi", "Mi", "Cha", "Fa", "Gar", "Her", "Jo", "La", "Mal", "Pa", "Que", "Sa", "Thé" };
// An empty middle joins start and end directly: "Mar" and "tin" make "Martin". It is the case for
// three entries of twelve, a quarter of the combinations.
const char *const kSurnameMiddles[]
    = { "", "", "", "ri", "van", "bel", "cas", "del", "mi", "no", "ver", "lo" };
const char *const kSurnameEnds[]
    = { "tin", "nard", "bois", "roux", "taine", "thier", "ssel", "lin", "chet", "vert", "mont", "ger", "det",
          "lier", "court", "rand", "baud", "geot", "neau", "vet", "mas", "rot", "quet", "zé", "ville" };
const char *const kParticles[] = { "de", "du", "Le", "de La", "Van" };
const char *const kTownStarts[] = { "Ville", "Beau", "Mont", "Roche", "Fontaine", "Châtel", "Bois", "Pont",
    "Saint-Mar", "Neuf", "Clair", "Val", "Haut", "Bel", "Cour", "Mar", "Long", "Grand", "Aube", "Sain", "Ro",
    "Bru", "Lu", "Vau", "Étr" };
const char *const kTownEnds[] = { "mont", "ville", "court", "fort", "lieu", "champ", "val", "bourg", "ac",
    "ay", "ignac", "ières", "oux", "esse", "enne", "on", "and", "ot", "eil", "y" };
const char *const kTownSuffixes[]
    = { "", "-sur-Loire", "-le-Château", "-les-Bains", "-en-Vallée", "-la-Forêt" };
const char *const kDepartments[] = { "Ain", "Aisne", "Allier", "Ardèche", "Ardennes", "Aube", "Aveyron",
    "Calvados", "Cantal", "Charente", "Cher", "Corrèze", "Côte-d'Or", "Creuse", "Dordogne", "Doubs", "Drôme",
    "Eure", "Finistère", "Gard" };
const char *const kRegions[] = { "Auvergne-Rhône-Alpes", "Hauts-de-France", "Grand Est", "Normandie",
    "Nouvelle-Aquitaine", "Bourgogne-Franche-Comté", "Occitanie", "Bretagne" };
// The repeated entry is a weight: six places in ten get France.
const char *const kCountries[] = { "France", "France", "France", "France", "France", "France", "Belgique",
    "Suisse", "Canada", "Deutschland" };
const char *const kProfessions[] = { "cultivateur", "laboureur", "journalier", "tisserand", "menuisier",
    "forgeron", "maçon", "charpentier", "boulanger", "meunier", "marchand", "cordonnier", "tailleur",
    "vigneron", "instituteur", "notaire", "domestique", "cultivatrice", "couturière", "lingère", "fileuse",
    "ménagère", "berger", "charron", "tonnelier", "sabotier", "aubergiste", "boucher", "épicier", "meunier",
    "mineur", "cheminot", "employé", "ouvrier", "tanneur", "bourrelier", "maréchal-ferrant",
    "garde champêtre", "propriétaire", "rentier", "négociant", "huissier", "médecin", "pharmacien", "curé",
    "soldat", "gendarme", "facteur", "couvreur", "tuilier", "potier", "serrurier", "horloger", "imprimeur",
    "libraire", "blanchisseuse", "sage-femme", "nourrice", "jardinier", "pêcheur" };
const char *const kSourceKinds[]
    = { "Registres paroissiaux", "État civil, naissances", "État civil, mariages", "État civil, décès",
          "Recensement", "Minutes notariales", "Registre matricule", "Tables décennales" };
const char *const kSentences[] = { "Il est dit laboureur dans l'acte de mariage de son fils.",
    "Son acte de baptême porte la signature du parrain et de la marraine.",
    "La famille quitte le village vers 1850 pour s'installer à la ville.",
    "Mentionné comme témoin au mariage de son frère cadet.",
    "Le contrat de mariage est passé devant le notaire du bourg voisin.",
    "Inhumé dans le cimetière de la paroisse le lendemain de son décès.",
    "Les registres de la commune sont lacunaires pour cette période.",
    "Une note marginale précise la date de la légitimation.",
    "Recensé avec son épouse et leurs cinq enfants dans la maison familiale.",
    "Appelé sous les drapeaux, il revient au pays après sept années de service.",
    "The family emigrated and settled near the river a few years later.",
    "Her will names three daughters and leaves the farm to the eldest son." };

// Takes the array by reference, so that the compiler deduces its length; a plain pointer is
// refused. A table can grow without a number to update, but a new length changes which text an
// index gives.
template <size_t N> int countOf(const char *const (&)[N])
{
    return int(N);
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

int KLBenchNames::maleNameCount()
{
    return countOf(kMaleNames);
}

QString KLBenchNames::maleName(int index)
{
    return utf8(kMaleNames[index % countOf(kMaleNames)]);
}

int KLBenchNames::femaleNameCount()
{
    return countOf(kFemaleNames);
}

QString KLBenchNames::femaleName(int index)
{
    return utf8(kFemaleNames[index % countOf(kFemaleNames)]);
}

int KLBenchNames::professionCount()
{
    return countOf(kProfessions);
}

QString KLBenchNames::profession(int index)
{
    return utf8(kProfessions[index % countOf(kProfessions)]);
}

QString KLBenchNames::Surname::written() const
{
    return particle.isEmpty() ? bare : particle + QLatin1Char(' ') + bare;
}

// The folded name comes first, so that accents do not part names; the upper-case one, which keeps
// its accents, then orders those that fold alike, and the particle comes last. Compared by
// character codes, a tab precedes letters, blanks and hyphens, so that "Martin" comes before
// "Martin-Berard".
QString KLBenchNames::Surname::sortForm() const
{
    QString form = folded(bare) + QLatin1Char('\t') + bare.toUpper();
    if (!particle.isEmpty())
        form += QLatin1Char('\t') + particle;
    return form;
}

// The start changes with each index, the middle every 30 and the end every 360. Index 135 gives
// "Tes", "van" and "tin", and as 135 % 13 is 5, the particle 135 / 13 % 5 = 0, "de": "de
// Tesvantin". The 30 * 12 * 25 = 9000 combinations end at index 8999; index 9000 gives
// "Martin-Berard".
KLBenchNames::Surname KLBenchNames::surname(int index)
{
    const int a = countOf(kSurnameStarts), b = countOf(kSurnameMiddles), c = countOf(kSurnameEnds);
    QString name = utf8(kSurnameStarts[index % a]) + utf8(kSurnameMiddles[(index / a) % b])
        + utf8(kSurnameEnds[(index / (a * b)) % c]);
    // Repeats past the last combination are told apart by a second name.
    if (index >= a * b * c)
        name += QLatin1Char('-') + utf8(kSurnameStarts[(index / (a * b * c)) % a]) + QStringLiteral("ard");
    Surname s;
    s.bare = name;
    if (index % 13 == 5)
        s.particle = utf8(kParticles[(index / 13) % countOf(kParticles)]);
    return s;
}

int KLBenchNames::surnameCount(int persons)
{
    // Small files still get 300 surnames: 1200 persons would give only 100. The share of persons
    // decides from 3600 on; 60000 persons give 5000.
    return std::max(300, persons / 12);
}

KLBenchNames::Place KLBenchNames::place(int i)
{
    const int a = countOf(kTownStarts), b = countOf(kTownEnds), c = countOf(kTownSuffixes);
    Place p;
    p.town = utf8(kTownStarts[i % a]) + utf8(kTownEnds[(i / a) % b]) + utf8(kTownSuffixes[(i / (a * b)) % c]);
    // The 25 * 20 * 6 = 3000 combinations start again here with a number: index 0 is "Villemont",
    // index 3000 "Villemont 2".
    if (i >= a * b * c)
        p.town += QStringLiteral(" ") + QString::number(i / (a * b * c) + 1);
    // Region and country follow from the department's position, not from geography. As 20 is a
    // multiple of 10, places of one department also share their country; another table length
    // would end that.
    const int department = i % countOf(kDepartments);
    p.department = utf8(kDepartments[department]);
    p.region = utf8(kRegions[department % countOf(kRegions)]);
    p.country = utf8(kCountries[i % countOf(kCountries)]);
    // Two digits for the department, counted from 1, and three for the index: place 27 gives
    // "08027". Place 1027 gives the same code, so it does not identify a place.
    p.code = QStringLiteral("%1%2")
                 .arg(department + 1, 2, 10, QLatin1Char('0'))
                 .arg(i % 1000, 3, 10, QLatin1Char('0'));
    return p;
}

// A hyphen still parts two words, as a blank, while an apostrophe goes without a trace and joins
// them: in "Côte-d'Or" the d ends up against Or.
QString KLBenchNames::placeKey(const QString &text)
{
    return folded(text).replace(QLatin1Char('-'), QLatin1Char(' ')).remove(QLatin1Char('\''));
}

KLBenchNames::Source KLBenchNames::source(int i)
{
    Source s;
    s.kind = i % countOf(kSourceKinds);
    // Steps of 7 spread the start over 1600 to 1999. Source 5 is "Minutes notariales, 1635-1645"
    // with the cote "7E 6/6".
    const int from = 1600 + (i * 7) % 400;
    s.title = utf8(kSourceKinds[s.kind]) + QStringLiteral(", ") + QString::number(from) + QLatin1Char('-')
        + QString::number(from + 10);
    s.document = s.title + QStringLiteral(" de la commune, collection du greffe");
    s.cote = QStringLiteral("%1E %2/%3").arg(s.kind + 2).arg(i % 700 + 1).arg(i % 9 + 1);
    s.archive = QStringLiteral("Archives départementales, ") + utf8(kDepartments[i % countOf(kDepartments)]);
    // 5 is the position of "Minutes notariales" in kSourceKinds, the one kind with an author; it
    // has to follow when that table is reordered.
    if (s.kind == 5)
        s.author = QStringLiteral("Maître ") + surname(i).written();
    return s;
}

QString KLBenchNames::sentence(KLBenchRandom &random)
{
    return utf8(kSentences[random.below(countOf(kSentences))]);
}

QString KLBenchNames::hamlet(KLBenchRandom &random)
{
    return QStringLiteral("Hameau de ") + utf8(kTownStarts[random.below(countOf(kTownStarts))])
        + QStringLiteral("pré");
}

QString KLBenchNames::stamp(KLBenchRandom &random, int fromYear)
{
    // Drawn ahead of the rest because it is used twice, as the month and for the offset, +0200
    // from April to October. Days stop at 28, so that the date exists in February too.
    const int month = random.between(1, 12);
    return QStringLiteral("%1-%2-%3 %4:%5:%6 %7")
        .arg(random.between(fromYear, 2024))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(random.between(1, 28), 2, 10, QLatin1Char('0'))
        .arg(random.between(7, 23), 2, 10, QLatin1Char('0'))
        .arg(random.between(0, 59), 2, 10, QLatin1Char('0'))
        .arg(random.between(0, 59), 2, 10, QLatin1Char('0'))
        .arg(month >= 4 && month <= 10 ? QLatin1String("+0200") : QLatin1String("+0100"));
}

// Sort forms, place keys and the folded values of persons all pass through here, so that they stay
// comparable with each other.
QString KLBenchNames::folded(const QString &text)
{
    return KLStringCat::upperCaseNoDiacritic(text);
}
