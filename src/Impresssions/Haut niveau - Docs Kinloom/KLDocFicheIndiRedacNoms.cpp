// The name phrases of the narrative documents, and the French elision of
// the word "of" before a name.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

#include "Database/Objets DB/KLNom.h"
#include "Outils/Categories/KLStringCat.h"

#include <QRegularExpression>

namespace
{

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// The surname of the person without its particle, and the particle as
// stored; both empty when the surname record cannot be read.
struct Nom {
    QString nom;
    QString particule;
};
Nom nomDe(const KLIndividu &person)
{
    Nom out;
    // A person without a surname id or a document is not looked up; the callers then get two empty
    // strings.
    if (person.codeNom() <= 0 || !person.mainDocument())
        return out;
    KLNom nom(person.codeNom(), person.mainDocument());
    if (!nom.isStored())
        return out;
    out.nom = nom.strNomSansParticule();
    out.particule = nom.particule();
    return out;
}

} // namespace

// Builds the name in the order the model asks for: prefix, first names and surname, suffix, then
// the "dit" name. The result is attributed so that the styling of the first names is kept;
// strRedacNomPrenoms drops it.
KLAttributedString KLDocFicheIndiRedac::attStrRedacNomPrenoms(const KLIndividu &person) const
{
    const KLModeleFiche &m = modele();
    KLAttributedString out;
    if (m.withQualite() && !person.prefixe().isEmpty())
        out.append(person.prefixe() + u' ');
    // Format 0 is the one that asks for attributed first names; the other formats give plain text,
    // wrapped to have the same type.
    const KLAttributedString prenoms = m.formatPrenoms() == 0
        ? person.attributedStrPrenomsWithFontSize(10, false, false, false, false, false)
        : KLAttributedString(person.strPrenomWithFormat(int(m.formatPrenoms()), false));
    const Nom nom = nomDe(person);
    const QString particule = nom.particule.trimmed();
    // With "Jean Paul", the surname "Fontaine" and the stored particle "de ", case 1 gives
    // "Fontaine, Jean Paul de", case 2 "Fontaine (Jean Paul de)", case 3 "de Fontaine Jean Paul"
    // and the default "Jean Paul de Fontaine".
    switch (m.formatNomPrenom()) {
    case 1:
        out.append(nom.nom + QStringLiteral(", "));
        out.append(prenoms);
        if (!particule.isEmpty())
            out.append(u' ' + particule);
        break;
    case 2:
        out.append(nom.nom + QStringLiteral(" ("));
        out.append(prenoms);
        if (!particule.isEmpty())
            out.append(u' ' + particule);
        out.append(QStringLiteral(")"));
        break;
    case 3:
        // The particle goes in as stored, with no blank added, so "d'" stays tight against the
        // surname and "de " brings its own blank. The trimmed copy serves where the particle comes
        // last.
        out.append(nom.particule);
        out.append(nom.nom + u' ');
        out.append(prenoms);
        break;
    default:
        out.append(prenoms);
        out.append(QStringLiteral(" "));
        out.append(nom.particule);
        out.append(nom.nom);
        break;
    }
    if (m.withSuffixe() && !person.suffixe().isEmpty())
        out.append(u' ' + person.suffixe());
    if (m.withSurnom() && !person.surnom().isEmpty()) {
        const QString dit = KLStringCat::localizedStringForKey(person.sexe() == KLIndividu::kSexeFeminin
                ? QStringLiteral("KLLOC_DIT_FEM")
                : QStringLiteral("KLLOC_DIT_MASC"));
        out.append(QStringLiteral(", %1 %2").arg(dit, person.surnom()));
    }
    return out;
}

// Begins with whatever the model prints first. A caller that tests it for elision is therefore
// looking at the prefix, the surname or the first name, depending on the settings.
QString KLDocFicheIndiRedac::strRedacNomPrenoms(const KLIndividu &person) const
{
    return attStrRedacNomPrenoms(person).string();
}

// Same four orders as attStrRedacNomPrenoms, but with first-name format 2 and without prefix,
// suffix or "dit" name.
QString KLDocFicheIndiRedac::strRedacNomPrenomUsuel(const KLIndividu &person) const
{
    const Nom nom = nomDe(person);
    const QString particule = nom.particule.trimmed();
    const QString prenom = person.strPrenomWithFormat(2, false);
    const QString avecParticule = particule.isEmpty() ? QString() : u' ' + particule;
    switch (modele().formatNomPrenom()) {
    case 1:
        return nom.nom + QStringLiteral(", ") + prenom + avecParticule;
    case 2:
        return nom.nom + QStringLiteral(" (") + prenom + avecParticule + u')';
    case 3:
        return (particule.isEmpty() ? QString() : particule + u' ') + nom.nom + u' ' + prenom;
    default:
        return prenom + avecParticule + u' ' + nom.nom;
    }
}

// --- Shared phrases ----------------------------------------------------------------------------

