/*
 * Folds the rows of an ancestry or descendancy search into a list grouped by generation, and gives
 * the text of its cells. The plan takes its columns and generation key from the derived class; the
 * fold then fills two row arrays, with and without repetitions, each with a parallel array of the
 * engine's rows. Once the result is applied, the number column reads those values back by row
 * index. A row added to one array therefore needs an entry in its partner.
 */
#include "Listes/ListeAscendance/KLListeGenerations.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequete.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Categories/KLStringCat.h"

KLListeGenerations::KLListeGenerations(MyDocument *document, qint64 idObjetRacine)
    : KLListeIndividu(document, idObjetRacine)
{
}

bool KLListeGenerations::isRacineIndividu() const
{
    // The order counts: the document must be there before a request is built on it.
    return mainDocument() && getIdObjetRacine() > 0
        && KLRequete(mainDocument()).isCodeIDInTable(QStringLiteral("Individus"), getIdObjetRacine());
}

void KLListeGenerations::addOptionsFiltrePersonnes(QVariantMap &options, const KLListePreferences &prefs)
{
    // Only exclusions are written: a kind of person that is allowed gets no entry, and without a
    // people filter the options stay as they were.
    const auto &filtre = prefs.individusAExporter();
    if (!filtre)
        return;
    if (!filtre->withIndiSecondaires)
        options.insert(QStringLiteral("withIndiSecondaires"), false);
    if (!filtre->withIndiMarques)
        options.insert(QStringLiteral("withIndiMarques"), false);
    if (!filtre->withIndiConfidentiels)
        options.insert(QStringLiteral("withIndiConfidentiels"), false);
    // Carries the age itself, not a flag: leaving out those under 25 sends 25.
    if (!filtre->withMoinsDeXAns)
        options.insert(QStringLiteral("ageMinimum"), filtre->ageMoinsDeXAns);
}

KLListeRecherche KLListeGenerations::preparerRecherche(
    const QList<KLListeTri> &descriptors, const KLListePreferences &prefs)
{
    KLListeRecherche plan = KLListeIndividu::preparerRecherche(descriptors, prefs);
    recupereArrayColonne(plan.colonnes, plan.tri, prefs, descriptors);
    // The fold reads the generation and keeps the whole row, so identifiers alone would not do.
    plan.withOnlyID = false;
    const QString cle = cleGeneration();
    // A factory: each call makes a new fold whose counters start at 0. It holds a copy of the key
    // and not the list object.
    plan.constructeur = [cle] { return constructeurGenerations(cle); };
    return plan;
}

KLListeRecherche::Constructeur KLListeGenerations::constructeurGenerations(const QString &cleGeneration)
{
    // Neither counter can match a row at the start, as identifiers and generations are at least 1
    // here. Persons 7, 8, 8, 9 in generations 1, 2, 2, 2 give the rows −1, 7, −2, 8, 9, and −1, 7,
    // −2, 8, 8, 9 with repetitions; nbElement is 3.
    return [cleGeneration, generation = qint64(0), precedent = qint64(0)](
               const QVariant &value, KLListeResultat &r) mutable {
        const QVariantMap row = value.toMap();
        const qint64 codeID = KLListe::entier(row, QStringLiteral("CodeID"));
        const qint64 g = KLListe::entier(row, cleGeneration);
        // Without a root individual the engine has no family to number:
        // its rows carry no generation and the list stays empty.
        if (codeID <= 0 || g <= 0)
            return;
        if (g != generation) {
            // The empty value holds the group row's place, so that later values keep the index of
            // their row.
            r.lignes.appendGroupe(-g);
            r.valeurs.append(QVariant());
            r.lignesAvecRepetitions.appendGroupe(-g);
            r.valeursAvecRepetitions.append(QVariant());
            generation = g;
            // A new generation starts a new run, even of the same person.
            precedent = 0;
        }
        r.lignesAvecRepetitions.appendRecord(codeID);
        r.valeursAvecRepetitions.append(row);
        // Only neighbours are merged: 8, 9, 8 in one generation gives three rows, and 8 is counted
        // twice.
        if (codeID != precedent) {
            r.lignes.appendRecord(codeID);
            r.valeurs.append(row);
            ++r.nbElement;
            precedent = codeID;
        }
    };
}

void KLListeGenerations::appliqueResultat(KLListeResultat resultat)
{
    // Taken out before the call below, which hands the rest of the result to the base class;
    // resultat is not to be read after it.
    m_valeurs = std::move(resultat.valeurs);
    m_valeursAvecRepetitions = std::move(resultat.valeursAvecRepetitions);
    KLListeIndividu::appliqueResultat(std::move(resultat));
}

QVariantMap KLListeGenerations::valeurAt(qsizetype row, const QList<int> &colonnes) const
{
    // The array must be the one that goes with the rows shown for these columns, else an index
    // would fall on another person's values.
    const QVariantList &valeurs = needDuplicationConjoints(colonnes) ? m_valeursAvecRepetitions : m_valeurs;
    if (row < 0 || row >= valeurs.size())
        return {};
    return valeurs.at(row).toMap();
}

KLAttributedString KLListeGenerations::texteColonne(int typeColonne, KLIndividu &individu, int forNum,
    qsizetype row, const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    if (typeColonne != colonneNumero())
        return KLListeIndividu::texteColonne(typeColonne, individu, forNum, row, colonnes, prefs, font);
    const int p = prefs.individusAExporter() ? prefs.individusAExporter()->parametreIndiConfidentiels : 0;
    // A confidential person's number is left blank when the setting is above 0; without a people
    // filter it counts as 0 and the number shows.
    if (individu.confidentiel() && p > 0)
        return {};
    // The number shows on the first row of an individual only.
    const KLListeLignes &lignes = arrayOfResultats(colonnes);
    // Compares with the row above, which exists only from row 1 on. In rows −2, 8, 8 the first 8
    // has its number and the second is blank.
    if (row >= 1 && row < lignes.size() && !lignes.isGroupRow(row - 1)
        && lignes.codeIdAt(row - 1) == individu.codeID())
        return {};
    const QVariantMap valeur = valeurAt(row, colonnes);
    if (valeur.isEmpty())
        return {};
    return texteNumero(valeur, prefs);
}

KLAttributedString KLListeGenerations::stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
    const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font)
{
    // Negative identifiers are group rows and must be caught before the base class, which would
    // take them for individuals.
    if (codeId < 0)
        return KLAttributedString(intituleForGroupRowWithCodeId(codeId, row, prefs, colonnes));
    return KLListeIndividu::stringForCol(typeColonne, codeId, forNum, row, colonnes, prefs, font);
}

QString KLListeGenerations::intituleForGroupRowWithCodeId(
    qint64 codeId, qsizetype, const KLListePreferences &, const QList<int> &)
{
    if (codeId >= 0)
        return {};
    return QStringLiteral("%1 %2").arg(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_DIVERS_GENERATION")),
        QString::number(-codeId));
}

KLAttributedString KLListeGenerations::avecStyleNumero(
    const QString &texte, bool multiple, const KLListePreferences &prefs)
{
    // Colour and style name are chosen by the same flag and must stay in step.
    QTextCharFormat format;
    format.setForeground(multiple ? prefs.optionColorImplexe() : prefs.optionColorSosa());
    format.setProperty(
        kTxtStyleIdProperty, multiple ? QStringLiteral("styleImplexe") : QStringLiteral("styleSosa"));
    return KLAttributedString(texte, format);
}
