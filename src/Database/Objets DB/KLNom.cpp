/*
 * Holds one surname entry, splits off its particle, and derives from the text its sort, search and
 * display forms. The split lives in m_particule and m_nomSeul, which are refreshed by
 * separeNomParticule and not by the setters, so methods that need a current split run it first.
 * Loading tries the thread's memo before the database and keeps what it finds there. Saving
 * normalises the text, recomputes the sort and search forms, then writes the row and its bearers
 * together.
 */
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLNameTextMemo.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Categories/KLMutableStringCat.h"
#include "Outils/Categories/KLRange.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QCollator>

namespace
{

// initWithCoder finds the texts by these exact keys, so a changed key would leave the field empty
// for archives written earlier.
const QString archiveNom = QStringLiteral("KLArchiver_Nom_Nom");
const QString archiveNomSeul = QStringLiteral("KLArchiver_Nom_NomSeul");
const QString archiveParticule = QStringLiteral("KLArchiver_Nom_Particule");
const QString archiveNomTri = QStringLiteral("KLArchiver_Nom_NomTri");
// Written only for a spelling the user fixed, which is shown as stored.
const QString archiveUppercaseByUser = QStringLiteral("KLArchiver_Nom_UppercaseByUser");

} // namespace

KLNom::KLNom()
{
    reset();
}

KLNom::KLNom(MyDocument *document)
    : KLNom(0, document)
{
}

KLNom::KLNom(qint64 codeID, MyDocument *document)
{
    // Has to come before initRecord, because reset sets the identifier to 0 and would wipe a
    // loaded entry.
    reset();
    initRecord(codeID, document);
}

void KLNom::reset()
{
    m_lazyNote.reset();
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_nom.clear();
    m_nomTri.clear();
    m_nomUCD.clear();
    m_rattachement = 0;
    m_uppercaseByUser = false;
    m_particule.clear();
    m_nomSeul.clear();
    m_bindNom = {};
    m_bindUppercaseByUser = {};
}

void KLNom::loadNom(qint64 codeID)
{
    MyDocument *document = mainDocument();
    reset();
    setCodeID(codeID);
    if (!document)
        return;
    // A surname a reader has read already in its scope is not read again.
    if (const KLNom *known = KLNameTextMemo::knownRecord<KLNom>(document, codeID)) {
        *this = *known;
        // The copy brings the bound fields along, so nothing is left to fill. The memo's own
        // record must not be held on to, as a later call to the memo may drop it.
        return;
    }
    const bool found = KLRequeteNoms(document).loadNom(*this, codeID);
    // The bound texts take the display form, with the letter case of the settings, and not the raw
    // m_nom.
    m_bindNom.shown = strNom();
    m_bindNom.saved = m_bindNom.shown;
    m_bindUppercaseByUser.shown = m_uppercaseByUser;
    m_bindUppercaseByUser.saved = m_uppercaseByUser;
    // Kept last, so that the copy includes the bound fields. A row that was not found is not kept,
    // and the next load asks the database again.
    if (found)
        KLNameTextMemo::keepRecord(*this);
}

KLResult<void> KLNom::saveNom()
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    // Must come first, since both forms are computed from m_nom. With "  van  Dyck" the leading
    // spaces would hide the particle; once it is "van Dyck", the sort form files it under DYCK.
    normaliseNom();
    m_nomTri = sortedString();
    m_nomUCD = searchString();
    return KLRequeteNoms(document).saveNomAndBearers(*this);
}

KLResult<void> KLNom::saveRecord(bool)
{
    return saveNom();
}

