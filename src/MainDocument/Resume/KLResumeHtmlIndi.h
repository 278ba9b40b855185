#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/Resume/KLResumeHtml.h"

#include <QHash>
#include <QList>

#include <optional>

// The HTML summary of a person: name, numbering, profession and title, main
// events, parents, spouses with their marriages, children, other events,
// the roles the person holds in events, the witnesses of its own and its
// unions' events, the linked persons and the record's dates. Built and
// filled at creation from the template "Individu.k9ml".
class KLResumeHtmlIndi : public KLResumeHtml
{
public:
    KLResumeHtmlIndi(MyDocument *document, const KLIndividu &individu);
    // The same over another template file.
    KLResumeHtmlIndi(MyDocument *document, const KLIndividu &individu, const QString &templatePath);

    void chargeInfos() override;

    // The name of the state image of a person by sex and Sosa number.
    static QString imageEtat(qint64 sexe, qint64 numSosa);

    // The sections, each one HTML string (empty without a line).
    QString evenementsPrincipaux();
    QString parents();
    QString conjoints();
    QString enfants();
    QString autresEvenements();
    QString temoinDe();
    QString aPourTemoin();
    QString addLineAPourTemoinForArrayLien(const QList<qint64> &liens);
    QString liensIndiIndi();
    // The creation and modification dates of the record.
    QString datesFiche() const;
    // The text of the record's dates: every "%1" the creation date, every
    // "%2" the modification date.
    static QString datesText(const QString &text, const QString &creation, const QString &modification);

    const KLIndividu &individu() const { return m_individu; }

private:
    // A person named on the page: the style of its lines and its link. The
    // owners of events and the witnesses recur from line to line; each is
    // read once per summary.
    struct Personne {
        QString style;
        QString lien;
        qint64 sexe = 0;
    };
    static Personne personneOf(const KLIndividu &individu);
    Personne personne(qint64 codeID);
    // Reads the persons not read yet in a few statements, as personne()
    // would one by one.
    void prechargePersonnes(const QList<qint64> &codeIDs);
    QString lienProprietaire(const KLEvenement &evenement);
    // The person's unions, read once for the sections that show them.
    const QList<KLUnion> &unions();
    // The main event of each union, in their order, read together.
    QList<KLEvenement> mainEventsMariage(const QList<KLUnion> &unions) const;

    KLIndividu m_individu;
    QHash<qint64, Personne> m_personnes;
    QHash<qint64, QString> m_liensUnions;
    std::optional<QList<KLUnion>> m_unions;
};
