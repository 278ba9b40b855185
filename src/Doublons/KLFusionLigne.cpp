/*
 * Works out, for one row comparing A and B, which sides are taken, what the result text is and how
 * the three cells are shown. The texts, flags and records must be set before loadInitial, which
 * makes the proposal; rows that are not linked, headers or locked go on to loadInitialOpen, which
 * converts and cuts the texts before comparing them. A click then changes the selection flags, and
 * refresh rebuilds the result and the cell states from them without touching the texts of A and B.
 * Both the proposal and refresh join texts through joined, which may link the row as a side
 * effect.
 */
#include "Doublons/KLFusionLigne.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"

#include <QStringList>

namespace
{

// Texts compare exactly; an absent text equals nothing.
bool sameText(const QString &a, const QString &b)
{
    // The null tests are needed because Qt's == finds a null text equal to an empty one. Two empty
    // texts that are not null do count as the same.
    return !a.isNull() && !b.isNull() && a == b;
}

QString cutToLength(const QString &text)
{
    // A text of 801 characters becomes the first 800 plus a space and an ellipsis. Cutting a cut
    // text again gives the same text, so repeated proposals do no harm.
    if (text.size() <= KLFusionLigne::kLongueurMax)
        return text;
    return text.left(KLFusionLigne::kLongueurMax) + QStringLiteral(" \u2026");
}

// The first-name separators of the person model less the straight double
// quote: a name between straight quotes stays one piece.
bool isPrenomSeparator(QChar c)
{
    static const QString separators = QStringLiteral(" ,(){}[]\u201C\u201D");
    return separators.contains(c);
}

QStringList splitPrenoms(const QString &text)
{
    // Every separator closes a piece, so "Jean, Marie" gives "Jean", an empty piece and "Marie",
    // and an empty text gives one empty piece.
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        if (isPrenomSeparator(c)) {
            pieces << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces << piece;
    return pieces;
}

} // namespace

bool klFusionSameObjet(const KLFusionObjet &a, const KLFusionObjet &b)
{
    // Equal indexes mean both sides hold the same kind of record, which std::get below relies on:
    // it throws on another kind.
    if (!klFusionHasObjet(a) || a.index() != b.index())
        return false;
    return std::visit(
        [&b](const auto &held) -> bool {
            using Held = std::decay_t<decltype(held)>;
            // The empty alternative has no pointer to compare, so it needs a branch of its own to
            // compile.
            if constexpr (std::is_same_v<Held, std::monostate>)
                return false;
            else
                return held && held == std::get<Held>(b);
        },
        a);
}

KLFusionLigne::KLFusionLigne(MyDocument *document)
    : m_document(document)
{
}

const QImage &KLFusionLigne::image() const
{
    // The maker is dropped after its first run, even if it gave a null picture; hasImage is false
    // from then on in that case.
    if (m_imageMaker) {
        m_image = m_imageMaker();
        m_imageMaker = nullptr;
    }
    return m_image;
}

void KLFusionLigne::setFlags(int flags)
{
    // The first three flags are set or cleared by each call: 6 makes the row concatenable and
    // linkable and clears lockable. The note flag only adds; leaving it out does not undo an
    // earlier note row.
    m_isLockable = flags & kLockableFlag;
    m_isConcatenable = flags & kConcatenableFlag;
    m_isLinkable = flags & kLinkableFlag;
    if (flags & kNoteFlag) {
        m_isWrapable = true;
        m_heightOfRow = 35;
    }
}

void KLFusionLigne::loadInitial()
{
    // Selections and states start afresh, but a link or a lock set by an earlier proposal stays.
    // The order of the tests matters: a union header with both sides is linked, repliable and
    // locked at once, and is treated as linked.
    m_cellTypeA = m_cellTypeB = m_cellTypeR = kNeutre;
    m_indiASelected = m_indiBSelected = false;
    if (m_isLinkable && sameText(m_strIndiA, m_strIndiB))
        m_isLinkedAB = true;
    if (m_isLinkedAB) {
        m_indiASelected = m_indiBSelected = true;
        m_cellTypeA = m_cellTypeB = kPris;
        m_strIndiR = m_strIndiA;
        return;
    }
    // A header takes both sides without looking at the records, so readers of these flags must
    // also check that the side holds one.
    if (m_isRepliable) {
        m_indiASelected = m_indiBSelected = true;
        return;
    }
    if (m_isLocked) {
        if (klFusionHasObjet(m_objectA)) {
            m_indiASelected = true;
            m_cellTypeA = kPris;
            m_strIndiR = m_strIndiA;
        }
        // B comes second, so its text is the one left in the result when both sides hold a record.
        if (klFusionHasObjet(m_objectB)) {
            m_indiBSelected = true;
            m_cellTypeB = kPris;
            m_strIndiR = m_strIndiB;
        }
        return;
    }
    loadInitialOpen();
}

void KLFusionLigne::loadInitialOpen()
{
    // Every proposal starts from the texts as set, so that a second one
    // (a group taken again) does not convert converted texts.
    m_strIndiA = m_rawA;
    m_strIndiB = m_rawB;
    if (m_strKVC == QLatin1String("dateGed")) {
        // Null texts are not converted, so an absent side stays absent.
        if (!m_strIndiA.isNull())
            m_strIndiA = KLDate::dateTextFromGedcom(m_rawA, 7, false, false);
        if (!m_strIndiB.isNull())
            m_strIndiB = KLDate::dateTextFromGedcom(m_rawB, 7, false, false);
    } else if (m_strKVC == QLatin1String("timeGed")) {
        // Both sides are given the same fixed day, so only the times can make the texts differ.
        const QString jour = QStringLiteral("1 JAN 1900");
        if (!m_strIndiA.isNull())
            m_strIndiA = KLDate::timeTextFromString(m_rawA, jour);
        if (!m_strIndiB.isNull())
            m_strIndiB = KLDate::timeTextFromString(m_rawB, jour);
    }
    // Cut after the conversion and before the comparisons, which thus work on what the cells show:
    // two longer texts with the same first 800 characters count as equal.
    m_strIndiA = cutToLength(m_strIndiA);
    m_strIndiB = cutToLength(m_strIndiB);
    m_strIndiR = cutToLength(m_strIndiR);

    if (m_isConcatenable) {
        // The join is made first and the flags are read off it. "x" and an empty text give "x", so
        // only A is taken; "x" and "y" give "x - y", so both are.
        m_strIndiR = joined(m_strIndiA, m_strIndiB);
        if (sameText(m_strIndiA, m_strIndiB)) {
            m_indiASelected = true;
            m_cellTypeA = m_cellTypeB = kPris;
        } else if (sameText(m_strIndiA, m_strIndiR)) {
            m_indiASelected = true;
            m_cellTypeA = kPris;
        } else if (sameText(m_strIndiB, m_strIndiR)) {
            m_indiBSelected = true;
            m_cellTypeB = kPris;
        } else {
            m_indiASelected = m_indiBSelected = true;
            m_cellTypeA = m_cellTypeB = kPris;
        }
        m_cellTypeR = kNeutre;
    } else if (m_strKVC == QLatin1String("codePere") || m_strKVC == QLatin1String("codeMere")) {
        loadInitialParent();
    } else if (m_strIndiA.isEmpty() && m_strIndiB.isEmpty()) {
        // This case comes before the equality test, which would otherwise take A for two empty
        // texts.
        m_strIndiR = QStringLiteral("");
    } else if (sameText(m_strIndiA, m_strIndiB)) {
        m_strIndiR = m_strIndiA;
        m_indiASelected = true;
        // With equal texts there is nothing to choose, so a lockable row ignores clicks from here
        // on.
        if (m_isLockable) {
            m_isLocked = true;
            m_cellTypeA = m_cellTypeB = kPris;
        }
    } else if (!m_strIndiA.isEmpty() && !m_strIndiB.isEmpty()) {
        // Neither side is taken until a click decides; refresh then clears the conflict.
        m_cellTypeR = kConflit;
    } else if (!m_strIndiA.isEmpty()) {
        m_indiASelected = true;
        m_cellTypeA = kPris;
        m_strIndiR = m_strIndiA;
    } else {
        m_indiBSelected = true;
        m_cellTypeB = kPris;
        m_strIndiR = m_strIndiB;
    }
    // Comes last so that an empty cell is neutral, whatever the branches above set.
    if (m_strIndiA.isEmpty())
        m_cellTypeA = kNeutre;
    if (m_strIndiB.isEmpty())
        m_cellTypeB = kNeutre;
}

// Compares the parents by code, not by name, so two people with the same name still conflict.
// Codes 12 and 15 conflict, 12 and 12 link the row, and 12 and 0 take A; with 0 on both sides
// nothing is taken.
void KLFusionLigne::loadInitialParent()
{
    const bool pere = m_strKVC == QLatin1String("codePere");
    auto parentOf = [pere](const KLFusionObjet &objet) -> qint64 {
        const auto individu = klFusionObjet<KLIndividu>(objet);
        if (!individu)
            return 0;
        return pere ? individu->codePere() : individu->codeMere();
    };
    const qint64 parentA = parentOf(m_objectA);
    const qint64 parentB = parentOf(m_objectB);
    if (parentA != 0 && parentB != 0 && parentA != parentB) {
        m_strIndiR = m_strIndiA;
        m_cellTypeR = kConflit;
    } else if (parentA != 0 && parentA == parentB) {
        m_strIndiR = m_strIndiA;
        m_indiASelected = m_indiBSelected = true;
        m_isLinkedAB = true;
        m_cellTypeA = m_cellTypeB = kPris;
    } else if (parentA != 0) {
        m_strIndiR = m_strIndiA;
        m_indiASelected = true;
        m_cellTypeA = kPris;
    } else if (parentB != 0) {
        m_strIndiR = m_strIndiB;
        m_indiBSelected = true;
        m_cellTypeB = kPris;
    }
}

QString KLFusionLigne::joined(const QString &a, const QString &b)
{
    return m_strKVC == QLatin1String("prenoms") ? fusionPrenoms(a, b) : fusionStrings(a, b);
}

QString KLFusionLigne::fusionStrings(const QString &a, const QString &b)
{
    // Tested before equality, so two empty texts do not link the row.
    if (a.isEmpty())
        return b;
    if (a == b) {
        if (m_isLinkable)
            m_isLinkedAB = true;
        return a;
    }
    if (!b.isEmpty())
        return a + QStringLiteral(" - ") + b;
    return a;
}

QString KLFusionLigne::fusionPrenoms(const QString &prenomsA, const QString &prenomsB)
{
    auto piecesAndComments = [](const QString &text, QStringList &comments) {
        // Comments are taken out before the split, so the separators inside them do not break them
        // up, and are put back after the names.
        comments = KLStringCat::getCommentaireInStringWithParenthese(text, true, false);
        QString copy = text;
        for (const QString &comment : std::as_const(comments))
            copy.remove(comment, Qt::CaseSensitive);
        return splitPrenoms(KLStringCat::removeDoubleSpaces(copy));
    };
    QStringList commentsA;
    QStringList commentsB;
    QStringList merged = piecesAndComments(prenomsA, commentsA);
    const QStringList piecesB = piecesAndComments(prenomsB, commentsB);
    for (const QString &piece : piecesB) {
        // The match is exact, including case. "Jean Marie" and "Marie Paul" give "Jean Marie Paul"
        // with a space at the end; a name repeated within B is also added only once.
        if (!merged.contains(piece))
            merged << piece;
    }
    QString result;
    for (const QString &piece : std::as_const(merged))
        result += piece + QLatin1Char(' ');
    for (const QString &comment : std::as_const(commentsA))
        result += QLatin1Char(' ') + comment;
    for (const QString &comment : std::as_const(commentsB))
        result += QLatin1Char(' ') + comment;
    return result;
}

void KLFusionLigne::clicInCellWithColumnIdentifier(const QString &identifier)
{
    if (m_isLocked || m_isLockedByParent)
        return;
    // A click on the result column ends here without changing a plain row.
    const bool sideA = identifier == QLatin1String("indiA");
    if (!sideA && identifier != QLatin1String("indiB"))
        return;
    // The references let one piece of code serve both sides; the flags are changed in place.
    bool &clicked = sideA ? m_indiASelected : m_indiBSelected;
    bool &other = sideA ? m_indiBSelected : m_indiASelected;
    const QString &clickedText = sideA ? m_strIndiA : m_strIndiB;
    const QString &otherText = sideA ? m_strIndiB : m_strIndiA;
    // An empty side cannot be taken by a click.
    if (clickedText.isEmpty())
        return;
    clicked = !clicked;
    if (m_isLinkedAB) {
        other = clicked;
    } else if (!m_isConcatenable) {
        // Outside joined rows the sides exclude each other. With A taken, a click on A hands the
        // choice to B, or leaves nothing taken when B is empty. In a concatenable row each side
        // switches on its own.
        other = !clicked;
        if (otherText.isEmpty())
            other = false;
    }
    refresh();
}

void KLFusionLigne::refresh()
{
    // Starts from both sides taken and no conflict, then lowers the states that do not fit.
    m_cellTypeA = m_cellTypeB = kPris;
    m_cellTypeR = kNeutre;
    if (m_isLinkedAB) {
        m_strIndiR = m_strIndiA;
        // Only A's flag is read for a linked row, so whoever changes the selection must keep both
        // flags equal.
        if (!m_indiASelected) {
            m_cellTypeA = m_cellTypeB = kNonPris;
            m_strIndiR = QStringLiteral("");
        }
        return;
    }
    // The result text of a locked row is left as it was; only the cell states follow the flags.
    if (m_isLocked) {
        m_cellTypeA = !klFusionHasObjet(m_objectA) ? kNeutre : (m_indiASelected ? kPris : kNonPris);
        m_cellTypeB = !klFusionHasObjet(m_objectB) ? kNeutre : (m_indiBSelected ? kPris : kNonPris);
        return;
    }
    if (m_isConcatenable) {
        if (m_indiASelected && m_indiBSelected) {
            m_strIndiR = joined(m_strIndiA, m_strIndiB);
        } else if (m_indiASelected) {
            m_strIndiR = m_strIndiA;
        } else if (m_indiBSelected) {
            m_strIndiR = m_strIndiB;
            m_cellTypeA = kNonPris;
        } else {
            m_strIndiR = QStringLiteral("");
        }
    } else if (m_indiASelected) {
        m_strIndiR = m_strIndiA;
    } else if (m_indiBSelected) {
        m_strIndiR = m_strIndiB;
    } else {
        m_strIndiR = QStringLiteral("");
    }
    if (!m_strIndiA.isEmpty() && !m_indiASelected)
        m_cellTypeA = kNonPris;
    // Placed after the "not taken" test so that an empty text ends up neutral.
    if (m_strIndiA.isEmpty())
        m_cellTypeA = kNeutre;
    if (!m_strIndiB.isEmpty() && !m_indiBSelected)
        m_cellTypeB = kNonPris;
    if (m_strIndiB.isEmpty())
        m_cellTypeB = kNeutre;
}
