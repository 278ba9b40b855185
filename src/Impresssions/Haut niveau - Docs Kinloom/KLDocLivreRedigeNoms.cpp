// The book's name lines, which apply its confidentiality level, and its
// Roman and letter numbering.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLStringCat.h"

#include <array>

// Confidentiality needs both the person's own mark and a level above 0 in the model. At level 0 a
// marked person is written like anyone else, by the card's methods.
bool KLDocLivreRedige::isConfidentiel(const KLIndividu &person) const
{
    return person.confidentiel() && modeleLivre().lvlConfidentiels() > 0;
}

// --- Name texts made once -------------------------------------------------------------------

bool KLDocLivreRedige::NomFait::pour(const KLIndividu &person) const
{
    // The fields compared are the ones prendre copies, and the two lists must stay the same. A
    // field copied but not compared would let a kept text outlive a change to it.
    return codeNom == person.codeNom() && sexe == person.sexe() && prenomUsuelID == person.prenomUsuelID()
        && prenoms == person.prenoms() && prefixe == person.prefixe() && suffixe == person.suffixe()
        && surnom == person.surnom();
}

void KLDocLivreRedige::NomFait::prendre(const KLIndividu &person)
{
    codeNom = person.codeNom();
    sexe = person.sexe();
    prenomUsuelID = person.prenomUsuelID();
    prenoms = person.prenoms();
    prefixe = person.prefixe();
    suffixe = person.suffixe();
    surnom = person.surnom();
}

KLAttributedString KLDocLivreRedige::attStrRedacNomPrenoms(const KLIndividu &person) const
{
    // The book reads the file as one snapshot: a stored person's name is
    // the same each time it is named, as long as its fields are.
    if (person.codeID() <= 0 || !person.isStored() || person.mainDocument() != mMainDocument())
        return KLDocFicheIndiRedac::attStrRedacNomPrenoms(person);
    // The first lookup of a person makes an entry with an empty text, which sends it into the
    // branch below. The guard above keeps out people without a stored number or from another
    // document, whose number could match someone else's entry.
    auto &fait = m_nomsFaits[person.codeID()];
    // Emptiness stands for "not made yet", so a name whose text really is empty is made again at
    // each call.
    if (fait.second.isEmpty() || !fait.first.pour(person)) {
        fait.first.prendre(person);
        fait.second = KLDocFicheIndiRedac::attStrRedacNomPrenoms(person);
    }
    return fait.second;
}

QString KLDocLivreRedige::strPrenomConfidentiel(const KLIndividu &person) const
{
    if (person.codeID() <= 0 || !person.isStored() || person.mainDocument() != mMainDocument())
        return KLDocFicheIndiRedac::strPrenomConfidentiel(person);
    auto &fait = m_prenomsFaits[person.codeID()];
    // Here null, not empty, means "not made yet", since an empty first name is a valid result
    // worth keeping.
    if (fait.second.isNull() || !fait.first.pour(person)) {
        fait.first.prendre(person);
        fait.second = KLDocFicheIndiRedac::strPrenomConfidentiel(person);
        // A null result is kept as an empty, non-null string. Otherwise the test above would take
        // it for an unmade text at each call.
        if (fait.second.isNull())
            fait.second = QStringLiteral("");
    }
    return fait.second;
}

// The confidential branches of the methods below end here, so what a confidential name shows is
// decided in this one switch.
void KLDocLivreRedige::addTxtNom(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique)
{
    if (!person || !printDoc() || isIndiHidden(*person))
        return;
    if (!isConfidentiel(*person)) {
        KLDocFicheIndiRedac::addTxtNom(person, paragraph, level, forceItalique);
        return;
    }
    // Level 0 is very big and bold, 1 normal and bold, 3 small and italic, and the others normal
    // and plain unless italics are forced.
    const bool gras = level == 0 || level == 1;
    const bool italique = forceItalique || level == 3;
    const qint64 taille = level == 0 ? txtSizeVeryBig() : level == 3 ? txtSizeSmall() : txtSizeNormal();
    const QString mot = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INDIVIDUS_CONFIDENTIEL"));
    QString text;
    QString style = styleForSexe(person->sexe());
    // Level 1 gives the surname followed by the word for confidential, 2 the name with the usual
    // first name, and 3 the word alone.
    switch (modeleLivre().lvlConfidentiels()) {
    case 1:
        // Both values go in through one arg call, so a "%2" inside a surname is not taken for a
        // place to fill.
        text = QStringLiteral("%1 %2").arg(person->strNom(), mot);
        break;
    case 2:
        text = strRedacNomPrenomUsuel(*person);
        break;
    case 3:
        text = mot;
        // The style comes from the sex, so it is dropped along with the name.
        style.clear();
        break;
    default:
        // A level with no case here writes nothing rather than falling back to the full name.
        return;
    }
    printDoc()->addText(text, paragraph, 0, style, taille, italique, gras, false);
}

