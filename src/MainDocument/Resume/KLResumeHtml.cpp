#include "MainDocument/Resume/KLResumeHtml.h"

#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Dates/KLDateTextMemo.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatHtml.h"

#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace
{

// Place format and heading of the detail lines, and the formats of the
// event lines.
constexpr int kFormatLieuDetail = 4;
constexpr int kFormatDateLigne = 4;
constexpr int kFormatLieuLigne = 14;
constexpr int kSymboleStyle = 5;

} // namespace

KLResumeHtml::KLResumeHtml(MyDocument *document)
    : m_document(document)
{
    setTemplateDiv(QStringLiteral("<div class= $Style$><div class=Symbole>$Symbole$</div>"
                                  "<div class=Description>$Description$</div></div>"));
}

void KLResumeHtml::setTemplateDiv(const QString &value)
{
    m_templateDiv = value;
    // The line template cut once where filledTemplate puts the three
    // values: each marker stands for one of them. A template that holds a
    // marker itself is filled line by line.
    m_piecesDiv.clear();
    const QString markers = QStringLiteral("\u0001\u0002\u0003");
    for (const QChar marker : markers)
        if (value.contains(marker))
            return;
    const QString marked = filledTemplate(value,
        { { QStringLiteral("$Style$"), markers.mid(0, 1) },
            { QStringLiteral("$Symbole$"), markers.mid(1, 1) },
            { QStringLiteral("$Description$"), markers.mid(2, 1) } });
    PieceDiv piece;
    for (const QChar c : marked) {
        const qsizetype slot = markers.indexOf(c);
        if (slot < 0) {
            piece.literal += c;
            continue;
        }
        piece.slot = int(slot);
        m_piecesDiv.append(piece);
        piece = PieceDiv();
    }
    m_piecesDiv.append(piece);
}

QString KLResumeHtml::resourceFolder()
{
    return QStringLiteral(":/data/Resume/");
}

QUrl KLResumeHtml::resourceBaseUrl()
{
    return QUrl(QStringLiteral("qrc:/data/Resume/"));
}

QString KLResumeHtml::resourcePath(const QString &fileName)
{
    return resourceFolder() + fileName;
}

void KLResumeHtml::loadTemplateWithPath(const QString &path)
{
    m_strHtml.clear();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_strHtml.append(QString::fromUtf8(file.readAll()));
    // A page names the same persons and shows the same dates many times:
    // each text is made once while the page is filled.
    const KLDateTextMemo dates;
    const KLNameTextMemo names;
    if (!m_document) {
        chargeInfos();
        return;
    }
    // The records are read as one snapshot: one read transaction instead of
    // a lock taken and released per statement. The document's lock comes
    // first, as for every reader that takes both.
    QMutexLocker documentLock(&m_document->documentLock());
    std::optional<KLTransaction> reading;
    if (const auto &connection = m_document->connection())
        reading.emplace(connection, KLTransaction::Reading);
    chargeInfos();
    if (reading && reading->isActive())
        (void)reading->commit();
}

void KLResumeHtml::remplaceTemplateElement(const QString &placeholder, const QString &value)
{
    if (!placeholder.isEmpty())
        m_strHtml.replace(placeholder, value, Qt::CaseSensitive);
}

void KLResumeHtml::remplaceTemplateElements(const QHash<QString, QString> &values)
{
    m_strHtml = filledTemplate(m_strHtml, values);
}

QString KLResumeHtml::filledTemplate(const QString &text, const QHash<QString, QString> &values)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'$', pos);
        if (open < 0) {
            out.append(QStringView(text).mid(pos));
            break;
        }
        out.append(QStringView(text).mid(pos, open - pos));
        const qsizetype close = text.indexOf(u'$', open + 1);
        if (close < 0) {
            out.append(QStringView(text).mid(open));
            break;
        }
        const auto found = values.constFind(text.mid(open, close - open + 1));
        if (found != values.constEnd()) {
            out.append(found.value());
            pos = close + 1;
        } else {
            // Not a placeholder of ours: the dollar stays, and the closing
            // one may open the next placeholder.
            out.append(u'$');
            pos = open + 1;
        }
    }
    return out;
}

QString KLResumeHtml::ligne(const QString &style, const QString &symbole, const QString &description) const
{
    if (m_piecesDiv.isEmpty())
        return filledTemplate(m_templateDiv,
            { { QStringLiteral("$Style$"), style }, { QStringLiteral("$Symbole$"), symbole },
                { QStringLiteral("$Description$"), description } });
    // A page has a line per event and two per role: the pieces of the
    // template are joined with the values, as filledTemplate would fill it.
    const QString *const values[] = { &style, &symbole, &description };
    qsizetype size = 0;
    for (const PieceDiv &piece : m_piecesDiv)
        size += piece.literal.size() + (piece.slot >= 0 ? values[piece.slot]->size() : 0);
    QString line;
    line.reserve(size);
    for (const PieceDiv &piece : m_piecesDiv) {
        line += piece.literal;
        if (piece.slot >= 0)
            line += *values[piece.slot];
    }
    return line;
}

