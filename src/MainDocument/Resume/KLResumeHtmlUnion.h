#pragma once

#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/Resume/KLResumeHtml.h"

// The HTML summary of a union: the two partners, the union's type, their
// ages, its main events, its children in birth order and its other events.
// Built and filled at creation from the template "Union.k9ml".
class KLResumeHtmlUnion : public KLResumeHtml
{
public:
    KLResumeHtmlUnion(MyDocument *document, const KLUnion &couple);
    // The same over another template file.
    KLResumeHtmlUnion(MyDocument *document, const KLUnion &couple, const QString &templatePath);

    void chargeInfos() override;

    // The sections, each one HTML string (empty without a line).
    QString evenementsPrincipaux() const;
    QString enfants() const;
    QString autresEvenements() const;
    // The line of the union's type.
    QString statut() const;

    const KLUnion &couple() const { return m_couple; }

private:
    KLUnion m_couple;
};