void KLDocLivreRedige::addTxtNomDates(
    KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique)
{
    if (!person || !printDoc() || isIndiHidden(*person))
        return;
    // A confidential person loses the dates: the line shrinks to what addTxtNom allows.
    if (isConfidentiel(*person))
        addTxtNom(person, paragraph, level, forceItalique);
    else
        KLDocFicheIndiRedac::addTxtNomDates(person, paragraph, level, forceItalique);
}

void KLDocLivreRedige::addTxtNumNom(KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique)
{
    // The number is left out for everyone, confidential or not. The card's methods that write
    // their number through this one therefore give a line without it.
    addTxtNom(person, paragraph, level, forceItalique);
}

void KLDocLivreRedige::addTxtNumNomDates(
    KLIndividu *person, KLDocTarget paragraph, int level, bool forceItalique)
{
    if (!person || !printDoc() || isIndiHidden(*person))
        return;
    // The card's line writes the number through addTxtNumNom, here the name alone.
    if (isConfidentiel(*person))
        addTxtNom(person, paragraph, level, forceItalique);
    else
        KLDocFicheIndiRedac::addTxtNumNomDates(person, paragraph, level, forceItalique);
}

void KLDocLivreRedige::addTxtNumNomDatesProf(KLIndividu *person, KLDocTarget paragraph, int level)
{
    if (!person || !printDoc() || isIndiHidden(*person))
        return;
    // Dates and profession are dropped together for a confidential person.
    if (isConfidentiel(*person))
        addTxtNom(person, paragraph, level, false);
    else
        KLDocFicheIndiRedac::addTxtNumNomDatesProf(person, paragraph, level);
}

void KLDocLivreRedige::addTxtNumNomDatesProfAge(KLIndividu *person, KLDocTarget paragraph, int level)
{
    if (!person || !printDoc() || isIndiHidden(*person))
        return;
    // The age goes too, as it would tell as much as the dates.
    if (isConfidentiel(*person))
        addTxtNom(person, paragraph, level, false);
    else
        KLDocFicheIndiRedac::addTxtNumNomDatesProfAge(person, paragraph, level);
}

// --- Numbering ------------------------------------------------------------------------------------

QString KLDocLivreRedige::_intToRomain(qint64 number)
{
    if (number <= 0)
        return QString();
    // Beyond what the numerals write, digits.
    if (number > 3999)
        return QString::number(number);
    // One row for each power of ten, one column for each digit. The thousands row stops at MMM,
    // which is why larger numbers left earlier.
    static const std::array<std::array<const char *, 10>, 4> chiffres { {
        { "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX" },
        { "", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC" },
        { "", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM" },
        { "", "M", "MM", "MMM", "", "", "", "", "", "" },
    } };
    QString out;
    // From thousands down to units: 1994 gives M, CM, XC, IV, so MCMXCIV. A digit 0 adds an empty
    // text.
    qint64 puissance = 1000;
    for (int rang = 3; rang >= 0; --rang, puissance /= 10)
        out += QLatin1String(chiffres[rang][(number / puissance) % 10]);
    return out;
}

QString KLDocLivreRedige::_intToChar(qint64 number)
{
    // Letters as spreadsheet columns are named: z, then aa, ab, … az, ba.
    QString out;
    while (number > 0) {
        // No letter stands for zero, so each turn first shifts 1–26 to 0–25. For 28: 27 gives "b"
        // and leaves 1, then 0 gives "a" in front, so "ab". For 26: 25 gives "z" and leaves 0.
        // Zero or less gives an empty text.
        number -= 1;
        out.prepend(QChar(u'a' + char16_t(number % 26)));
        number /= 26;
    }
    return out;
}
