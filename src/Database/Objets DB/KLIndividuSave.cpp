// Saving a person: its row with the sort form of its surname and its search
// forms, its first names decoded into first-name links with a usual first
// name, and its profession text recognised into profession links.
#include "Database/Objets DB/KLIndividu.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLLienPrenom.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableStringCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QFont>
#include <QSet>

#include <algorithm>

namespace
{

const QChar quote = u'"';

// The separators of first names: those of the person without the plain
// double quote, which marks the usual first name instead.
const KLCharacterSet &prenomSeparators()
{
    static const KLCharacterSet set = KLCharacterSet::fromCharacters(QStringLiteral(" ,(){}[]\u201C\u201D"));
    return set;
}

QStringList splitWords(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (prenomSeparators().contains(c)) {
            words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    words << word;
    return words;
}

bool isCaseException(const QString &word)
{
    const KLAppSupport *support = KLAppController::appSupport();
    return support && !support->strExceptionPrenomForExceptionUC(word.toUpper()).isEmpty();
}

QString withoutQuotes(const QString &word)
{
    QString text = word;
    text.remove(quote);
    return text;
}

// The words that open and close a part of several words between double
// quotes ("Sr. Sabina"): such a part is no usual first name, a nickname
// rather, and keeps its quotes in the text.
QSet<QString> quotedGroupEnds(const QStringList &words)
{
    QSet<QString> ends;
    QString opening;
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        // One quote, at one end of the word.
        const bool single = word.count(quote) == 1 && word.size() > 1;
        if (single && word.endsWith(quote) && !opening.isEmpty()) {
            ends << opening << word;
            opening.clear();
        } else if (single && word.startsWith(quote)) {
            opening = word;
        } else if (word.contains(quote)) {
            opening.clear();
        }
    }
    return ends;
}

// The words with a quoted first name against another (Agnes"Maudy", as some
// programs write a nickname) cut into their pieces, the quoted one with its
// quotes, which go in quotedPieces: each piece is a first name, and the text
// keeps the word as it was written.
QStringList withQuotedPiecesApart(const QStringList &words, QSet<QString> &quotedPieces)
{
    QStringList out;
    for (const QString &word : words) {
        const qsizetype inner = word.size() > 2 ? word.indexOf(quote, 1) : -1;
        if (word.count(quote) < 2 || inner < 0 || inner > word.size() - 2) {
            out << word;
            continue;
        }
        QString piece;
        int seen = 0;
        for (const QChar c : word) {
            if (c != quote) {
                piece += c;
            } else if (seen++ % 2 == 0) {
                if (!piece.isEmpty())
                    out << piece;
                piece = c;
            } else {
                out << piece + c;
                quotedPieces << piece + c;
                piece.clear();
            }
        }
        if (!piece.isEmpty()) {
            out << piece;
            if (piece.startsWith(quote))
                quotedPieces << piece;
        }
    }
    return out;
}

} // namespace

KLResult<void> KLIndividu::saveIndividuWithUndo(bool withUndo, SaveMode mode)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    // Refused before anything is read or written: neither the row nor links.
    if (m_codeNom == 0)
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a person without surname entry"));

    const bool wasSaving = m_isSaving;
    m_isSaving = true;
    const QString formerPrenoms = m_prenoms;
    const QString formerNomTri = m_nomTri;
    const qint64 formerUsuel = m_prenomUsuelID;

    const KLNom nom(m_codeNom, document);
    if (nom.isStored()) {
        KLNom entry = nom;
        m_nomTri = entry.sortedString();
    }
    // The main events as they stand in the file, so that the row keeps their
    // current identifiers and sort values (a stale copy never writes back a
    // deleted or redated event); then the usual first name, read before the
    // links are rewritten.
    mainEventNaissanceTri();
    mainEventDecesTri();
    loadedPrenomUsuelID();

    // The first names are decoded once the person has its identifier and
    // before its row is written, so that the row keeps the decoded text.
    auto firstNames = [this](KLIndividu &) -> KLResult<void> {
        const auto decoded = decodePrenomsAndSave(true, true, false);
        if (!decoded)
            return decoded.error();
        computeSearchForms();
        return {};
    };
    auto professions = [this, document](KLIndividu &) -> KLResult<void> {
        return KLRequeteNoms(document).saveLiensProfessionsForIndividu(codeID(), m_profession, true);
    };
    computeSearchForms();
    KLUndoManager *undo = withUndo ? document->undoManager() : nullptr;
    if (undo)
        undo->beginUndoGrouping();
    KLResult<void> saved
        = KLRequeteIndividus(document).saveIndividu(*this, withUndo, mode, firstNames, professions);
    if (undo)
        undo->endUndoGrouping();
    if (!saved) {
        m_prenoms = formerPrenoms;
        m_nomTri = formerNomTri;
        m_prenomUsuelID = formerUsuel;
        computeSearchForms();
    }
    m_isSaving = wasSaving;
    return saved;
}