QString KLDocFicheIndiRedac::elision(const QString &text, const QString &nom, bool atEndOnly, bool *elided)
{
    if (elided)
        *elided = false;
    if (!elidesBefore(nom))
        return text;
    const QString mot = docText("KLLOC_DOC_FILIATION_DE").trimmed();
    if (mot.isEmpty())
        return text;
    qsizetype at = -1;
    // The search ignores trailing blanks but gives a position in the untrimmed text, which the
    // replacement below needs.
    if (atEndOnly) {
        const QString trimmed = text.trimmed();
        if (trimmed.endsWith(mot, Qt::CaseInsensitive))
            at = text.lastIndexOf(mot, text.size() - 1, Qt::CaseInsensitive);
        // Only the last word of the sentence: "Nicodème" does not end with "de".
        if (at > 0 && !text.at(at - 1).isSpace())
            at = -1;
    } else {
        // Goes back over the matches found inside longer words until one follows a blank or opens
        // the text. A match at 0 ends the loop, as there is no character before it to test.
        for (at = text.lastIndexOf(mot, -1, Qt::CaseInsensitive); at > 0 && !text.at(at - 1).isSpace();)
            at = text.lastIndexOf(mot, at - 1, Qt::CaseInsensitive);
        // A word of its own, followed by a blank or by the name's place.
        if (at >= 0 && at + mot.size() < text.size() && text.at(at + mot.size()).isLetter())
            at = -1;
    }
    if (at < 0)
        return text;
    // The apostrophe joins the name: blanks after the word go with it.
    qsizetype end = at + mot.size();
    // For "Enfant de " before "Anne", at is 7 and end moves from 9 to 10, so "de " is replaced as
    // a whole and the name can follow "d’" directly.
    while (end < text.size() && text.at(end) == u' ')
        ++end;
    if (elided)
        *elided = true;
    QString out = text;
    QString apos = elidedDe();
    // The new word keeps the case of the old one: "De" becomes "D’". This needs a non-empty elided
    // form.
    if (text.at(at).isUpper())
        apos[0] = apos.at(0).toUpper();
    return out.replace(at, end - at, apos);
}

bool KLDocFicheIndiRedac::elidesBefore(const QString &nom)
{
    // Elision is a matter of French alone; in another language elision() and argsElided() leave
    // "of" as it is.
    if (docText("KLLOC_DOC_LANG") != u"fr-FR")
        return false;
    const QString mot = nom.trimmed().section(u' ', 0, 0).toLower();
    if (mot.isEmpty())
        return false;
    // The base letter of an accented one.
    const QChar first = mot.left(1).normalized(QString::NormalizationForm_D).at(0);
    // Decomposition turns "É" into "e" plus an accent, so "Élodie" elides. The ligatures œ and æ
    // do not decompose and are listed themselves.
    if (QStringLiteral("aeiouy\u0153\u00E6").contains(first))
        return true;
    if (first != u'h')
        return false;
    // Names of an aspirated h keep "de".
    static const QStringList aspires = { QStringLiteral("hugues"), QStringLiteral("hugo"),
        QStringLiteral("huguette"), QStringLiteral("habsbourg"), QStringLiteral("hollande"),
        QStringLiteral("hongrie"), QStringLiteral("hainaut"), QStringLiteral("hardy") };
    // An h is taken as mute unless the name is listed. The part before a hyphen decides, so
    // "Hugues-Henri" keeps "de" and "Henri" does not.
    return !aspires.contains(mot.section(u'-', 0, 0));
}

QString KLDocFicheIndiRedac::elidedDe()
{
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_D_APOS")).replace(u'\'', u'\u2019');
}

QString KLDocFicheIndiRedac::argsElided(const QString &format, const QStringList &args)
{
    // Elision is settled on the format first, while the placeholders still show which name follows
    // which "de". "Mariage de %1 et de %2" with Anne and Paul becomes "Mariage d’%1 et de %2", and
    // the names go in afterwards.
    QString text = format;
    const QString mot = docText("KLLOC_DOC_FILIATION_DE").trimmed();
    for (qsizetype i = 0; i < args.size() && !mot.isEmpty(); ++i) {
        if (!elidesBefore(args.at(i)))
            continue;
        // For i = 0 the pattern ends in "%1" not followed by a digit, so that "%10" is not
        // mistaken for it.
        const QRegularExpression before(QStringLiteral("(^|\\s)(%1) %%2(?!\\d)")
                                            .arg(QRegularExpression::escape(mot))
                                            .arg(i + 1),
            QRegularExpression::CaseInsensitiveOption);
        // The text changes inside the loop, so it is matched again from just past the replaced
        // word; the length + 1 removes the blank as well.
        for (auto m = before.match(text); m.hasMatch(); m = before.match(text, m.capturedStart(2) + 1)) {
            QString apos = elidedDe();
            if (m.captured(2).at(0).isUpper())
                apos[0] = apos.at(0).toUpper();
            text.replace(m.capturedStart(2), m.capturedLength(2) + 1, apos);
        }
    }
    // Every placeholder in one pass, so that an argument's own "%1" stays.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const qsizetype n = m.captured(1).toInt();
        // A number without an argument is skipped without moving from, so its placeholder is
        // copied unchanged with the next stretch of text.
        if (n < 1 || n > args.size())
            continue;
        out += text.mid(from, m.capturedStart() - from) + args.at(n - 1);
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

QString KLDocFicheIndiRedac::headingText(const char *key)
{
    // The no-break space keeps the colon from starting a line of its own.
    return docText(key).replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
}

QString KLDocFicheIndiRedac::pronom(const KLIndividu &person)
{
    return KLStringCat::capitalizedFirstLetterString(
        docText(person.sexe() == KLIndividu::kSexeFeminin ? "KLLOC_DOC_ELLE" : "KLLOC_DOC_IL"));
}
