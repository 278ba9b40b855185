// The name lines that every card and the narrative documents write, and the
// spouses-and-descendants summary of a listed person.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include "Outils/Categories/KLStringCat.h"

namespace
{

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

} // namespace

// Turns a level into sizes and styles. Level 0 enlarges the name alone and makes it bold, level 1
// is bold at normal size, and level 3 is small and italic throughout, even when forceItalique is
// false. Any other level, such as 2, keeps the normal size and takes its italics from
// forceItalique.
KLDocFicheIndiCouple::Niveau KLDocFicheIndiCouple::niveau(int level, bool forceItalique) const
{
    Niveau n;
    n.tailleNom = m_txtSizeNormal;
    n.tailleAutres = m_txtSizeNormal;
    n.italique = forceItalique;
    switch (level) {
    case 0:
        n.tailleNom = m_txtSizeVeryBig;
        n.gras = true;
        break;
    case 1:
        n.gras = true;
        break;
    case 3:
        n.tailleNom = m_txtSizeSmall;
        n.tailleAutres = m_txtSizeSmall;
        n.italique = true;
        break;
    default:
        break;
    }
    return n;
}

void KLDocFicheIndiCouple::addTxtNom(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique)
{
    if (!person || !printDoc())
        return;
    const Niveau n = niveau(level, forceItalique);
    // Every run takes the style of the sex; the usual first name stays underlined.
    addAttributedText(attStrRedacNomPrenoms(*person), paragraph, true, styleForSexe(person->sexe()),
        n.tailleNom, n.italique, n.gras, false);
}

// Called only after the public name methods have checked the document, since printDoc() is
// dereferenced here without a test. The same holds for addDates.
void KLDocFicheIndiCouple::addNumeros(KLIndividu &person, KLDocTarget paragraph, const Niveau &n)
{
    if (!modele().withNumeros())
        return;
    const QString numeros = person.strNumerosFromPrefs();
    if (numeros.isEmpty())
        return;
    printDoc()->addText(
        numeros, paragraph, 0, QStringLiteral("styleSosa"), n.tailleAutres, n.italique, n.gras, false);
    // The dash separates the numbers from the name that the caller writes next. It comes after the
    // early return, so a person without numbers does not start with a lone dash.
    printDoc()->addText(
        QStringLiteral("-"), paragraph, 0, QString(), n.tailleAutres, n.italique, n.gras, false);
}

// The dates take the size and italics of the level but are not bold, even at levels 0 and 1 where
// the name is.
void KLDocFicheIndiCouple::addDates(KLIndividu &person, KLDocTarget paragraph, const Niveau &n)
{
    QString dates = person.strNaisDecesCourtWithPrivate(modele().donneesPrivees());
    if (dates.isEmpty())
        return;
    // This space is an ordinary one in a run of its own, so a line may break between the name and
    // the dates. The spaces inside the dates become non-breaking just below, which keeps the dates
    // together on one line.
    printDoc()->addText(
        QStringLiteral(" "), paragraph, 0, QString(), n.tailleAutres, n.italique, n.gras, false);
    dates.replace(QLatin1Char(' '), QChar(0x00A0));
    printDoc()->addText(dates, paragraph, 0, QString(), n.tailleAutres, n.italique, false, false);
}

void KLDocFicheIndiCouple::addTxtNomDates(
    KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique)
{
    if (!person || !printDoc())
        return;
    addTxtNom(person, paragraph, level, forceItalique);
    addDates(*person, paragraph, niveau(level, forceItalique));
}

void KLDocFicheIndiCouple::addTxtNumNom(
    KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique)
{
    if (!person || !printDoc())
        return;
    addNumeros(*person, paragraph, niveau(level, forceItalique));
    addTxtNom(person, paragraph, level, forceItalique);
}

// The runs are appended to one paragraph, so the order of the calls is the order on the page:
// numbers, dash, name, dates. Both steps must receive the same level and forceItalique, or the
// dates would not match the name.
void KLDocFicheIndiCouple::addTxtNumNomDates(
    KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique)
{
    if (!person || !printDoc())
        return;
    addTxtNumNom(person, paragraph, level, forceItalique);
    addDates(*person, paragraph, niveau(level, forceItalique));
}