KLResult<void> KLIndividu::saveProfessionIndividu(bool withSharedDb)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    m_professionUCD = KLStringCat::upperCaseNoDiacritic(m_profession);
    auto professions = [this, document, withSharedDb](KLIndividu &) -> KLResult<void> {
        return KLRequeteNoms(document).saveLiensProfessionsForIndividu(codeID(), m_profession, withSharedDb);
    };
    return KLRequeteIndividus(document).saveProfessionOfIndividu(*this, professions);
}

qint64 KLIndividu::loadedPrenomUsuelID()
{
    if (m_prenomUsuelID < 0) {
        if (!mainDocument() || codeID() < 1)
            return 0;
        m_prenomUsuelID = KLRequeteNoms(mainDocument()).prenomUsuelIdForIndiId(codeID());
    }
    return m_prenomUsuelID;
}

void KLIndividu::normalisePrenomsQuotes()
{
    if (!m_prenoms.contains(QStringLiteral(" \"")))
        return;
    m_prenoms.replace(QStringLiteral(" \" "), QStringLiteral("\" "));
    if (m_prenoms.size() >= 2 && m_prenoms.endsWith(QStringLiteral(" \"")))
        m_prenoms.replace(m_prenoms.size() - 2, 2, QString(quote));
}

KLResult<QList<KLPrenom>> KLIndividu::decodePrenomsAndSave(bool save, bool saveLiens, bool withRecords)
{
    MyDocument *document = mainDocument();
    const bool writes = save || saveLiens;
    if (writes && !document)
        return noDocumentError();

    normalisePrenomsQuotes();
    const QStringList comments = KLStringCat::getCommentaireInStringWithParenthese(m_prenoms, true, false);
    QString work = m_prenoms;
    for (const QString &comment : comments)
        work.remove(comment);
    QSet<QString> quotedPieces;
    const QStringList words
        = withQuotedPiecesApart(splitWords(KLStringCat::removeDoubleSpaces(work)), quotedPieces);
    const QSet<QString> groupEnds = quotedGroupEnds(words);
    QStringList kept;
    for (const QString &word : words) {
        if (word.isEmpty() || kept.contains(word) || isCaseException(word))
            continue;
        kept << word;
    }

    QList<KLPrenom> result;
    if (!writes) {
        for (const QString &word : std::as_const(kept)) {
            KLPrenom prenom(document);
            prenom.setPrenom(word);
            if (document) {
                if (const qint64 stored = KLRequeteNoms(document).codeIDPrenomWithoutCreation(prenom))
                    prenom = KLPrenom(stored, document);
            }
            result << prenom;
        }
    } else {
        KLRequeteNoms requete(document);
        if (saveLiens) {
            if (auto deleted = requete.deleteLiensPrenomsForIndividu(codeID()); !deleted)
                return deleted.error();
        }
        // The person's sex, as a first name's default sex ('?' for any other code).
        const qint64 sexe = m_sexe == kSexeMasculin || m_sexe == kSexeFeminin ? m_sexe : kSexeIndetermine;
        QList<KLLienPrenom> links;
        // From the last word to the first, so that of two usual first names
        // the first in the text is kept as the person's.
        for (qsizetype w = kept.size() - 1; w >= 0; --w) {
            const QString &word = kept.at(w);
            KLLienPrenom link(document);
            link.setXrefIndividu(codeID());
            KLPrenom prenom(document);
            prenom.setSexeDefaut(sexe);
            if (groupEnds.contains(word) || quotedPieces.contains(word)) {
                prenom.setPrenom(KLStringCat::stringByTrimmingWhiteSpace(withoutQuotes(word)));
                if (prenom.prenom().isEmpty())
                    continue;
            } else if (word.startsWith(quote) || word.endsWith(quote)) {
                if (word == QString(quote) || word == QString(2, quote)) {
                    KLMutableStringCat::replaceOccurrencesOfExactWord(m_prenoms, word, QStringLiteral(""),
                        Qt::CaseSensitive, KLRange { 0, m_prenoms.size() }, prenomSeparators());
                    m_prenoms = KLStringCat::removeDoubleSpaces(m_prenoms);
                    continue;
                }
                prenom.setPrenom(KLStringCat::stringByTrimmingWhiteSpace(withoutQuotes(word)));
                if (prenom.prenom().isEmpty())
                    continue;
                prenom.setPrenomUCD(KLStringCat::upperCaseNoDiacritic(prenom.prenom()));
                if (word.size() > 1 && word.startsWith(quote) && word.endsWith(quote)) {
                    link.setUsuel(true);
                    const auto usuel = requete.codeIDPrenom(prenom);
                    if (!usuel)
                        return usuel.error();
                    m_prenomUsuelID = usuel.value();
                }
                m_prenoms = KLStringCat::removeDoubleSpaces(m_prenoms.replace(word, prenom.prenom()));
            } else if (word.contains(quote)) {
                prenom.setPrenom(withoutQuotes(word));
                m_prenoms = KLStringCat::removeDoubleSpaces(m_prenoms.replace(word, prenom.prenom()));
            } else {
                prenom.setPrenom(word);
            }
            prenom.setPrenomUCD(KLStringCat::upperCaseNoDiacritic(prenom.prenom()));
            qint64 prenomID = prenom.codeID();
            if (prenomID <= 0) {
                const auto found = requete.codeIDPrenom(prenom);
                if (!found)
                    return found.error();
                prenomID = found.value();
            }
            link.setXrefPrenom(prenomID);
            const qint64 usuelID = loadedPrenomUsuelID();
            if (usuelID > 0 && usuelID == prenomID)
                link.setUsuel(true);
            links.prepend(link);
            if (withRecords)
                result.prepend(prenomID == prenom.codeID() ? prenom : KLPrenom(prenomID, document));
        }
        // The links are stored in the order of the text, which readers take
        // as the order of the person's first names.
        if (saveLiens) {
            for (KLLienPrenom &link : links) {
                if (auto saved = link.saveLienPrenom(); !saved)
                    return saved.error();
            }
        }
    }

    QString restored = m_prenoms;
    for (const QString &comment : comments)
        restored.replace(KLStringCat::removeDoubleSpaces(withoutQuotes(comment)), comment);
    m_prenoms = KLStringCat::removeDoubleSpaces(restored);
    return result;
}

