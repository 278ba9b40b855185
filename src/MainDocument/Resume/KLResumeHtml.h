#pragma once

#include "Database/Objets DB/KLLieu.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <utility>

class KLEvenement;
class KLIndividu;
class KLLienIndividu;
class MyDocument;

// The base of the HTML summaries of a person or a union: a template page,
// kept with the application's resources, whose placeholders ("$Nom$") are
// filled with text read from the family file. A summary is built for one
// display: its creation fills the page at once, and the page is then read
// from strHtml().
//
// Every text that comes from the family file is escaped once, where it is
// inserted; the mark-up the summary builds and the localised texts go in as
// they are. The template is filled in a single pass over its placeholders,
// so that a value is never scanned again ("$Enfants$" in a profession stays
// text).
class KLResumeHtml
{
public:
    explicit KLResumeHtml(MyDocument *document);
    virtual ~KLResumeHtml() = default;
    KLResumeHtml(const KLResumeHtml &) = delete;
    KLResumeHtml &operator=(const KLResumeHtml &) = delete;

    // The folder of the summaries' resources (templates, style sheet, state
    // images), and its address: the base address of every summary page.
    static QString resourceFolder();
    static QUrl resourceBaseUrl();
    // The path of one resource of that folder.
    static QString resourcePath(const QString &fileName);

    // Reads the template (UTF-8; a missing or unreadable file gives an empty
    // page) and fills it at once through chargeInfos().
    void loadTemplateWithPath(const QString &path);
    // Fills the template; nothing in the base.
    virtual void chargeInfos() { }

    // Replaces every occurrence of the placeholder in the page by the value.
    void remplaceTemplateElement(const QString &placeholder, const QString &value);
    // Replaces every placeholder of the table in one pass over the page;
    // unknown placeholders stay as text, inserted values are not scanned.
    void remplaceTemplateElements(const QHash<QString, QString> &values);
    // The text with the placeholders of the table filled in one pass.
    static QString filledTemplate(const QString &text, const QHash<QString, QString> &values);

    // One line of a section: the line template with its style class, its
    // symbol and its description (all three HTML already).
    QString ligne(const QString &style, const QString &symbole, const QString &description) const;
    // The plain line of an empty section.
    static QString ligneSimple(const QString &text);

    // The event's line (its date and place, with the event's name when
    // asked), or the empty string for an event with neither date nor place.
    QString htmlStringForEvenement(const KLEvenement &evenement, bool withEventName) const;
    // The detail line under a witness of one of the person's events.
    QString htmlTemoinStringForEvenement(const KLEvenement &evenement, const KLLienIndividu &lien) const;
    // The detail line under a linked person, the other end of the link.
    QString htmlLienIndiStringForIndi(const KLIndividu &autre, const KLLienIndividu &lien) const;
    // The detail line under a role heading; proprietaire is the owner's link
    // (HTML already).
    QString htmlRoleStringForEvenement(
        const KLEvenement &evenement, const KLLienIndividu &lien, const QString &proprietaire) const;

    // The link to a person (its surname, first names and short dates) and
    // the link to a union with its text.
    static QString lienIndividu(const KLIndividu &individu);
    static QString lienUnion(qint64 unionID, const QString &texte);
    // The style class of a person line by sex.
    static QString styleForSexe(qint64 sexe);
    // Text of the family file made safe for the page.
    static QString escaped(const QString &text);
    // The date and place of an event as the event lines show them.
    static QString strDateLieu(const KLEvenement &evenement, bool withEventName);
    // The same, each place read once per summary.
    QString dateLieu(const KLEvenement &evenement, bool withEventName) const;
    // The event's place in a format, as KLEvenement::strLieuWithFormat
    // gives it, each place read once per summary.
    QString lieu(const KLEvenement &evenement, int format, int intitule, bool withSubdivision) const;
    // Reads the places of the events not read yet in one statement, for
    // lieu().
    void prechargeLieux(const QList<KLEvenement> &evenements) const;
    // The name of the link's role, as KLLienIndividu::strType gives it, the
    // sex of each holder read once per summary.
    QString strTypeRole(const KLLienIndividu &lien) const;
    // The name of the event's type, as KLEvenement::strType gives it, each
    // type's name looked up once per summary.
    QString strTypeEvenement(const KLEvenement &evenement) const;

    // The page as a rich-text view shows it: each line, whose symbol and
    // description are two blocks side by side, becomes one paragraph, the
    // symbol and a tab before the description; the view's tab stop
    // (kRichTextTabStop) and the page's style sheet line the descriptions up.
    static QString richTextPage(const QString &html);
    // One line of a page as ligne() writes it: the style class, the symbol
    // and the description are its three captures.
    static const QRegularExpression &lineExpression();
    // One line of richTextPage() with the style class, the symbol and the
    // description given (all three HTML already).
    static QString richTextLine(const QString &style, const QString &symbole, const QString &description);
    // A line's description without the blanks that open its text.
    static QString descriptionText(const QString &description);
    // The distance between the tab stops of the view, in pixels: the width
    // of the symbols' column.
    static constexpr int kRichTextTabStop = 24;

    const QString &strHtml() const { return m_strHtml; }
    void setStrHtml(const QString &value) { m_strHtml = value; }
    const QString &templateDiv() const { return m_templateDiv; }
    void setTemplateDiv(const QString &value);

protected:
    MyDocument *document() const { return m_document; }

private:
    MyDocument *m_document = nullptr;
    QString m_strHtml;
    QString m_templateDiv;
    // The line template cut at its values: each piece is a text and the
    // value that follows it (0 the style, 1 the symbol, 2 the description,
    // -1 none). Empty when lines are filled from the template itself.
    struct PieceDiv {
        QString literal;
        int slot = -1;
    };
    QList<PieceDiv> m_piecesDiv;
    mutable QString m_separateurRole;
    mutable QString m_deuxPoints;
    // What the summary has read once: place texts by place, format and
    // heading; the sexes of role holders; the names of roles by type, sex
    // and title; the names of event types.
    mutable QHash<std::pair<qint64, std::pair<int, int>>, QString> m_lieux;
    mutable QHash<qint64, qint64> m_sexesRoles;
    mutable QHash<qint64, KLLieu> m_lieuxLus;
    mutable QHash<std::pair<std::pair<qint64, qint64>, QString>, QString> m_typesRoles;
    mutable QHash<qint64, QString> m_typesEvenements;
};