// The profession goes on a second line of the same paragraph, italic at every level; the level
// sets only its size. Without a profession no line break is added here.
void KLDocFicheIndiCouple::addTxtNumNomDatesProf(KLIndividu *person, KLDocTarget paragraph, int level)
{
    if (!person || !printDoc())
        return;
    addTxtNumNomDates(person, paragraph, level, false);
    const QString text = strProfessionTitre(*person);
    if (text.isEmpty())
        return;
    printDoc()->addLineBreakTo(paragraph);
    printDoc()->addText(text, paragraph, 0, QString(), niveau(level, false).tailleAutres, true, false, false);
}

void KLDocFicheIndiCouple::addTxtNumNomDatesProfAge(KLIndividu *person, KLDocTarget paragraph, int level)
{
    if (!person || !printDoc())
        return;
    addTxtNumNomDatesProf(person, paragraph, level);
    printDoc()->addLineBreakTo(paragraph);
    // The person's age when the card's individual was born.
    auto dateNaissance = [](KLIndividu *who) {
        // A missing individual or a missing birth event gives an empty date, so the empty optional
        // is never dereferenced.
        const std::optional<KLEvenement> naissance = who ? who->mainEventNaissance() : std::nullopt;
        return naissance ? naissance->strDateWithoutComment() : QString();
    };
    // The first date is the birth of the card's individual and the second that of the person being
    // written: for a father born in 1820 and a card's individual born in 1850, the age wanted is
    // about 30.
    const QString age = person->strAgeAtDate(dateNaissance(mainIndi()), dateNaissance(person), 1);
    if (age.isEmpty())
        return;
    printDoc()->addText(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_AGE_2P")) + age, paragraph,
        0, QString(), niveau(level, false).tailleAutres, level == 3, false, false);
}

// Writes a listed person at level 1, then, as the model asks, one small italic paragraph per
// spouse at level 3 and one paragraph summing up the children. The children and siblings blocks
// share it: siblings pass true for withListeNum, children pass false.
void KLDocFicheIndiCouple::indiConjointsDesc(KLIndividu *person, KLDocTarget cell, bool withListeNum)
{
    KLDocImpression *doc = printDoc();
    if (!person || !doc)
        return;
    const QString left = KLDocImpression::kAlignLeft;
    KLDocTarget ligne = doc->addParagrapheTo(cell, left, true, withListeNum ? 2 : 0, false, 0);
    addTxtNumNomDates(person, ligne, 1, false);

    if (modele().conjointsEnfants()) {
        for (qint64 conjointID : person->conjoints()) {
            KLIndividu conjoint(conjointID, mMainDocument());
            KLDocTarget paragraph = doc->addParagrapheTo(cell, left, true, 1, false, 1);
            addTxtNumNomDates(&conjoint, paragraph, 3, false);
        }
    }

    if (!modele().descendanceEnfants())
        return;
    KLDocTarget paragraph = doc->addParagrapheTo(cell, left, true, 1, false, 1);
    const QString text = strResumeDescendance(*person);
    doc->addText(text, paragraph, 0, QString(), m_txtSizeSmall, false, false, false);
}

QString KLDocFicheIndiCouple::strResumeDescendance(KLIndividu &person) const
{
    // The flag is tested before the children are read, so it wins over any children recorded. It
    // also gives a different text from an empty list, which only means that no descendants are
    // known.
    if (person.sansPosterite())
        return docText("KLLOC_DOC_SANS_DESC");
    // The children are read once: their number is that of the list.
    const QList<KLIndividu> enfants = person.enfants();
    const qsizetype count = enfants.size();
    if (count == 0)
        return docText("KLLOC_DOC_SANS_DESC_CONNUE");
    // Names are joined by commas, with the localized "and" before the last: three children A, B
    // and C give "A, B", then the word, then "C". With two children the comma branch is not
    // reached.
    QString liste;
    for (qsizetype i = 0; i < count; ++i) {
        const QString prenom = strPrenomConfidentiel(enfants.at(i));
        if (liste.isEmpty())
            liste = prenom;
        else if (i == count - 1)
            liste += QLatin1Char(' ') + docText("KLLOC_DOC_ET") + QLatin1Char(' ') + prenom;
        else
            liste += QStringLiteral(", ") + prenom;
    }
    // The singular text takes only the name, the plural one the number and then the list. Passing
    // both to a single arg call replaces them in one pass, so a "%1" inside a name is not taken
    // for a placeholder.
    return count == 1 ? docText("KLLOC_DOC_DESC_1").arg(liste)
                      : docText("KLLOC_DOC_DESC_NB").arg(QString::number(count), liste);
}