QString KLResumeHtml::ligneSimple(const QString &text)
{
    return QStringLiteral("<div class=Ligne>%1</div>").arg(text);
}

QString KLResumeHtml::escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString KLResumeHtml::strDateLieu(const KLEvenement &evenement, bool withEventName)
{
    return evenement.strDateLieuWithFormatDate(
        kFormatDateLigne, true, false, kFormatLieuLigne, 0, withEventName, true);
}

QString KLResumeHtml::dateLieu(const KLEvenement &evenement, bool withEventName) const
{
    const QString line = evenement.strDateLieuWithLieu(
        kFormatDateLigne, true, false, lieu(evenement, kFormatLieuLigne, 0, true), false);
    if (line.isEmpty() || !withEventName)
        return line;
    // The event's name in front, as strDateLieuWithLieu writes it, with the
    // type's name and the colon looked up once per summary.
    if (m_deuxPoints.isNull())
        m_deuxPoints = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_2PTS"));
    const QString label = evenement.titre().isEmpty() ? strTypeEvenement(evenement) : evenement.titre();
    return QStringLiteral("%1%2 %3").arg(label, m_deuxPoints, line);
}

QString KLResumeHtml::lieu(const KLEvenement &evenement, int format, int intitule, bool withSubdivision) const
{
    if (evenement.codeLieu() <= 0 || !evenement.mainDocument())
        return evenement.strLieuWithPlace(QString(), intitule, withSubdivision);
    const auto key = std::make_pair(evenement.codeLieu(), std::make_pair(format, intitule));
    auto found = m_lieux.constFind(key);
    if (found == m_lieux.constEnd()) {
        const auto lu = m_lieuxLus.constFind(evenement.codeLieu());
        found = m_lieux.insert(key,
            lu != m_lieuxLus.constEnd()
                ? lu->strLieuWithFormat(format, intitule)
                : KLLieu(evenement.codeLieu(), evenement.mainDocument()).strLieuWithFormat(format, intitule));
    }
    return evenement.strLieuWithPlace(found.value(), intitule, withSubdivision);
}

void KLResumeHtml::prechargeLieux(const QList<KLEvenement> &evenements) const
{
    QList<qint64> manquants;
    QSet<qint64> vus;
    MyDocument *fichier = nullptr;
    for (const KLEvenement &evenement : evenements) {
        const qint64 codeLieu = evenement.codeLieu();
        if (codeLieu <= 0 || !evenement.mainDocument() || m_lieuxLus.contains(codeLieu)
            || vus.contains(codeLieu))
            continue;
        if (fichier && fichier != evenement.mainDocument())
            continue;
        fichier = evenement.mainDocument();
        vus.insert(codeLieu);
        manquants.append(codeLieu);
    }
    if (!fichier || manquants.isEmpty())
        return;
    for (const KLLieu &lieu : KLRequeteLieux(fichier).loadLieux(manquants))
        m_lieuxLus.insert(lieu.codeID(), lieu);
}

QString KLResumeHtml::strTypeRole(const KLLienIndividu &lien) const
{
    if (!lien.isLienEvenement())
        return lien.strType();
    qint64 sexe = KLIndividu::kSexeMasculin;
    const qint64 holder = lien.xrefDestination();
    if (holder > 0 && lien.mainDocument()) {
        auto found = m_sexesRoles.constFind(holder);
        if (found == m_sexesRoles.constEnd())
            found = m_sexesRoles.insert(
                holder, KLIndividu::initLightWithCodeID(holder, lien.mainDocument()).sexe());
        sexe = found.value();
    }
    const auto key = std::make_pair(std::make_pair(lien.typeLienIndividu(), sexe), lien.titre());
    auto found = m_typesRoles.constFind(key);
    if (found == m_typesRoles.constEnd())
        found = m_typesRoles.insert(
            key, KLLienIndividu::strTypeRole(lien.typeLienIndividu(), sexe, lien.titre()));
    return found.value();
}

QString KLResumeHtml::strTypeEvenement(const KLEvenement &evenement) const
{
    if (!evenement.titre().isEmpty())
        return evenement.strType();
    auto found = m_typesEvenements.constFind(evenement.eventType());
    if (found == m_typesEvenements.constEnd())
        found = m_typesEvenements.insert(
            evenement.eventType(), KLEvenement::strTypeEvenement(evenement.eventType(), true));
    return found.value();
}

QString KLResumeHtml::htmlStringForEvenement(const KLEvenement &evenement, bool withEventName) const
{
    const QString text = dateLieu(evenement, withEventName);
    if (text.isEmpty())
        return QString();
    return ligne(
        QStringLiteral("Ligne"), escaped(evenement.strSymbolForEventType(kSymboleStyle)), escaped(text));
}

