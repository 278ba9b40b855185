/*
 * Turns the values typed for a person into a display name and into a stored person. Creation runs
 * in a fixed order: the surname's dictionary entry, whose identifier the person needs, then the
 * person's own save, then the two optional steps that work on a saved person, its usual first name
 * and its calculated birth. A step that fails returns its error at once and the later steps do not
 * run.
 */
#include "Saisie/SaisieRapide/KLSaisieRapidePersonne.h"

#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Outils/Categories/KLStringCat.h"

// Without first names no space is added: " Martin " alone gives "Martin", and with "Anna" it gives
// "Martin Anna".
QString KLSaisieRapidePersonne::strNomPrenoms() const
{
    const QString first = prenoms.trimmed();
    const QString last = nom.trimmed();
    if (first.isEmpty())
        return last;
    return last + QLatin1Char(' ') + first;
}

KLResult<qint64> KLSaisieRapidePersonne::createIndividu(
    MyDocument *document, const QString &ageSurActe, const KLDate &dateEvent) const
{
    if (!document)
        return klError(KLErrorCode::RecordNoDocument);
    KLNom entry(document);
    entry.setNom(nom.trimmed());
    const KLResult<qint64> codeNom = KLRequeteNoms(document).codeIDNom(entry);
    if (!codeNom)
        return codeNom.error();

    KLIndividu person(document);
    person.setCodeNom(codeNom.value());
    // Trimming alone would keep double spaces between two first names, so those are removed as
    // well.
    person.setPrenoms(KLStringCat::removeDoubleSpaces(prenoms).trimmed());
    person.setSexe(sexe);
    person.setProfession(profession.trimmed());
    person.setPrefixe(prefixe.trimmed());
    person.setSuffixe(suffixe.trimmed());
    person.setSurnom(surnom.trimmed());
    person.setTitre(titre.trimmed());
    person.setNumero(numero.trimmed());
    person.setSignature(signature);
    person.setFiliation(filiation);
    person.setConfidentiel(confidentiel);
    person.setMarque(marque);
    person.setSansPosterite(sansPosterite);
    person.setSansAlliance(sansAlliance);
    person.setSecondaire(secondaire);
    const KLResult<void> saved = person.saveIndividuWithUndo();
    if (!saved)
        return saved.error();
    // The usual first name is a mark on the person's first-name links, which
    // the save has just written.
    if (prenomUsuelID >= 0) {
        const KLResult<void> usuel = person.changePrenomUsuel(prenomUsuelID);
        if (!usuel)
            return usuel.error();
    }
    // An empty age skips this step, so a call that leaves out the last two arguments creates the
    // person without a calculated birth.
    if (!ageSurActe.isEmpty()) {
        const KLResult<void> birth = person.checkNaissanceEventWithAgeSurActe(ageSurActe, dateEvent);
        if (!birth)
            return birth.error();
    }
    return person.codeID();
}