const QStringList &KLNom::listeParticules()
{
    static const QStringList particules = [] {
        // The first match wins, so "de las " has to stand before "de " and "van der " before "van
        // ". The closing space is part of the entry and keeps "Delacroix" whole. "de la Tour"
        // matches "de " and leaves "la Tour".
        QStringList list { QStringLiteral("af "), QStringLiteral("av "), QStringLiteral("d'"),
            QStringLiteral("da "), QStringLiteral("das "), QStringLiteral("de las "),
            QStringLiteral("de les "), QStringLiteral("de los "), QStringLiteral("de "),
            QStringLiteral("del "), QStringLiteral("della "), QStringLiteral("di "), QStringLiteral("dos "),
            QStringLiteral("las "), QStringLiteral("los "), QStringLiteral("of "), QStringLiteral("van den "),
            QStringLiteral("van der "), QStringLiteral("van "), QStringLiteral("von der "),
            QStringLiteral("von "), QStringLiteral("zu ") };
        // Adds twenty prefixes, from "1" and a tab to "44444" and a tab. The tab closes each one,
        // so "1" with its tab cannot match a text that begins with "11", and their order does not
        // matter.
        for (int repeat = 1; repeat <= 5; ++repeat) {
            for (const QChar digit : { u'1', u'2', u'3', u'4' })
                list << QString(repeat, digit) + QLatin1Char('\t');
        }
        return list;
    }();
    return particules;
}

void KLNom::separeNomParticule()
{
    m_particule.clear();
    m_nomSeul = m_nom;
    // The match is case-sensitive: "de Gaulle" is split, "De Gaulle" is not. The particle keeps
    // its closing space or apostrophe, so m_particule followed by m_nomSeul gives m_nom again.
    for (const QString &particule : listeParticules()) {
        if (m_nom.startsWith(particule, Qt::CaseSensitive)) {
            m_particule = particule;
            m_nomSeul = m_nom.mid(particule.size());
            return;
        }
    }
}

QString KLNom::nomSeul()
{
    separeNomParticule();
    return m_nomSeul;
}

QString KLNom::sortedString()
{
    separeNomParticule();
    // "de Béthune" gives BETHUNE, BÉTHUNE and "de ", joined by tabs, and so sorts beside
    // "Béthune". Letter case of the bare name is lost, which gives "Dupont" and "DUPONT" one sort
    // form.
    QString sorted = KLStringCat::upperCaseNoDiacritic(m_nomSeul) + QLatin1Char('\t') + m_nomSeul.toUpper();
    if (!m_particule.isEmpty())
        sorted += QLatin1Char('\t') + m_particule;
    return sorted;
}

QString KLNom::searchString() const
{
    return KLStringCat::stringUCD(m_nom);
}

QString KLNom::strNomAvecParticule(bool avecParticule)
{
    // Tested on the whole text before any split, so for a missing surname the split fields keep
    // their earlier values.
    if (isSansNom())
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM"));
    separeNomParticule();
    // Only the bare name changes case. The particle goes back in front as stored, without an added
    // space, since it carries its own.
    const QString cased = strNomSeulWithCase(m_nomSeul);
    return avecParticule ? m_particule + cased : cased;
}

QString KLNom::strNomSeulWithCase(const QString &nomSeul) const
{
    // Skips the case setting, the exceptions and the final capitalisation alike.
    if (m_uppercaseByUser)
        return nomSeul;
    static const KLKeptIntegerSetting caseNom(QStringLiteral("KLPrefsCaseNom"));
    const int mode = int(caseNom.value());
    QString cased = KLStringCat::strWithCase(nomSeul, mode).value_or(nomSeul);
    if (const KLAppSupport *support = KLAppController::appSupport()) {
        const KLCharacterSet blanks = KLCharacterSet::fromCharacters(QStringLiteral(" "));
        // The words come from the name as given and are looked up in upper case, so the case
        // setting does not affect which exceptions are found. The replacement ignores case because
        // cased may already spell the word differently, and the range is taken anew each time, as
        // a replacement can change the length.
        for (const QString &word :
            KLStringCat::componentsSeparatedByStringIncludingApostrophe(nomSeul, QStringLiteral(" "))) {
            if (word.isEmpty())
                continue;
            const QString exception = support->strExceptionNomForExceptionUC(word.toUpper());
            if (!exception.isEmpty())
                KLMutableStringCat::replaceOccurrencesOfExactWord(
                    cased, word, exception, Qt::CaseInsensitive, KLRange { 0, cased.size() }, blanks);
        }
    }
    // Runs after the exceptions, so it also applies to a first word that one of them replaced.
    return KLStringCat::capitalizedFirstLetterString(cased);
}