void KLIndividu::changeSexeWithPrenom()
{
    const QString former = m_prenoms;
    const auto decoded = decodePrenomsAndSave(false, false);
    m_prenoms = former;
    if (!decoded || decoded.value().isEmpty() || !mainDocument())
        return;
    const qint64 sexe = KLRequeteNoms(mainDocument()).sexeOfPrenom(decoded.value().first().prenom());
    if (sexe != 0)
        m_sexe = sexe;
}

KLResult<void> KLIndividu::changePrenomUsuel(qint64 prenomID)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    if (auto changed = KLRequeteNoms(document).changePrenomUsuel(prenomID, codeID()); !changed)
        return changed;
    m_prenomUsuelID = prenomID;
    if (KLUndoManager *undo = document->undoManager())
        undo->setCompteur(undo->compteur() + 1);
    return {};
}

KLResult<void> KLIndividu::changePrenomsAndUppercaseByUserWithSaisie(const QString &text, bool)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    m_prenoms = KLStringCat::stringByTrimmingWhiteSpace(text);
    auto decoded = decodePrenomsAndSave(false, false);
    if (!decoded)
        return decoded.error();
    const QString upper = m_prenoms.toUpper();
    for (KLPrenom &prenom : decoded.value()) {
        if (prenom.codeID() <= 0)
            prenom.setSexeDefaut(KLPrenom::kSexeIndetermine);
        const QString wanted = prenom.prenom().toUpper();
        const qsizetype at = upper.indexOf(wanted);
        // Upper-casing may change a length (ß): such a word is left as it is.
        if (at < 0 || upper.size() != m_prenoms.size())
            continue;
        if (auto changed
            = prenom.changePrenomAndUppercaseByUserWithSaisie(m_prenoms.mid(at, wanted.size()), true);
            !changed)
            return changed;
    }
    return {};
}

QTextCharFormat KLIndividu::emphasisAttributesForPrenomWithFont(const QFont &font)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setFontUnderline(true);
    return format;
}