QString KLResumeHtml::htmlTemoinStringForEvenement(
    const KLEvenement &evenement, const KLLienIndividu &lien) const
{
    QString text = QStringLiteral("%1 - ").arg(escaped(strTypeRole(lien)));
    text += QStringLiteral("%1 ").arg(escaped(strTypeEvenement(evenement)));
    const QString annee = evenement.strAnnee();
    if (!annee.isEmpty())
        text += QStringLiteral("- %1 ").arg(escaped(annee));
    const QString lieu = this->lieu(evenement, kFormatLieuDetail, 0, false);
    if (!lieu.isEmpty())
        text += QStringLiteral("- %1").arg(escaped(lieu));
    return ligne(QStringLiteral("LigneIndent"), QString(), text);
}

QString KLResumeHtml::htmlLienIndiStringForIndi(const KLIndividu &autre, const KLLienIndividu &lien) const
{
    QString text = autre.codeID() == lien.xrefOrigine() ? autre.lienIndiIndiSens1(lien.typeLienIndividu())
                                                        : autre.lienIndiIndiSens2(lien.typeLienIndividu());
    text = escaped(text);
    if (!lien.commentaire().isEmpty())
        text += QStringLiteral(" - %1 ").arg(escaped(lien.commentaire()));
    return ligne(QStringLiteral("LigneIndent"), QString(), text);
}

QString KLResumeHtml::htmlRoleStringForEvenement(
    const KLEvenement &evenement, const KLLienIndividu &lien, const QString &proprietaire) const
{
    Q_UNUSED(lien)
    // The separator is looked up once per summary: a page may hold hundreds
    // of roles.
    if (m_separateurRole.isNull())
        m_separateurRole
            = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_TEMOIN_DE_SEPARATOR_TYPEINDI"));
    QString text = escaped(strTypeEvenement(evenement)) + u' ' + m_separateurRole + u' ' + proprietaire;
    const QString annee = evenement.strAnnee();
    if (!annee.isEmpty())
        text += QStringLiteral(" - %1").arg(escaped(annee));
    const QString lieu = this->lieu(evenement, kFormatLieuDetail, 0, false);
    if (!lieu.isEmpty())
        text += QStringLiteral(" - %1").arg(escaped(lieu));
    return ligne(QStringLiteral("LigneIndent"), QString(), text);
}

QString KLResumeHtml::lienIndividu(const KLIndividu &individu)
{
    // The link's text is escaped by the link itself.
    return KLStringCat::hyperLinkHTML(
        KLNavigationItem(individu.codeID(), KLNavigationItem::kTypeIndividu).encodeForUrl(),
        individu.strNomPrenomsDatesCourtes(false));
}

QString KLResumeHtml::lienUnion(qint64 unionID, const QString &texte)
{
    return KLStringCat::hyperLinkHTML(
        KLNavigationItem(unionID, KLNavigationItem::kTypeUnion).encodeForUrl(), texte);
}

QString KLResumeHtml::styleForSexe(qint64 sexe)
{
    if (sexe == KLIndividu::kSexeMasculin)
        return QStringLiteral("LigneHomme");
    if (sexe == KLIndividu::kSexeFeminin)
        return QStringLiteral("LigneFemme");
    return QStringLiteral("LigneInconnue");
}

const QRegularExpression &KLResumeHtml::lineExpression()
{
    // The lines are the summary's own mark-up and texts of the file inside
    // them are escaped, so a description never holds a closing division.
    static const QRegularExpression line(
        QStringLiteral("<div class= ([A-Za-z]+)><div class=Symbole>(.*?)</div>"
                       "<div class=Description>(.*?)</div></div>"),
        QRegularExpression::DotMatchesEverythingOption);
    return line;
}

QString KLResumeHtml::richTextLine(const QString &style, const QString &symbole, const QString &description)
{
    return QStringLiteral("<p class=%1><span class=Symbole>%2\t</span>%3</p>")
        .arg(style, symbole, description);
}

QString KLResumeHtml::richTextPage(const QString &html)
{
    // Each line becomes one paragraph: its symbol and a tab to the view's
    // tab stop where the description starts, the further lines of a long
    // description hanging under it. Paragraphs of few elements cost the
    // rich-text engine far less to read and lay out than a table a line.
    QString page;
    page.reserve(html.size());
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : lineExpression().globalMatch(html)) {
        page += QStringView(html).mid(from, match.capturedStart(0) - from);
        page += richTextLine(match.captured(1), match.captured(2), descriptionText(match.captured(3)));
        from = match.capturedEnd(0);
    }
    page += QStringView(html).mid(from);
    return page;
}

QString KLResumeHtml::descriptionText(const QString &description)
{
    // The blanks that open the text, before or inside an opening link, are
    // left out, as at the start of any block of the page: a person without
    // a surname is linked by a text that opens with one.
    static const QRegularExpression blanks(QStringLiteral("^\\s+"));
    static const QRegularExpression link(QStringLiteral("^<a href=\"[^\"]*\">"));
    QString text = description;
    text.remove(blanks);
    const QRegularExpressionMatch opening = link.match(text);
    if (opening.hasMatch())
        text = opening.captured(0) + text.mid(opening.capturedLength(0)).remove(blanks);
    return text;
}