void KLNom::controleNom()
{
    // The ends are kept here, so a surname of blanks only becomes one space and does not count as
    // empty.
    m_nom = KLStringCat::removeDoubleSpacesNoTrim(m_nom);
    if (m_nom.isEmpty())
        m_nom = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM"));
}

void KLNom::normaliseNom()
{
    controleNom();
    m_nom = KLStringCat::removeDoubleSpaces(m_nom);
    // The second pass catches what trimming empties: three spaces become one, then none, and only
    // now the text for a missing surname.
    controleNom();
}

const QStringList &KLNom::textesSansNom()
{
    static const QStringList texts = [] {
        const QString key = QStringLiteral("KLLOC_SANS_NOM");
        QStringList list;
        for (const QString &language : KLLocalizer::languages()) {
            const QString text = KLLocalizer::textInLanguage(KLLocalizer::tableLocalizable(), key, language);
            // A table without the key gives the text the localiser shows then.
            list << (text.isEmpty() ? QStringLiteral("xxx") + key : text);
        }
        // Languages may share a text. The list is built once, and isTexteSansNom compares with it
        // exactly, letter case and spaces included.
        list.removeDuplicates();
        return list;
    }();
    return texts;
}

QString KLNom::checkNomVide(const QString &text)
{
    if (KLStringCat::stringByTrimmingWhiteSpace(text).isEmpty())
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NOM_PAR_DEFAUT"));
    // A text that is not blank comes back untouched, with any spaces at its ends.
    return text;
}

int KLNom::particuleNomLocalizedCompare(const QString &nom, const QString &other)
{
    KLNom first;
    first.setNom(nom);
    KLNom second;
    second.setNom(other);
    QCollator collator;
    // Zero means equal sort forms, not equal texts: "Dupont" and "DUPONT" compare as 0.
    const int order = collator.compare(first.sortedString(), second.sortedString());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QVariantMap KLNom::encodeWithCoder() const
{
    // Nothing is recomputed here, so the split and the sort form are those of the last method that
    // set them; after setNom alone they still belong to the earlier surname.
    QVariantMap archive { { archiveNom, m_nom }, { archiveNomSeul, m_nomSeul },
        { archiveParticule, m_particule }, { archiveNomTri, m_nomTri } };
    if (m_uppercaseByUser)
        archive.insert(archiveUppercaseByUser, true);
    return archive;
}

KLNom KLNom::initWithCoder(const QVariantMap &archive)
{
    // The result has identifier 0 and is tied to no row. Keys absent from the archive give empty
    // texts and an unset mark.
    KLNom nom;
    nom.m_nom = archive.value(archiveNom).toString();
    nom.m_nomSeul = archive.value(archiveNomSeul).toString();
    nom.m_particule = archive.value(archiveParticule).toString();
    nom.m_nomTri = archive.value(archiveNomTri).toString();
    nom.m_uppercaseByUser = archive.value(archiveUppercaseByUser).toBool();
    return nom;
}

void KLNom::setBindNom(const QString &text)
{
    if (text == m_nom)
        return;
    m_nom = text;
    // Updates what the field shows, in display form; the saved text stays as it was and nothing is
    // written.
    m_bindNom.shown = strNom();
}

KLResult<void> KLNom::setBindNomSave(const QString &text)
{
    if (text == m_nom)
        return {};
    KLResult<void> saved = applyBoundEdit(
        m_nom, [this](const QString &v) { m_nom = v; }, m_bindNom, text);
    // The saved text becomes the display form, as after loadNom, and only when the save succeeded.
    if (saved)
        m_bindNom.saved = strNom();
    return saved;
}

void KLNom::setBindUppercaseByUser(bool value)
{
    m_uppercaseByUser = value;
    m_bindUppercaseByUser.shown = value;
}

KLResult<void> KLNom::setBindUppercaseByUserSave(bool value)
{
    return applyBoundEdit(
        m_uppercaseByUser, [this](bool v) { m_uppercaseByUser = v; }, m_bindUppercaseByUser, value);
}
